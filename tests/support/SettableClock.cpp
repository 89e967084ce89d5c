#include "support/SettableClock.h"

#include "platform/PlatformRegistry.h"

#include <memory>

SettableClock &installSettableClock(int64_t micros)
{
    auto clock = std::make_unique<SettableClock>(micros);
    SettableClock &ref = *clock;
    PlatformRegistry::setClock(std::move(clock));
    return ref;
}
