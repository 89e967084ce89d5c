#include "platform/FontWarmUp.h"

#include <QFont>
#include <QFontInfo>
#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// Joined by wait() or, at the latest, when the program ends.
std::jthread &reader()
{
    static std::jthread thread;
    return thread;
}

// The platform's default family is often an alias ("Sans Serif") that the toolkit looks up anew,
// in two font loads, for every size and weight a page uses; the family it resolves to gives the
// same font in one load.
void useResolvedFamily()
{
    QFont font = QApplication::font();
    const QString resolved = QFontInfo(font).family();
    if (resolved.isEmpty() || resolved == font.family())
        return;
    font.setFamily(resolved);
    QApplication::setFont(font);
}

} // namespace

void FontWarmUp::start()
{
    if (!reader().joinable())
        reader() = std::jthread([] { FcInit(); });
}

void FontWarmUp::wait()
{
    if (!reader().joinable())
        return;
    reader().join();
    useResolvedFamily();
}
