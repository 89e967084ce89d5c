#include "ShellFixture.h"

#include "navigationdrawer/MyNavigationDrawerManager.h"
#include "prgutil/AppUIUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "support/AlertDriver.h"
#include "support/PlatformRecorders.h"
#include "sync/MySyncDisplayThread.h"
#include "util/MyUtil.h"

#include <QMainWindow>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Kind = MyNavigationDrawerManager::RowKind;

// A page with unsaved work: it refuses to close until it agrees, and counts its close steps.
class RefusingPage : public MyNotBuiltSubPanel {
public:
    explicit RefusingPage(MyAppMainPanel &main) : MyNotBuiltSubPanel(main, u"/play"_qs, u"Learn"_qs) {}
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
    MySyncDisplayThread::setRunning(true);
    drawer.fillSlidingMenu();
    MySyncDisplayThread::setRunning(false);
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

} // namespace
