#include "StackFixture.h"

#include "prgutil/SpecUtil.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/UiContext.h"
#include "util/UiNavigator.h"

#include <QLabel>

using Log = std::vector<std::string>;

class StackQueries : public StackFixture {};

TEST_F(StackQueries, CountsAndTopPagesFromTheTop)
{
    open("/category");
    open("/search");
    EXPECT_EQ(main->getStackSubPanelCount(), 3);
    EXPECT_EQ(main->getLastStackSubPanel(), main->getStackSubPanel(2));
    EXPECT_EQ(main->getLastStackSubPanel(3), main->getStackSubPanel(0));
    EXPECT_EQ(main->getLastStackSubPanel(4), nullptr);
    EXPECT_THROW(main->getLastStackSubPanel(0), MyRangeError);
    EXPECT_THROW(main->getStackSubPanel(3), MyRangeError);
    EXPECT_TRUE(main->isLastStackSubPanel(main->getStackSubPanel(2).get()));
    EXPECT_FALSE(main->isLastStackSubPanel(main->getStackSubPanel(1).get()));
    EXPECT_EQ(main->getStackSubPanelIndex(main->getStackSubPanel(1).get()), 1);
    const DialogPage stranger;
    EXPECT_EQ(main->getStackSubPanelIndex(&stranger), -1);
}

TEST_F(StackQueries, AnEmptyStackAnswersNone)
{
    MyAppMainPanel empty;
    EXPECT_EQ(empty.getStackSubPanelCount(), 0);
    EXPECT_EQ(empty.getLastStackSubPanel(), nullptr);
    EXPECT_FALSE(empty.isStackSubPanelOfClassLastOpened<RecordingPage>());
    empty.goBack();
    EXPECT_EQ(empty.getStackSubPanelCount(), 0);
}

TEST_F(StackQueries, ClassLookupsAreExactAndGiveTheLowestPage)
{
    main->navigator().setRoute(QStringLiteral("/edit"), [this](const MyRouteArguments &) {
        return std::make_shared<OtherPageSubclass>(*main, "S", log);
    });
    open("/edit");
    EXPECT_EQ(main->getStackSubPanelByClass<OtherPage>(), nullptr) << "a subclass page is not found";
    EXPECT_FALSE(main->isStackSubPanelOfClassLastOpened<OtherPage>());
    EXPECT_TRUE(main->isStackSubPanelOfClassLastOpened<OtherPageSubclass>());

    open("/search");
    open("/search");
    EXPECT_EQ(main->getStackSubPanelByClass<OtherPage>(), main->getStackSubPanel(2));
    EXPECT_EQ(main->getBeforeLastStackSubPanel(typeid(OtherPage)), main->getStackSubPanel(2));
    EXPECT_FALSE(main->isStackSubPanelOfClassLastOpened<OtherPage>()) << "the lower one is found, not the top";
    EXPECT_EQ(main->getStackSubPanelByClass<RecordingPage>(), main->getStackSubPanel(0));
}

TEST_F(StackQueries, GoBackAsksTheTopPageUnlessToldNot)
{
    RecordingPage &a = open("/category");
    a.canClose = false;
    takeLog();
    main->goBack();
    EXPECT_EQ(takeLog(), (Log{"A:canClose"}));
    EXPECT_EQ(main->getStackSubPanelCount(), 2);
    main->goBack(false);
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    main->goBack(false);
    EXPECT_EQ(main->getStackSubPanelCount(), 1) << "the bottom page is never closed so";
}

TEST_F(StackQueries, CloseAfterAsksEachPageAboveAndActivatesEachOnTheWay)
{
    open("/category");
    open("/search");
    open("/category");
    const auto target = main->getStackSubPanel(0);
    takeLog();
    main->closeStackSubPanelsAfter(target.get());
    const Log expected{"A:canClose", "B:fill", "B:orientation", "M:check", "A:check", "B:check", "B:check",
                       "B:activate", "A:deactivate", "A:deactivated", "A:close",
                       "B:canClose", "A:fill", "A:orientation", "M:check", "A:check", "A:check", "A:activate",
                       "B:deactivate", "B:deactivated", "B:close",
                       "A:canClose", "M:fill", "M:orientation", "M:check", "M:check", "M:activate",
                       "A:deactivate", "A:deactivated", "A:close"};
    EXPECT_EQ(takeLog(), expected);
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    expectStackMatchesRoutes();

    main->closeStackSubPanelsAfter(target.get());
    EXPECT_TRUE(takeLog().empty()) << "on the top page it closes nothing";
}

TEST_F(StackQueries, CloseAfterStopsAtTheFirstRefusal)
{
    open("/category");
    RecordingPage &refusing = open("/search");
    open("/category");
    refusing.canClose = false;
    main->closeStackSubPanelsAfter(main->getStackSubPanel(0).get());
    EXPECT_EQ(main->getStackSubPanelCount(), 3);
    EXPECT_TRUE(main->isLastStackSubPanel(&refusing));
    expectStackMatchesRoutes();
}

TEST_F(StackQueries, DismissRunsTheCallbackAtOnceWhenThePopReachesThePage)
{
    RecordingPage &a = open("/category");
    int calls = 0;
    detach(a.dismiss([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
}

// An overlay over the page takes the pop, so the page's pop event never comes.
TEST_F(StackQueries, DismissGivesUpWaitingAfterElevenSteps)
{
    RecordingPage &a = open("/category");
    main->navigator().pushOverlay(new QLabel(QStringLiteral("alert")), {});
    int calls = 0;
    detach(a.dismiss([&] { ++calls; }));
    scheduler.advance(1000);
    EXPECT_EQ(calls, 0);
    scheduler.advance(100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(main->getStackSubPanelCount(), 2);
}

TEST_F(StackQueries, DismissStopsWaitingOnceThePageHasLeftEvenWhenAlreadyDisposed)
{
    RecordingPage &a = open("/category");
    main->navigator().pushOverlay(new QLabel(QStringLiteral("alert")), {});
    int calls = 0;
    detach(a.dismiss([&] { ++calls; }));
    scheduler.advance(250);
    main->navigator().pop();
    main->navigator().pop();
    EXPECT_EQ(calls, 0);
    scheduler.advance(50);
    EXPECT_EQ(calls, 1);
}

TEST_F(StackQueries, APageNeverShownHasNoStateToDismissThrough)
{
    const auto page = std::make_shared<DialogPage>();
    EXPECT_THROW(page->state(), MyStateError);
}
