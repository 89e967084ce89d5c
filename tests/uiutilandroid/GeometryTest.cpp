// Offscreen geometry of pages made of fixed-size leaves.

#include "PageFixture.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/SpaceWidget.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t MATCH = View::MATCH_PARENT;

SpaceWidget box(WidgetState &s, int64_t w, int64_t h) { return SpaceWidget(h, &s).layout_width(w); }

Twin column(WidgetState &s, std::vector<Twin> children)
{
    return LinearLayoutWidget(&s).isColumn(true).layout_width(MATCH).layout_height(MATCH).children(
        std::move(children));
}

TEST(Geometry, TwoFullHeightChildrenShareTheFreeHeightEqually)
{
    PageFixture page([](WidgetState &s) {
        return column(s, {box(s, 40, 50), box(s, 40, MATCH), box(s, 40, MATCH), box(s, 40, 50)});
    });
    EXPECT_EQ(page.child(1)->geometry(), QRect(0, 50, 40, 100));
    EXPECT_EQ(page.child(2)->geometry(), QRect(0, 150, 40, 100));
    EXPECT_EQ(page.child(3)->y(), 250);
}

TEST(Geometry, GoneFreesItsSpaceAndInvisibleKeepsIt)
{
    int64_t code = View::GONE;
    PageFixture page([&code](WidgetState &s) {
        return column(s, {box(s, 40, 40), box(s, 40, 40).visibility(code), box(s, 40, 40)});
    });
    ASSERT_EQ(page.root()->childFrames().size(), 2u);
    EXPECT_EQ(page.child(1)->y(), 40);

    code = View::INVISIBLE;
    page.host->setState();
    page.settle();
    ASSERT_EQ(page.root()->childFrames().size(), 3u);
    EXPECT_TRUE(page.child(1)->isHidden());
    EXPECT_EQ(page.child(2)->y(), 80);
}

TEST(Geometry, FrameChildWithBottomRightSitsInTheCorner)
{
    PageFixture page([](WidgetState &s) {
        return FrameLayoutWidget(&s).layout_width(300).layout_height(200).children(
            {box(s, 40, 30).layout_gravity(QStringLiteral("bottom|right")), box(s, 20, 20)});
    });
    EXPECT_EQ(page.root()->size(), QSize(300, 200));
    EXPECT_EQ(page.child(0)->geometry(), QRect(260, 170, 40, 30));
    EXPECT_EQ(page.child(1)->geometry(), QRect(0, 0, 20, 20)) << "a child without gravity stays at the top left";
}

TEST(Geometry, FrameChildWithCenterIsCentredBothWays)
{
    PageFixture page([](WidgetState &s) {
        return FrameLayoutWidget(&s).layout_width(300).layout_height(200).children(
            {box(s, 40, 30).layout_gravity(QStringLiteral("center")),
             box(s, 20, 20).layout_gravity(QStringLiteral("top"))});
    });
    EXPECT_EQ(page.child(0)->geometry(), QRect(130, 85, 40, 30));
    EXPECT_EQ(page.child(1)->geometry(), QRect(140, 0, 20, 20));
}

TEST(Geometry, FrameWithAPlacedChildFillsWhatItIsOfferedUnlessItHasASize)
{
    int64_t frameWidth = View::WRAP_CONTENT;
    PageFixture page([&frameWidth](WidgetState &s) {
        return column(s, {FrameLayoutWidget(&s).layout_width(frameWidth).children(
            {box(s, 40, 30).layout_gravity(QStringLiteral("bottom|right"))})});
    });
    EXPECT_EQ(page.child(0)->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(page.child(0)->childFrames().at(0)->geometry(), QRect(360, 270, 40, 30));

    frameWidth = 200;
    page.host->setState();
    page.settle();
    EXPECT_EQ(page.child(0)->geometry(), QRect(0, 0, 200, 300));
}

TEST(Geometry, WrapColumnWithAFullHeightChildExpandsUnlessItHasAHeight)
{
    int64_t innerHeight = View::WRAP_CONTENT;
    PageFixture page([&innerHeight](WidgetState &s) {
        return column(s, {box(s, 40, 100),
                          LinearLayoutWidget(&s).isColumn(true).layout_height(innerHeight).children(
                              {box(s, 40, 20), box(s, 40, MATCH)})});
    });
    EXPECT_EQ(page.child(1)->geometry(), QRect(0, 100, 40, 200));
    EXPECT_EQ(page.child(1)->childFrames().at(1)->height(), 180);

    innerHeight = 150;
    page.host->setState();
    page.settle();
    EXPECT_EQ(page.child(1)->height(), 150);
    EXPECT_EQ(page.child(1)->childFrames().at(1)->height(), 130);
}

TEST(Geometry, MarginTenWithALeftMarginOfTwenty)
{
    PageFixture page([](WidgetState &s) {
        return column(s, {box(s, 50, 50).layout_margin(10).layout_marginLeft(20), box(s, 50, 50),
                          SpaceWidget(View::WRAP_CONTENT, &s).layout_marginTop(15), box(s, 50, 50)});
    });
    EXPECT_EQ(page.child(0)->geometry(), QRect(0, 0, 80, 70)) << "the margins belong to the element's frame";
    EXPECT_EQ(page.child(1)->geometry(), QRect(0, 70, 50, 50));
    EXPECT_EQ(page.child(3)->y(), 135) << "an empty space takes its margin";
}

TEST(Geometry, RowGravityPutsChildrenAtTheRightEndCentredVertically)
{
    PageFixture page([](WidgetState &s) {
        return LinearLayoutWidget(&s).layout_width(MATCH).layout_height(100).gravity(
            QStringLiteral("right|center_vertical")).children({box(s, 40, 20), box(s, 60, 40)});
    });
    EXPECT_EQ(page.child(0)->geometry(), QRect(300, 40, 40, 20));
    EXPECT_EQ(page.child(1)->geometry(), QRect(340, 30, 60, 40));
}

TEST(Geometry, FullWidthSpacesMakeEqualGapsInARow)
{
    PageFixture page([](WidgetState &s) {
        return LinearLayoutWidget(&s).layout_width(MATCH).children(
            {box(s, 40, 20), box(s, MATCH, 0), box(s, 40, 20), box(s, MATCH, 0), box(s, 40, 20)});
    });
    EXPECT_EQ(page.child(2)->x(), 180);
    EXPECT_EQ(page.child(4)->x(), 360);
}

TEST(Geometry, ScrollViewFillsTheHeightOfferedUnlessFixed)
{
    PageFixture page([](WidgetState &s) {
        return column(s, {ScrollViewWidget({box(s, 40, 1000)}, &s), ScrollViewWidget({box(s, 40, 10)}, &s).layout_height(50)});
    });
    EXPECT_EQ(page.child(0)->height(), 250);
    EXPECT_EQ(page.child(1)->height(), 50);
}

} // namespace
