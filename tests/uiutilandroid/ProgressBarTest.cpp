// Progress bars and rings: values, colours and the moving form.

#include "PageFixture.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/CircularProgress.h"
#include "uiutilandroid/CircularProgressWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/ProgressBarWidget.h"
#include "uiutilandroid/ProgressElement.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressBar, UpdateProgressBarNeverGivesTheMovingForm)
{
    ProgressBar bar;
    SpecUtil::updateProgressBar(bar, 0, 0, 0xFF00FF00, 0xFFCCCCCC);
    EXPECT_EQ(bar.value, 0.0);
    SpecUtil::updateProgressBar(bar, 4, 1, 0xFF00FF00, 0xFFCCCCCC);
    EXPECT_EQ(bar.value, 0.25);
    EXPECT_EQ(bar.valueColor, 0xFF00FF00u);
    EXPECT_EQ(bar.backgroundColor, 0xFFCCCCCCu);
}

TEST(ProgressIndicators, AnUnfilledBarMovesAndAFilledRingShowsItsValue)
{
    ProgressBar bar, ring;
    SpecUtil::updateProgressBar(ring, 8, 3, 0xFF00FF00, 0xFFCCCCCC);
    CircularProgress spinner, tile;
    tile.value = 0.37;
    tile.strokeWidth = 10;
    tile.color = 0xFF44B21A;
    PageFixture page([&](WidgetState &s) {
        return LinearLayoutWidget(&s).isColumn(true).layout_width(200).children(
            {ProgressBarWidget(&s).progressBar(bar).layout_width(View::MATCH_PARENT),
             ProgressBarWidget(&s).progressBar(ring).isCircular(true), CircularProgressWidget(spinner, &s),
             CircularProgressWidget(tile, &s)});
    });
    const auto element = [&](size_t i) { return qobject_cast<ProgressElement *>(page.child(i)->elementWidget()); };
    EXPECT_TRUE(element(0)->isMoving());
    EXPECT_FALSE(element(0)->look().circular);
    EXPECT_FALSE(element(1)->isMoving());
    EXPECT_TRUE(element(1)->look().circular);
    EXPECT_EQ(element(1)->look().value, 0.375);
    EXPECT_EQ(element(1)->look().trackColor, 0xFFCCCCCCu);
    EXPECT_FALSE(page.child(1)->plan().container->color);  // the ring draws its own track
    EXPECT_TRUE(element(2)->isMoving());
    EXPECT_EQ(element(2)->look().strokeWidth, 4);
    EXPECT_EQ(element(3)->look().value, 0.37);
    EXPECT_EQ(element(3)->look().strokeWidth, 10);
    bar.value = 1;
    page.host->rebuild();
    EXPECT_FALSE(element(0)->isMoving());
}

} // namespace
