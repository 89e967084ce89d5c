#include "StackFixture.h"

#include "prgutil/SpecUtil.h"
#include "stackpanel/MyRouteObserver.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "support/AlertDriver.h"
#include "support/UserInput.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"

#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>

using Log = std::vector<std::string>;

class PageLifeCycle : public StackFixture {};

TEST_F(PageLifeCycle, PushesAndBackCallThePagesInOrder)
{
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    expectStackMatchesRoutes();

    SpecUtil::pushNamedRouteLater(QStringLiteral("/category"));
    scheduler.advance(199);
    EXPECT_EQ(main->getStackSubPanelCount(), 1) << "a push waits 200 ms";
    scheduler.advance(1);
    // The covered page gets no call.
    EXPECT_EQ(takeLog(), (Log{"A:init", "A:open", "A:fill"}));
    expectStackMatchesRoutes();

    RecordingPage &b = open("/search");
    EXPECT_EQ(takeLog(), (Log{"B:init", "B:open", "B:fill"}));
    EXPECT_EQ(b.status(), MyStackSubPanel::DIDPUSH);
    EXPECT_EQ(UiContext::current(), b.state().context());
    expectStackMatchesRoutes();

    const auto popped = pageAt(2);
    back();
    // B leaves the stack before A is activated; the refresh pass walks what is left.
    EXPECT_EQ(takeLog(), (Log{"B:canClose", "A:fill", "A:orientation", "M:check", "A:check", "A:check",
                              "A:activate", "B:deactivate", "B:deactivated", "B:close"}));
    EXPECT_EQ(popped->status(), MyStackSubPanel::DIDPOP);
    EXPECT_EQ(pageAt(1)->status(), MyStackSubPanel::ACTIVATE);
    EXPECT_EQ(UiContext::current(), pageAt(1)->state().context());
    expectStackMatchesRoutes();

    settle();
    EXPECT_EQ(popped->status(), MyStackSubPanel::DISPOSE);
    EXPECT_EQ(main->navigator().pageRoutes().size(), 2u);
}

TEST_F(PageLifeCycle, BackOnTheBottomPageChangesNothing)
{
    back();
    EXPECT_EQ(takeLog(), (Log{"M:canClose"}));
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
    expectStackMatchesRoutes();
}

TEST_F(PageLifeCycle, APageThatRefusesStaysUntilItClosesItself)
{
    RecordingPage &a = open("/category");
    a.canClose = false;
    takeLog();
    back();
    EXPECT_EQ(takeLog(), (Log{"A:canClose"}));
    EXPECT_EQ(main->getStackSubPanelCount(), 2);

    // The page's own question was answered yes.
    main->goBack(false);
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    expectStackMatchesRoutes();
}

TEST_F(PageLifeCycle, DeactivateCompletesBeforeCloseStartsAndThePopDoesNotWait)
{
    RecordingPage &a = open("/category");
    a.deactivateMs = 300;
    takeLog();
    back();
    EXPECT_EQ(takeLog(), (Log{"A:canClose", "M:fill", "M:orientation", "M:check", "M:check", "M:activate",
                              "A:deactivate"}));
    scheduler.advance(300);
    EXPECT_EQ(takeLog(), (Log{"A:deactivated", "A:close"}));
}

TEST_F(PageLifeCycle, RefreshAllReloadsEveryStackedPageOnceAtTheNextActivation)
{
    open("/category");
    open("/search");
    main->mustRefreshAll();
    takeLog();
    back();
    EXPECT_EQ(takeLog(), (Log{"B:canClose", "A:fill", "A:orientation", "M:refresh", "A:refresh", "A:check",
                              "A:activate", "B:deactivate", "B:deactivated", "B:close"}));
    EXPECT_FALSE(main->refreshAll);
    back();
    EXPECT_EQ(takeLog(), (Log{"A:canClose", "M:fill", "M:orientation", "M:check", "M:check", "M:activate",
                              "A:deactivate", "A:deactivated", "A:close"}));
}

TEST_F(PageLifeCycle, ADialogPageIsNeverStackedAndIsPoppedByBackAtOnce)
{
    open("/category");
    const auto dialog = std::make_shared<DialogPage>();
    SpecUtil::showCustomPanel(dialog);
    scheduler.advance(200);
    EXPECT_EQ(dialog->status(), MyStackSubPanel::DIDPUSH);
    EXPECT_EQ(main->getStackSubPanelCount(), 2);
    takeLog();
    back();
    EXPECT_EQ(dialog->status(), MyStackSubPanel::DIDPOP);
    EXPECT_EQ(takeLog(), (Log{"A:fill", "A:orientation", "M:check", "A:check", "A:check", "A:activate"}));
    expectStackMatchesRoutes();
}

// The page below the dialog's page has the same class; the stack must lose the dialog (which it
// never held), not that page.
TEST_F(PageLifeCycle, PoppingADialogOverTwoPagesOfOneClassKeepsBoth)
{
    open("/category");
    open("/category");
    SpecUtil::showCustomPanel(std::make_shared<DialogPage>());
    scheduler.advance(200);
    back();
    EXPECT_EQ(main->getStackSubPanelCount(), 3);
    expectStackMatchesRoutes();
}

TEST_F(PageLifeCycle, AKeptPageShownAgainIsActivatedNotOpened)
{
    RecordingPage &opened = open("/category");
    const auto kept = pageAt(1);
    back();
    settle();
    takeLog();
    SpecUtil::showCustomPanel(kept);
    scheduler.advance(200);
    EXPECT_EQ(takeLog(), (Log{"A:fill", "A:orientation", "M:check", "A:check", "A:check", "A:activate"}));
    EXPECT_EQ(kept->status(), MyStackSubPanel::DIDPUSH);
    EXPECT_EQ(&opened, kept.get());
    expectStackMatchesRoutes();
}

TEST_F(PageLifeCycle, AKeptPageStillClosingIsShownOnlyOnceItsCloseHasEnded)
{
    open("/category");
    const auto kept = pageAt(1);
    kept->deactivateMs = 500;
    back();
    SpecUtil::showCustomPanel(kept);
    scheduler.advance(200);
    EXPECT_EQ(main->getStackSubPanelCount(), 1) << "shown while its closing still runs";
    takeLog();
    scheduler.advance(300);
    EXPECT_EQ(takeLog(), (Log{"A:deactivated", "A:close", "A:fill", "A:orientation", "M:check", "A:check",
                              "A:check", "A:activate"}));
    EXPECT_EQ(main->getStackSubPanelCount(), 2);
    settle();
    EXPECT_EQ(kept->status(), MyStackSubPanel::DIDPUSH);
    expectStackMatchesRoutes();
}

TEST_F(PageLifeCycle, ASecondOpenOfTheSameRouteWhileOneWaitsIsIgnored)
{
    SpecUtil::pushNamedRouteLater(QStringLiteral("/category"));
    scheduler.advance(100);
    SpecUtil::pushNamedRouteLater(QStringLiteral("/category"));
    scheduler.advance(500);
    EXPECT_EQ(main->getStackSubPanelCount(), 2);
    // Once it is shown, the route may be opened again.
    open("/category");
    EXPECT_EQ(main->getStackSubPanelCount(), 3);
}

TEST_F(PageLifeCycle, TwoPagesShownWithin200msArePushedInOrder)
{
    const auto first = std::make_shared<RecordingPage>(*main, "X", log);
    const auto second = std::make_shared<RecordingPage>(*main, "Y", log);
    SpecUtil::showCustomPanel(first);
    scheduler.advance(50);
    SpecUtil::showCustomPanel(second);
    SpecUtil::showCustomPanel(second);
    scheduler.advance(200);
    EXPECT_EQ(main->getStackSubPanelCount(), 3);
    EXPECT_EQ(main->getStackSubPanel(1), first);
    EXPECT_EQ(main->getStackSubPanel(2), second);
}

TEST_F(PageLifeCycle, ALaterPushOfAnUnknownRouteOpensNothingAndReportsIt)
{
    QTemporaryDir logFolder;
    const QString previousLog = MyUtil::getErrorLogName();
    MyUtil::setErrorLogName(logFolder.filePath(QStringLiteral("errorlog.txt")));
    SpecUtil::pushNamedRouteLater(QStringLiteral("/nowhere"));
    scheduler.advance(200);
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
    scheduler.advance(500);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    QDialog *box = AlertDriver::top();
    EXPECT_TRUE(AlertDriver::message(box).contains(QStringLiteral("/nowhere")));
    AlertDriver::press(box, QStringLiteral("Ok"));
    MyUtil::setErrorLogName(previousLog);
}

TEST_F(PageLifeCycle, APageReadsItsRouteArgumentsWhenItOpens)
{
    auto arguments = std::make_shared<MyHashMap<QString, Value>>();
    arguments->put(QStringLiteral("module_code"), Value(QStringLiteral("CUSTOM")));
    SpecUtil::pushNamedRouteLater(QStringLiteral("/category"), arguments);
    scheduler.advance(200);
    EXPECT_EQ(pageAt(1)->state().arguments()->get(QStringLiteral("module_code")).toString(), QStringLiteral("CUSTOM"));
    EXPECT_TRUE(pageAt(0)->state().arguments()->empty()) << "a route pushed without arguments has an empty map";
}

// A window turned by a resize while pages are shown: the top page is told once per turn, never
// for a resize that keeps the shape; a covered page, also one under a dialog page, learns the
// shape when it comes back.
TEST_F(PageLifeCycle, TheTopPageFollowsTheWindowsTurnsOncePerTurn)
{
    QMainWindow &window = main->window();
    const auto resize = [&](QSize size) { ASSERT_TRUE(UserInput::resizeShown(window, size)); };
    ASSERT_TRUE(UserInput::showActive(window, QSize(1000, 600)));
    RecordingPage &a = open("/category");
    RecordingPage &b = open("/search");
    settle();
    a.orientations.clear();
    b.orientations.clear();

    resize(QSize(600, 1000));
    EXPECT_EQ(b.orientations, (std::vector<bool>{true}));
    resize(QSize(600, 1100));
    resize(QSize(1000, 600));
    resize(QSize(1100, 600));
    EXPECT_EQ(b.orientations, (std::vector<bool>{true, false})) << "once per turn";
    EXPECT_TRUE(a.orientations.empty()) << "a covered page is not told";

    main->navigator().pushPage(std::make_shared<DialogPage>());
    resize(QSize(600, 1000));
    EXPECT_EQ(b.orientations.size(), 2u) << "under a dialog page";
    main->navigator().pop();
    settle();
    EXPECT_EQ(b.orientations, (std::vector<bool>{true, false, true})) << "told on coming back";

    back();
    settle();
    EXPECT_EQ(a.orientations, (std::vector<bool>{true}));
    resize(QSize(1000, 600));
    EXPECT_EQ(a.orientations, (std::vector<bool>{true, false}));
}
