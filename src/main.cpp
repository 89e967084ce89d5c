#include "SplashApp.h"
#include "platform/FontWarmUp.h"
#include "platform/PlatformRegistry.h"
#include "platform/WindowManager.h"
#include "util/MyUtil.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Started once the application stands: beside its construction the two slow each other down.
    FontWarmUp::start();
    try {
        PlatformRegistry::windowManager().ensureInitialized();
    } catch (...) {
        MyUtil::errorLog(std::current_exception());
    }
    startSplashApp();
    const int code = QApplication::exec();
    closeMainApp();
    return code;
}
