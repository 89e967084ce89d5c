#include "SplashApp.h"

#include "MyAppMainPanel.h"
#include "platform/Clock.h"
#include "platform/FontWarmUp.h"
#include "platform/PlatformRegistry.h"
#include "platform/ProcessExit.h"
#include "platform/QtWindowManager.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "uiutil/FirstPaintWatch.h"
#include "uiutil/MyAlert.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"

#include <QBasicTimer>
#include <QDateTime>
#include <QFile>
#include <QDebug>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <coroutine>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The windows are never destroyed by static destructors: Qt calls exit() when the display goes,
// after its own teardown, and a widget destroyed then crashes. The holders themselves are never
// freed; closeMainApp ends the windows while the application object stands.
std::unique_ptr<MyAppMainPanel> &mainPanelSlot()
{
    static auto *slot = new std::unique_ptr<MyAppMainPanel>();
    return *slot;
}

std::unique_ptr<SplashApp> &splashSlot()
{
    static auto *slot = new std::unique_ptr<SplashApp>();
    return *slot;
}

// The window manager follows the program's window when it is Qt's own.
void useAsProgramWindow(QWidget &window)
{
    if (auto *qt = dynamic_cast<QtWindowManager *>(&PlatformRegistry::windowManager()))
        qt->setWindow(&window);
}

// How long the start waits for a splash that is never painted (a window kept hidden).
constexpr int64_t paintWaitMs = 1000;

// co_await splashPainted(window): lets the toolkit paint the shown splash (its title and progress
// indicator) before the start goes on to the disk.
class SplashPainted {
public:
    explicit SplashPainted(QWidget &window) : m_window(&window) {}
    bool await_ready() const noexcept { return !m_window || !m_window->isVisible(); }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        // A window that goes first still resumes the start, which then sees that the splash is gone.
        auto *watch =
            new FirstPaintWatch(*m_window, [waiting] { waiting.resume(); }, FirstPaintWatch::WhenGone::Run);
        m_window->update();
        MyUtil::postDelayed([watch = QPointer<FirstPaintWatch>(watch)] {
            if (watch)
                watch->run();
        }, paintWaitMs);
    }
    void await_resume() const noexcept {}

private:
    QPointer<QWidget> m_window;
};

// The splash's circular progress indicator: an arc that turns while the start-up runs. It draws
// no text, so showing the splash does not wait for the font set-up.
class BusyCircle : public QWidget {
public:
    explicit BusyCircle(QWidget *parent) : QWidget(parent)
    {
        setObjectName(u"SplashProgress"_s);
        setFixedSize(48, 48);
    }

protected:
    void showEvent(QShowEvent *) override { m_turn.start(stepMs, this); }
    void hideEvent(QHideEvent *) override { m_turn.stop(); }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_turn.timerId())
            return;
        m_angle = (m_angle + stepDegrees) % 360;
        update();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), penWidth, Qt::SolidLine, Qt::RoundCap));
        const qreal inset = penWidth;
        painter.drawArc(QRectF(rect()).adjusted(inset, inset, -inset, -inset), -m_angle * 16, arcDegrees * 16);
    }

private:
    static constexpr int stepMs = 40;
    static constexpr int stepDegrees = 12;
    static constexpr int arcDegrees = 270;
    static constexpr qreal penWidth = 4;
    QBasicTimer m_turn;
    int m_angle = 0;
};

} // namespace

SplashApp::SplashApp(std::function<void()> onInitialized)
    : m_onInitialized(std::move(onInitialized)), m_window(std::make_unique<QWidget>())
{
    m_window->setWindowTitle(QString::fromLatin1(title));
    m_window->setObjectName(u"SplashApp"_s);
    m_window->setAutoFillBackground(true);
    QPalette light = m_window->palette();
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::Highlight, QColor(0x21, 0x96, 0xF3));
    m_window->setPalette(light);
    new QVBoxLayout(m_window.get());
    m_context = std::make_shared<UiContext>(std::weak_ptr<UiNavigator>(), m_window.get());
    build();
}

SplashApp::~SplashApp() { *m_alive = false; }

void SplashApp::initState() { detach(initializeAppAsync()); }

QCoro::Task<> SplashApp::initializeAppAsync()
{
    const std::shared_ptr<bool> alive = m_alive;
    try {
        co_await SplashPainted(*m_window);
        if (!*alive)
            co_return;
        co_await MyDbUtil::initPlatformPathsAsync();
        if (!*alive)
            co_return;
        co_await initAppPre(m_context);
        if (!*alive)
            co_return;
        m_onInitialized();
    } catch (...) {
        if (!*alive)
            co_return;
        const std::exception_ptr error = std::current_exception();
        // The splash may be all the user sees; the log keeps the details for a bug report.
        MyUtil::errorLog(error);
        m_errorMessage = MyUtil::getExceptionMessage(error);
        build();
        try {
            std::rethrow_exception(error);
        } catch (const MyDamagedFileError &damaged) {
            offerNewDatabase(damaged.path());
        } catch (...) {
        }
    }
}

void SplashApp::offerNewDatabase(const QString &damagedPath)
{
    // Translation is not on yet: the texts are English.
    MyAlert alert(u"Damaged database"_s,
                  u"The program cannot read its database (your lists and your learning so far):\n"_s + damagedPath
                      + u"\n\nYou can keep the damaged file aside, under a name with today's date, and start with "
                        u"a new database, or quit."_s);
    alert.addButtonWithImage(u"Quit"_s, [] { PlatformRegistry::processExit().exit(1); });
    alert.addButtonWithImage(u"Start with a new database"_s, [this, damagedPath, alive = m_alive] {
        if (!*alive)
            return;
        const QDateTime now =
            QDateTime::fromMSecsSinceEpoch(PlatformRegistry::clock().nowMicroseconds() / 1000);
        const QString aside = damagedPath + u".damaged-"_s + now.toString(u"yyyy-MM-dd-HHmmss"_s);
        if (!QFile::rename(damagedPath, aside)) {
            MyUtil::msgError2(QString(), u"The damaged file cannot be renamed: "_s + damagedPath);
            return;
        }
        MyUtil::errorLog(std::make_exception_ptr(MyException(u"The damaged system database is kept as "_s + aside)));
        m_errorMessage.reset();
        build();
        detach(initializeAppAsync());
    });
    alert.show();
}

void SplashApp::build()
{
    QLayout *layout = m_window->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_errorMessage) {
        auto *progress = new BusyCircle(m_window.get());
        layout->addWidget(progress);
        layout->setAlignment(progress, Qt::AlignCenter);
        return;
    }
    FontWarmUp::wait();
    // Looks like an outlined button and does nothing; the text wraps so a long message stays readable.
    auto *error = new QLabel(u"ERROR: "_s + *m_errorMessage, m_window.get());
    error->setObjectName(u"SplashError"_s);
    error->setWordWrap(true);
    error->setStyleSheet(u"QLabel { color: red; font-size: 29px; border: 1px solid #9e9e9e; border-radius: 4px; "
                         "padding: 8px 16px; }"_s);
    error->setMaximumWidth(720);
    error->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(error);
    layout->setAlignment(error, Qt::AlignCenter);
}

QCoro::Task<> initAppPre(std::shared_ptr<UiContext> context)
{
    MyUtil::setContext(context);
    MyUtil::setErrorLogName(MyDbUtil::getDataDirModePath() + u"/errorlog.txt"_s);
    AppUIUtil::initAppMain([] {});
    if (context && context->widget())
        useAsProgramWindow(*context->widget());
    AppUIUtil::restoreWindow();
    co_return;
}

void runMainApp()
{
    // The main window is the first to measure text.
    FontWarmUp::wait();
    auto &panel = mainPanelSlot();
    panel = std::make_unique<MyAppMainPanel>();
    QMainWindow &window = panel->window();
    window.setWindowTitle(AppUtil::getProgramNameStr());
    useAsProgramWindow(window);
    if (auto &splash = splashSlot())
        splash->window().hide();
    panel->start();
    window.show();
    const auto pages = panel->navigator().pageRoutes();
    qInfo().noquote() << "Main window open at" << (pages.empty() ? QString() : pages.back()->name());
    // The start tasks expect the main window; they are scheduled only once it stands.
    AppUIUtil::scheduleStartTasks();
    // Dropped after the current event: the splash's own start-up chain is still on the stack.
    MyUtil::postDelayed([] { splashSlot().reset(); }, 0);
}

SplashApp *currentSplashApp() { return splashSlot().get(); }

void closeMainApp()
{
    mainPanelSlot().reset();
    splashSlot().reset();
}

void startSplashApp()
{
    splashSlot() = std::make_unique<SplashApp>([] { runMainApp(); });
    SplashApp &splash = *splashSlot();
    splash.window().resize(800, 600);
    splash.window().show();
    splash.initState();
}
