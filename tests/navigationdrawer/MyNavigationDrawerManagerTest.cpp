#include "ShellFixture.h"

#include "blog/MyBlogDialog.h"
#include "db/MySysDataDbSQL.h"
#include "dialogs/MyAboutDialog.h"
#include "downloadshared/MySearchSharedSubPanel.h"
#include "game/MyGameHistorySubPanel.h"
#include "navigationdrawer/MyNavigationDrawerManager.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "support/AlertDriver.h"
#include "support/DrawerDriver.h"
#include "support/PlatformRecorders.h"
#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "sync/MySyncDisplayThread.h"
#include "uiutilandroid/RichTextElement.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Kind = MyNavigationDrawerManager::RowKind;

// A page with unsaved work: it refuses to close until it agrees, and counts its close steps.
class RefusingPage : public PlainTestPage {
public:
    explicit RefusingPage(MyAppMainPanel &main) : PlainTestPage(main, u"/play"_qs, u"Learn"_qs) {}
    bool canCloseSubPanel() override
    {
        ++asked;
        return agrees;
    }
    QCoro::Task<> closeSubPanel() override
    {
        ++closed;
        co_return;
    }
    bool agrees = false;
    int asked = 0;
    int closed = 0;
};

class DrawerTest : public ShellFixture {
protected:
    // Opens the drawer over the current page, as the menu button does.
    MyNavigationDrawerManager &openDrawer()
    {
        AppUIUtil::openSlidingMenu();
        scheduler.runDue();
        return AppUIUtil::init_slidingMenu();
    }
    bool drawerShown() const { return main->navigator().topRoute() && !main->navigator().topRoute()->isPageRoute(); }
    const MyNavigationDrawerManager::Row &entry(const QString &command)
    {
        for (const auto &row : AppUIUtil::init_slidingMenu().rows())
            if (row.command == command)
                return row;
        throw std::runtime_error("no such entry");
    }
};

TEST_F(DrawerTest, SearchPushesItsPageOnceAndBringsItForwardTheSecondTime)
{
    openDrawer();
    entry(u".SEARCH_PANEL"_qs).model->onClickListener();
    scheduler.advance(200);
    ASSERT_EQ(main->getStackSubPanelCount(), 2);
    const auto search = main->getStackSubPanel(1);
    EXPECT_EQ(topRoute(), u"/search"_qs);

    main->navigator().pushNamed(u"/edit"_qs);
    ASSERT_EQ(main->getStackSubPanelCount(), 3);
    openDrawer();
    entry(u".SEARCH_PANEL"_qs).model->onClickListener();
    scheduler.advance(200);
    ASSERT_EQ(main->getStackSubPanelCount(), 2);
    EXPECT_EQ(main->getStackSubPanel(1), search);
}

TEST_F(DrawerTest, AnEntryFirstClosesTheDrawerThenRunsItsCommand)
{
    openDrawer();
    ASSERT_TRUE(drawerShown());
    // The language menu opens at once: the drawer must be gone before it.
    QWidget *drawer = main->window().findChild<QWidget *>(u"slidingMenu"_qs);
    ASSERT_TRUE(drawer);
    entry(u".LANGUAGE"_qs).model->onClickListener();
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_FALSE(drawer->isVisible());
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), MyUtil::fordit2(u"Interface_language"_qs));
    AlertDriver::escape(AlertDriver::top());
}

TEST_F(DrawerTest, RowsCarryTheirCountsAndTheRunningSynchronisationMark)
{
    MyNavigationDrawerManager &drawer = openDrawer();
    EXPECT_FALSE(entry(u".SYNC_MENU"_qs).count);
    EXPECT_FALSE(entry(u".BLOG_PANEL"_qs).count);
    EXPECT_TRUE(entry(u".LANGUAGE"_qs).html.endsWith(u" (Language)"_qs));
    EXPECT_EQ(drawer.rows().front().kind, Kind::Header);

    AppUtil::getSysDataDb().execSQL(u"INSERT INTO learnword (word_code, mod_up_id) VALUES ('1', 0), ('2', 0), ('3', 0)"_qs);
    MySyncDisplayThread::runningThread = std::make_shared<MySyncDisplayThread>();
    drawer.fillSlidingMenu();
    MySyncDisplayThread::runningThread = nullptr;
    EXPECT_EQ(entry(u".SYNC_MENU"_qs).count, u"3"_qs);
    EXPECT_TRUE(entry(u".SYNC_MENU"_qs).html.endsWith(u" ..!!.."_qs));
}

TEST_F(DrawerTest, ExitAsksEveryOpenPageAndEndsOnlyWhenAllAgree)
{
    RecordingProcessExit &exit = installRecordingProcessExit();
    main->navigator().pushNamed(u"/edit"_qs);
    main->navigator().setRoute(u"/play"_qs, [this](const MyRouteArguments &) {
        return std::make_shared<RefusingPage>(*main);
    });
    main->navigator().pushNamed(u"/play"_qs);
    auto refusing = std::static_pointer_cast<RefusingPage>(main->getStackSubPanel(2));

    MyNavigationDrawerManager::onClickByActionCommand(u".EXIT_PANEL"_qs);
    scheduler.advance(1000);
    EXPECT_TRUE(exit.codes.isEmpty());
    EXPECT_EQ(refusing->asked, 1);
    EXPECT_EQ(refusing->closed, 0);

    refusing->agrees = true;
    MyNavigationDrawerManager::onClickByActionCommand(u".EXIT_PANEL"_qs);
    scheduler.advance(1000);
    EXPECT_EQ(refusing->closed, 1);
    EXPECT_EQ(exit.codes, QList<int>{0});
}

// What a person sees of the drawer: the window shown, the menu button and the rows pressed with
// the mouse through the window, so hit-testing decides who gets each press.
class DrawerThroughTheWindow : public DrawerTest {
protected:
    void SetUp() override
    {
        DrawerTest::SetUp();
        // The news were refreshed today, so opening them asks no server.
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        db.setDbParameter(u"BLOG_REFRESH_DATETIME"_qs, MyUtilDate::getInstallDateTimeString(MyUtilDate::getTodayNow()));
        db.setDbParameter(u"BLOG_REFRESH_PRGVERSION"_qs, u"10.0.0"_qs);
        showWindow();
    }
    void TearDown() override
    {
        for (QDialog *alert : AlertDriver::openAlerts())
            AlertDriver::escape(alert);
        settle();
        DrawerTest::TearDown();
    }

    QWidget *drawer() const { return DrawerDriver::drawer(main->window()); }
    bool drawerOpen() const { return DrawerDriver::isOpen(main->window()); }
    void openDrawerWithTheMenuButton()
    {
        ASSERT_TRUE(DrawerDriver::openWithTheMenuButton(main->window(), [this] { settle(); }));
    }
    // Scrolls as a person scrolls to the lower entries of a small window.
    void scrollIntoView(QWidget *row) { ASSERT_TRUE(DrawerDriver::scrollIntoView(row, [this] { settle(); })); }
    TwinFrame *entryRow(const QString &command)
    {
        TwinFrame *row = DrawerDriver::entryRow(main->window(), command);
        if (!row)
            ADD_FAILURE() << "no row shows " << command.toStdString();
        return row;
    }

    // Everything the press led to: alerts, pages, the browser, the end of the program.
    QStringList outcome()
    {
        scheduler.advance(1000);
        settle();
        QStringList seen;
        for (QDialog *alert : AlertDriver::openAlerts())
            seen << u"alert "_qs + AlertDriver::title(alert);
        const std::vector<MyPageRoute *> pages = main->navigator().pageRoutes();
        for (size_t i = 1; i < pages.size(); ++i)
            seen << u"page "_qs + pageName(*pages[i]->page());
        for (const QUrl &url : launcher.opened)
            seen << u"browser "_qs + url.toString();
        for (int code : exit.codes)
            seen << u"exit "_qs + QString::number(code);
        return seen;
    }
    static QString pageName(MyStackSubPanel &page)
    {
        if (dynamic_cast<MyAboutDialog *>(&page))
            return u"About"_qs;
        if (dynamic_cast<MyBlogDialog *>(&page))
            return u"News"_qs;
        if (dynamic_cast<MySearchSubPanel *>(&page))
            return u"/search"_qs;
        if (dynamic_cast<MySearchSharedSubPanel *>(&page))
            return u"/search_shared"_qs;
        if (dynamic_cast<MyGameHistorySubPanel *>(&page))
            return u"/game_history"_qs;
        const auto *standIn = dynamic_cast<PlainTestPage *>(&page);
        if (!standIn)
            return u"?"_qs;
        return standIn->routeName().isEmpty() ? standIn->title() : standIn->routeName();
    }

    RecordingUrlLauncher &launcher = installRecordingUrlLauncher();
    RecordingProcessExit &exit = installRecordingProcessExit();
};

TEST_F(DrawerThroughTheWindow, TheMenuButtonOpensTheDrawerAndTheBarrierClosesIt)
{
    openDrawerWithTheMenuButton();
    tapAt(&main->window(), QPoint(main->window().width() - 20, main->window().height() / 2));
    EXPECT_FALSE(drawerOpen());
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
}

TEST_F(DrawerThroughTheWindow, ACaptionDoesNothingWhenPressed)
{
    openDrawerWithTheMenuButton();
    QLabel *caption = nullptr;
    for (RichTextElement *label : drawer()->findChildren<RichTextElement *>())
        if (label->textSpan().toPlainText() == u"Tools"_qs)
            caption = label;
    ASSERT_TRUE(caption);
    tap(caption);
    EXPECT_TRUE(drawerOpen());
    EXPECT_TRUE(outcome().isEmpty());
}

TEST_F(DrawerThroughTheWindow, TheLanguageRowStoresTheChoiceAndOffersTheRestart)
{
    AppUtil::getSysDataDb().setDbParameter(u"LANGUAGE"_qs, u"en"_qs);
    openDrawerWithTheMenuButton();
    TwinFrame *row = entryRow(u".LANGUAGE"_qs);
    ASSERT_TRUE(row);
    tap(row);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()),
              (QStringList{u"Magyar (Hungarian)"_qs, u"English"_qs, MyUtil::fordit2(u"Cancel"_qs)}));
    AlertDriver::press(AlertDriver::top(), u"Magyar (Hungarian)"_qs);
    settle();
    EXPECT_EQ(storedProperty(u"LANGUAGE"_qs), u"hu"_qs);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top())
                    .startsWith(MyUtil::fordit2(u"Please_restart_the_program_for_the_changes_to_take_effect_"_qs)));
    AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Yes"_qs));
    settle();
    EXPECT_EQ(exit.codes, QList<int>{0});
}

enum class Spot { Text, Icon, RightEnd };

struct EntryCase {
    const char *name;
    QString command;
    QStringList outcome;
};

void PrintTo(const EntryCase &c, std::ostream *os) { *os << c.name; }
void PrintTo(Spot spot, std::ostream *os) { *os << int(spot); }

std::string entryCaseName(const ::testing::TestParamInfo<std::tuple<EntryCase, Spot>> &info)
{
    static const char *const spots[] = {"text", "icon", "right end"};
    const std::string name = std::string(std::get<0>(info.param).name) + " " + spots[int(std::get<1>(info.param))];
    return testName(name.c_str());
}

class DrawerEntry : public DrawerThroughTheWindow,
                    public ::testing::WithParamInterface<std::tuple<EntryCase, Spot>> {};

TEST_P(DrawerEntry, APressAnywhereOnTheRowClosesTheDrawerAndRunsTheCommandOnce)
{
    const auto &[c, spot] = GetParam();
    openDrawerWithTheMenuButton();
    TwinFrame *row = entryRow(c.command);
    ASSERT_TRUE(row);
    scrollIntoView(row);
    switch (spot) {
    case Spot::Text:
        tapAt(row, QPoint(row->width() / 2, row->height() / 2));
        break;
    case Spot::Icon: {
        QWidget *icon = row->childFrames().at(0);
        tap(icon);
        break;
    }
    case Spot::RightEnd:
        tapAt(row, QPoint(row->width() - 3, row->height() / 2));
        break;
    }
    EXPECT_FALSE(drawerOpen());
    EXPECT_EQ(outcome(), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DrawerEntry,
    ::testing::Combine(
        ::testing::Values(
            EntryCase{"search", u".SEARCH_PANEL"_qs, {u"page /search"_qs}},
            EntryCase{"shared lists", u".SEARCHSHARED_PANEL"_qs, {u"page /search_shared"_qs}},
            EntryCase{"game history", u".GAMEHISTORY_PANEL"_qs, {u"page /game_history"_qs}},
            EntryCase{"language", u".LANGUAGE"_qs, {u"alert Interface_language"_qs}},
            EntryCase{"synchronisation", u".SYNC_MENU"_qs, {u"alert Please_select_an_operation"_qs}},
            EntryCase{"about", u".ABOUT_PANEL"_qs, {u"page About"_qs}},
            EntryCase{"news", u".BLOG_PANEL"_qs, {u"page News"_qs}},
            EntryCase{"web site", u".HOMEPAGE"_qs, {u"browser https://www.lexora.example"_qs}},
            EntryCase{"social page", u".FACEBOOK"_qs, {u"browser https://www.facebook.com/lexora.example"_qs}},
            EntryCase{"exit", u".EXIT_PANEL"_qs, {u"exit 0"_qs}}),
        ::testing::Values(Spot::Text, Spot::Icon, Spot::RightEnd)),
    entryCaseName);

} // namespace
