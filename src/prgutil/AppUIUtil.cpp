#include "prgutil/AppUIUtil.h"

#include "MyAppMainPanel.h"
#include "blog/MyBlogCheckThread.h"
#include "blog/MyRecommCheckThread.h"
#include "db/MySysDataDbSQL.h"
#include "dialogs/MyAppUpdateCheckThread.h"
#include "platform/Environment.h"
#include "platform/PlatformRegistry.h"
#include "platform/WindowManager.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyWindowListener.h"
#include "prgutil/ProgramState.h"
#include "sync/MySyncDisplayThread.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

void defaultToolbarButtons()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (db.getProperty(u"TOOLBARBUTTONSVISIBILITY"_s).value_or(QString()).isEmpty())
        db.setDbParameter(u"TOOLBARBUTTONSVISIBILITY"_s, u"MY"_s);
}

void runCheck(const std::function<void()> &check)
{
    try {
        if (check)
            check();
    } catch (...) {
        // Each check reports its own failures; one that cannot even start leaves the next alone.
    }
}

// The check object lives until its run ends.
QCoro::Task<> runNewsCheck(std::shared_ptr<MyBlogCheckThread> check) { co_await check->start(); }

void taskA()
{
    if (!myAppMainPanel)
        return;
    const AppUIUtil::StartChecks &checks = AppUIUtil::startChecks();
    runCheck(checks.newsCheck);
    runCheck(checks.recommendationCheck);
    runCheck(checks.updateCheck);
}

void taskB()
{
    if (!myAppMainPanel)
        return;
    MyUtil::runReportingErrors([] {
        if (const auto &check = AppUIUtil::startChecks().syncCheck)
            check();
    });
}

} // namespace

void AppUIUtil::initAppMain(const std::function<void()> &continuation)
{
    MyHomePageUtil::setRunServerAddress(
        PlatformRegistry::environment().variable(QString::fromLatin1(MyHomePageUtil::runServerVariable)));
    AppUtil::initSysProperties();
    try {
        defaultToolbarButtons();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    MyUtil::post([continuation] {
        ProgramState::setProgramStarted(true);
        continuation();
    });
}

AppUIUtil::StartChecks &AppUIUtil::startChecks()
{
    // The lists an interrupted synchronisation left are recalculated before the due test.
    static StartChecks checks{[] { detach(runNewsCheck(std::make_shared<MyBlogCheckThread>())); },
                              [] { detach(MyRecommCheckThread().start()); },
                              [] { detach(MyAppUpdateCheckThread().start()); },
                              [] {
                                  MySyncDisplayThread::afterSync(false);
                                  MySyncDisplayThread::checkSync();
                              }};
    return checks;
}

void AppUIUtil::scheduleStartTasks()
{
    MyUtil::postDelayed(taskA, startTaskDelayMs);
    MyUtil::postDelayed(taskB, startTaskDelayMs);
}

namespace {

bool isOnAScreen(const QRectF &frame, const QList<QRectF> &screens)
{
    for (const QRectF &screen : screens)
        if (screen.intersects(frame))
            return true;
    return false;
}

} // namespace

void AppUIUtil::restoreWindow()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const bool maximized = db.getBoolProperty();
    double width = db.getDoubleProperty(u"WINDOW_WIDTH"_s);
    double height = db.getDoubleProperty(u"WINDOW_HEIGHT"_s);
    double left = db.getDoubleProperty(u"WINDOW_X"_s);
    double top = db.getDoubleProperty(u"WINDOW_Y"_s);
    bool center = false;
    if (width == 0) {
        width = 800;
        height = 600;
        if (left == 0) {
            left = top = 0;
            center = true;
        }
    } else {
        left = std::max(left, 0.0);
        top = std::max(top, 0.0);
    }
    WindowManager &window = PlatformRegistry::windowManager();
    // A screen that is no longer attached must not hold the window out of sight.
    if (!center && !isOnAScreen(QRectF(left, top, width, height), window.availableScreens()))
        center = true;
    window.readyToShow(QSizeF(width, height), center);
    if (!center) {
        window.setSize(QSizeF(width, height));
        window.setPosition(QPointF(left, top));
    }
    if (maximized)
        window.maximize();
    window.show();
    window.focus();
    window.addListener(std::make_shared<MyWindowListener>());
}
