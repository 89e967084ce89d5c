#include "platform/FontWarmUp.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QScopeGuard>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// Joined by wait() or, at the latest, when the program ends.
std::jthread &reader()
{
    static std::jthread thread;
    return thread;
}

// The family the application font resolves to; written by the reader before it ends.
QString &resolvedFamily()
{
    static QString family;
    return family;
}

// The platform's default family is often an alias ("Sans Serif") that the toolkit looks up anew,
// in two font loads, for every size and weight a page uses; the family it resolves to gives the
// same font in one load.
void useResolvedFamily()
{
    QFont font = QApplication::font();
    const QString &resolved = resolvedFamily();
    if (resolved.isEmpty() || resolved == font.family())
        return;
    font.setFamily(resolved);
    QApplication::setFont(font);
}

// The system's configuration made current as the library's own start makes it, less the parse of
// its folder of configuration templates: those are only listed by the configuration tools and
// take as long to read as the configuration itself. Anything unusual is left to the library.
bool loadSystemConfiguration()
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    // Made current, the configuration is also held by the library, which takes a reference of its own.
    const auto drop = qScopeGuard([config] { FcConfigDestroy(config); });
    if (!FcConfigParseAndLoad(config, nullptr, FcTrue))
        return false;
    // Without a cache folder the library adds one of its own choosing and warns.
    FcStrList *cacheFolders = FcConfigGetCacheDirs(config);
    const bool hasCacheFolder = cacheFolders && FcStrListNext(cacheFolders);
    if (cacheFolders)
        FcStrListDone(cacheFolders);
    return hasCacheFolder && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
}

} // namespace

void FontWarmUp::start()
{
    if (reader().joinable())
        return;
    // The toolkit's font database is shared by all threads, so reading it here also spares the
    // first page the reading; the fonts loaded for the look-up stay with this thread.
    reader() = std::jthread([font = QApplication::font()] {
        if (!loadSystemConfiguration())
            FcInit();
        resolvedFamily() = QFontInfo(font).family();
    });
}

void FontWarmUp::wait()
{
    if (!reader().joinable())
        return;
    reader().join();
    useResolvedFamily();
}
