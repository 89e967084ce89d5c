#include "StackFixture.h"

#include "support/UserInput.h"
#include "util/UiContext.h"
#include "util/UiContext_.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>

using Log = std::vector<std::string>;

class Overlays : public StackFixture {
protected:
    QLabel *showOverlay(UiNavigator::OverlayOptions options = {})
    {
        auto *content = new QLabel(QStringLiteral("alert"));
        main->navigator().pushOverlay(content, std::move(options));
        return content;
    }
};

TEST_F(Overlays, ComingAndGoingTellsThePageNothing)
{
    open("/category");
    takeLog();
    int popped = 0;
    showOverlay({.onPopped = [&] { ++popped; }});
    UiContext_::dismiss(UiContext::current());
    EXPECT_EQ(popped, 1);
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(main->getStackSubPanelCount(), 2);
}

TEST_F(Overlays, BackPopsAnOverlayUnlessItForbidsIt)
{
    showOverlay({.backDismissible = false});
    back();
    EXPECT_NE(main->navigator().topRoute()->isPageRoute(), true);
    main->navigator().pop();
    showOverlay();
    back();
    EXPECT_TRUE(main->navigator().topRoute()->isPageRoute());
    EXPECT_TRUE(takeLog().empty()) << "the page's guard is not asked for an overlay";
}

TEST_F(Overlays, ABarrierClickPopsOnlyADismissibleOverlay)
{
    QMainWindow &window = main->window();
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QLabel *fixed = showOverlay({.barrierDismissible = false});
    UserInput::tapAt(fixed->parentWidget(), QPoint(5, 5));
    EXPECT_FALSE(main->navigator().topRoute()->isPageRoute());
    main->navigator().pop();

    QLabel *loose = showOverlay();
    UserInput::tap(loose);
    EXPECT_FALSE(main->navigator().topRoute()->isPageRoute()) << "a click on the content keeps it";
    UserInput::tapAt(loose->parentWidget(), QPoint(5, 5));
    EXPECT_TRUE(main->navigator().topRoute()->isPageRoute());
}

TEST_F(Overlays, APagePushedOverAnOverlayCoversItUntilItIsPopped)
{
    QMainWindow &window = main->window();
    window.show();
    QLabel *drawer = showOverlay({.placement = UiNavigator::OverlayPlacement::Start});
    EXPECT_TRUE(drawer->isVisible());
    open("/category");
    EXPECT_FALSE(drawer->isVisible());
    back();
    EXPECT_TRUE(drawer->isVisible());
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
}
