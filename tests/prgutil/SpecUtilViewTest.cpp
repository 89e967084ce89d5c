// The view-size, corner and window-size helpers.

#include "prgutil/SpecUtil.h"
#include "uiutilandroid/View.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(SpecUtilView, RoundedCorner2SetsTheLeftCornersAndOnlyTheRightOnesAskedFor)
{
    View v;
    SpecUtil::setViewRoundedCorner(v, 3);
    SpecUtil::setViewRoundedCorner2(v, 9, false, true);
    EXPECT_EQ(v.cornerRadiusTopLeft, 9);
    EXPECT_EQ(v.cornerRadiusBottomLeft, 9);
    EXPECT_EQ(v.cornerRadiusTopRight, 3) << "kept";
    EXPECT_EQ(v.cornerRadiusBottomRight, 9);
    SpecUtil::setViewRoundedCorner(v);
    EXPECT_EQ(v.cornerRadiusTopRight, 5);
    SpecUtil::setLayoutWidthHeight(v, View::MATCH_PARENT, 40);
    EXPECT_EQ(v.layout_width, View::MATCH_PARENT);
    EXPECT_EQ(v.layout_height, 40);
}

TEST(SpecUtilView, WindowSizeRemembersTheLastNonZeroMeasurement)
{
    QWidget window;
    window.resize(1024, 700);
    QWidget child(&window);
    EXPECT_EQ(SpecUtil::getScreenWidthInPx(&child), 1024) << "the context's window is measured";
    EXPECT_EQ(SpecUtil::getScreenHeightInPx(&child), 700);
    EXPECT_EQ(SpecUtil::getScreenWidthInPxMin(&child), 700);
    EXPECT_EQ(SpecUtil::getScreenHeightInPxMax(&child), 1024);
    EXPECT_FALSE(SpecUtil::isPortraitScreenOrientation(&child));

    QWidget empty;
    empty.resize(0, 0);
    EXPECT_EQ(SpecUtil::getScreenWidthInPx(&empty), 1024);
    EXPECT_EQ(SpecUtil::getScreenHeightInPx(nullptr), 700);

    QWidget square;
    square.resize(500, 500);
    EXPECT_EQ(SpecUtil::getScreenWidthInPxMin(&square), 500);
    EXPECT_EQ(SpecUtil::getScreenHeightInPxMax(&square), 500);
    EXPECT_TRUE(SpecUtil::isPortraitScreenOrientation(&square));
}

TEST(SpecUtilView, OrientationWithoutAnyContextIsPortrait)
{
    EXPECT_TRUE(SpecUtil::isPortraitScreenOrientation());
    EXPECT_FALSE(SpecUtil::isMin7Inch());
    EXPECT_FALSE(SpecUtil::isMin10Inch());
}

} // namespace
