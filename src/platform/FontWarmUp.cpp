#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// Joined by wait() or, at the latest, when the program ends.
std::jthread &reader()
{
    static std::jthread thread;
    return thread;
}

} // namespace

void FontWarmUp::start()
{
    if (!reader().joinable())
        reader() = std::jthread([] { FcInit(); });
}

void FontWarmUp::wait()
{
    if (reader().joinable())
        reader().join();
}
