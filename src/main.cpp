#include "SplashApp.h"
#include "platform/PlatformRegistry.h"
#include "platform/WindowManager.h"
#include "util/MyUtil.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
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
