#include "MyAppMainPanel.h"
#include "support/PlainTestPage.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyModuleCategorySubPanel.h"
#include "learn/MyModuleSubPanel.h"
#include "StackFixture.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/SpecUtil.h"
#include "prgutil/TranslateHelper.h"
#include "search/MySearchSubPanel.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/TestName.h"
#include "support/UserInput.h"
#include "util/MyException.h"

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTest>
#include <QLabel>

#include <functional>

using namespace Qt::StringLiterals;

TEST(MainPanel, EveryRouteOfTheTableOpensAPage)
{
    installVirtualScheduler();
    MyAppMainPanel main;
    EXPECT_EQ(myAppMainPanel, &main);
    main.start();
    const char *routes[] = {"/module", "/category", "/module_category", "/learn_start", "/play", "/learn_choose",
                            "/learn_write", "/learn_pair", "/learn_tell", "/learn_rec", "/search",
                            "/add_custom_category", "/game_teacher", "/game_student", "/game_history",
                            "/learn_message", "/learn_countdown", "/edit", "/download_shared", "/search_shared",
                            "/image_search"};
    for (const char *route : routes)
        main.navigator().pushNamed(QString::fromLatin1(route));
    EXPECT_EQ(main.getStackSubPanelCount(), int(std::size(routes)) + 1);
    EXPECT_EQ(main.title, QStringLiteral("Pick_image - ") + MyImageSearchSubPanel::serviceName());
    // Every stand-in page a user can reach speaks the user's language; built pages title themselves.
    // The first page and the pushed module list and two category browsers are built screens.
    EXPECT_TRUE(std::dynamic_pointer_cast<MyModuleSubPanel>(main.getStackSubPanel(1)));
    EXPECT_EQ(typeid(*main.getStackSubPanel(2)), typeid(MyCategorySubPanel));
    EXPECT_EQ(typeid(*main.getStackSubPanel(3)), typeid(MyModuleCategorySubPanel));
    for (int i = 4; i < main.getStackSubPanelCount(); ++i) {
        const auto page = std::dynamic_pointer_cast<PlainTestPage>(main.getStackSubPanel(i));
        // Built pages take their titles from their own texts.
        if (!page)
            continue;
        EXPECT_TRUE(TranslateHelper::dictionary_hu().contains(page->title())) << page->title().toStdString();
    }
}

TEST(MainPanel, AnUnknownRouteOpensNothing)
{
    installVirtualScheduler();
    MyAppMainPanel main;
    main.start();
    EXPECT_THROW(main.navigator().pushNamed(QStringLiteral("/nowhere")), MyStateError);
    EXPECT_EQ(main.getStackSubPanelCount(), 1);
    EXPECT_EQ(main.navigator().pageRoutes().size(), 1u);
}

TEST(MainPanel, TheSlotIsClearedWithThePanel)
{
    {
        MyAppMainPanel main;
    }
    EXPECT_EQ(myAppMainPanel, nullptr);
}

class PlayingPage : public RecordingPage {
public:
    using RecordingPage::RecordingPage;
    std::shared_ptr<MyPlayMp3> getPlayMp3() override { return player; }
    std::shared_ptr<MyPlayMp3> player = std::make_shared<MyPlayMp3>(nullptr, u".t1.mp3"_s, u".t2.mp3"_s);
};

class MainPanelStack : public StackFixture {};

TEST_F(MainPanelStack, PausePlayPausesEveryStackedPlayer)
{
    installFakeAudio(scheduler);
    installFakeSpeech(scheduler);
    main->pausePlay();  // no page has a player
    main->navigator().setRoute(QStringLiteral("/play"), [this](const MyRouteArguments &) {
        return std::make_shared<PlayingPage>(*main, "P", log);
    });
    open("/play");
    open("/category");
    open("/play");
    main->pausePlay();
    for (int index : {1, 3})
        EXPECT_TRUE(std::static_pointer_cast<PlayingPage>(main->getStackSubPanel(index))->player->isStopped());
}

// Each back command of the window reaches the top page's guard.
struct BackCommandCase {
    const char *name;
    std::function<void(MyAppMainPanel &)> send;
};

class BackCommands : public StackFixture, public ::testing::WithParamInterface<BackCommandCase> {};

TEST_P(BackCommands, GoThroughTheGuard)
{
    RecordingPage &a = open("/category");
    a.canClose = false;
    QMainWindow &window = main->window();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    takeLog();

    GetParam().send(*main);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"A:canClose"}));
    EXPECT_EQ(main->getStackSubPanelCount(), 2);
    a.canClose = true;
    GetParam().send(*main);
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
}

namespace {

// The mouse's back button, pressed over the page through the window.
void sendMouseBack(MyAppMainPanel &main)
{
    QWidget *target = main.window().centralWidget();
    QTest::mouseClick(main.window().windowHandle(), Qt::BackButton, {}, target->mapTo(&main.window(), QPoint(5, 5)));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Window, BackCommands,
    ::testing::Values(BackCommandCase{"Escape",
                                      [](MyAppMainPanel &main) { UserInput::key(&main.window(), Qt::Key_Escape); }},
                      BackCommandCase{"Alt+Left",
                                      [](MyAppMainPanel &main) {
                                          UserInput::key(&main.window(), Qt::Key_Left, Qt::AltModifier);
                                      }},
                      BackCommandCase{"mouse back button", sendMouseBack}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(MainPanelStack, TheBarsBackArrowGoesThroughTheGuard)
{
    main->navigator().setRoute(QStringLiteral("/edit"), [this](const MyRouteArguments &) {
        return std::make_shared<PlainTestPage>(*main, QStringLiteral("/edit"), QStringLiteral("Edit word list"));
    });
    QMainWindow &window = main->window();
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SpecUtil::pushNamedRouteLater(QStringLiteral("/edit"));
    scheduler.advance(200);
    QApplication::processEvents();
    QLabel *arrow = nullptr;
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->text() == QStringLiteral("\u2190") && label->isVisible())
            arrow = label;
    ASSERT_NE(arrow, nullptr);
    UserInput::tap(arrow);
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"M:fill", "M:orientation", "M:check", "M:check", "M:activate"}));
}
