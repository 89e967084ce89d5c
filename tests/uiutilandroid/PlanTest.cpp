// The models' rules and the wrapping chain resolved to plans, without widgets.

#include "support/ConsoleCapture.h"
#include "support/TestName.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/Space.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyException.h"

#include <gtest/gtest.h>

namespace {

using Insets = ChainPlan::Insets;
constexpr int64_t MATCH = View::MATCH_PARENT;

ChainPlan resolved(ViewWidget &twin)
{
    twin.prepare();
    return twin.build();
}

TEST(ViewModel, SetPaddingPutsTheValueOnTheRightOnly)
{
    TextView v;
    v.setPadding(100);
    EXPECT_EQ(v.paddingTop, 0);
    EXPECT_EQ(v.paddingBottom, 0);
    EXPECT_EQ(v.paddingLeft, 0);
    EXPECT_EQ(v.paddingRight, 100);
    v.setPadding(0);
    EXPECT_EQ(v.paddingRight, 0);
}

TEST(ViewModel, GravitySettersEndWithTheBar)
{
    View v;
    v.setGravity(QStringLiteral("center"));
    EXPECT_EQ(v.gravity, QStringLiteral("center|"));
    v.setGravity(QStringLiteral("top|"));
    EXPECT_EQ(v.gravity, QStringLiteral("top|"));
    v.setLayoutGravity(QString());
    EXPECT_EQ(v.layout_gravity, QStringLiteral("|"));
}

TEST(ViewModel, IdIsADistinctDecimalTextThatTwinsLeaveAlone)
{
    TextView a, b;
    bool isNumber = false;
    a.id.toLongLong(&isNumber);
    EXPECT_TRUE(isNumber);
    EXPECT_NE(a.id, b.id);
    const QString before = a.id;
    Twin twin = a.buildCustomWidget(nullptr);
    resolved(*twin);
    EXPECT_EQ(a.id, before);
}

TEST(ViewModel, PlainTwinOfTheBaseModelCannotBeShown)
{
    View v;
    Twin twin = v.buildCustomWidget(nullptr);
    EXPECT_THROW(twin->build(), MyStateError);
}

TEST(ViewModel, ChildrenListChangedWhileItsTwinsAreMadeFails)
{
    struct Growing : View {
        MyVector<std::shared_ptr<View>> *list = nullptr;
        Twin buildCustomWidget(WidgetState *state) override
        {
            list->add(std::make_shared<View>());
            return View::buildCustomWidget(state);
        }
    };
    MyVector<std::shared_ptr<View>> list;
    auto growing = std::make_shared<Growing>();
    growing->list = &list;
    list.add(growing);
    list.add(std::make_shared<View>());
    EXPECT_THROW(View::getChildrenWidget(nullptr, list), MyStateError);
}

TEST(Chain, FixedWidthAloneGivesTheContainerAndTheSizeBoxOnly)
{
    SpaceWidget twin(View::WRAP_CONTENT, nullptr);
    twin.layout_width(200);
    const ChainPlan plan = resolved(twin);
    ASSERT_TRUE(plan.container);
    EXPECT_FALSE(plan.container->padding);
    EXPECT_FALSE(plan.container->color);
    ASSERT_TRUE(plan.size);
    EXPECT_EQ(plan.size->minWidth, 200);
    EXPECT_EQ(plan.size->maxWidth, 200);
    EXPECT_FALSE(plan.size->maxHeight);
    EXPECT_FALSE(plan.clickLayer);
    EXPECT_FALSE(plan.clip);
    EXPECT_FALSE(plan.margin);
    EXPECT_FALSE(plan.position);
    EXPECT_EQ(plan.expansion, ChainPlan::Expansion::None);
}

struct InsetCase {
    const char *name;
    std::function<void(SpaceWidget &, View &)> setUp;
    std::optional<Insets> margin, padding;
};

class InsetTest : public ::testing::TestWithParam<InsetCase> {};

TEST_P(InsetTest, TheLargerOfAllSidesAndTheSideWins)
{
    const auto &c = GetParam();
    Space model;
    SpaceWidget twin(View::WRAP_CONTENT, nullptr);
    twin.space(model);
    c.setUp(twin, model);
    const ChainPlan plan = resolved(twin);
    EXPECT_EQ(plan.margin, c.margin);
    EXPECT_EQ(plan.container->padding, c.padding);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, InsetTest,
    ::testing::Values(
        InsetCase{"nothing set adds no inset", [](SpaceWidget &, View &) {}, std::nullopt, std::nullopt},
        InsetCase{"margin 10 beats a smaller left", [](SpaceWidget &t, View &) { t.layout_margin(10).layout_marginLeft(4); },
                  Insets{10, 10, 10, 10}, std::nullopt},
        InsetCase{"a larger left beats margin 10",
                  [](SpaceWidget &t, View &) { t.layout_margin(10).layout_marginLeft(20); }, Insets{20, 10, 10, 10},
                  std::nullopt},
        InsetCase{"model right margin replaces the twin's",
                  [](SpaceWidget &t, View &m) {
                      t.layout_marginRight(3);
                      m.layout_marginRight = 7;
                  },
                  Insets{0, 0, 7, 0}, std::nullopt},
        InsetCase{"padding 5 over the model's setPadding 100",
                  [](SpaceWidget &t, View &m) {
                      m.setPadding(100);
                      t.padding(5);
                  },
                  std::nullopt, Insets{5, 5, 100, 5}},
        InsetCase{"model padding side replaces the twin's side",
                  [](SpaceWidget &t, View &m) {
                      t.paddingTop(9).paddingBottom(2);
                      m.paddingTop = 1;
                  },
                  std::nullopt, Insets{0, 1, 0, 2}}),
    [](const auto &info) { return testName(info.param.name); });

TEST(Chain, PaddingDefaultsApplyOnlyWithoutPaddingAndAddsAlways)
{
    SpaceWidget bare(View::WRAP_CONTENT, nullptr);
    EXPECT_EQ(bare.getPaddingInsets({.defPaddingLeft = 15, .defPaddingRight = 15}), (Insets{15, 0, 15, 0}));
    SpaceWidget padded(View::WRAP_CONTENT, nullptr);
    padded.padding(4);
    EXPECT_EQ(padded.getPaddingInsets({.defPaddingLeft = 15, .defPaddingRight = 15, .plusPaddingLeft = 10}),
              (Insets{14, 4, 4, 4}));
}

struct VisibilityCase {
    const char *name;
    std::optional<int64_t> model, attribute;
    ChainPlan::Visibility expected;
};

class VisibilityTest : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(VisibilityTest, CodeFromModelElseAttribute)
{
    const auto &c = GetParam();
    Space model;
    model.visibility = c.model;
    SpaceWidget twin(View::WRAP_CONTENT, nullptr);
    twin.space(model);
    if (c.attribute)
        twin.visibility(*c.attribute);
    EXPECT_EQ(resolved(twin).visibility, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, VisibilityTest,
                         ::testing::Values(VisibilityCase{"unset is visible", {}, {}, ChainPlan::Visibility::Visible},
                                           VisibilityCase{"0 is visible", 0, {}, ChainPlan::Visibility::Visible},
                                           VisibilityCase{"4 is invisible", 4, {}, ChainPlan::Visibility::Invisible},
                                           VisibilityCase{"8 is gone", 8, {}, ChainPlan::Visibility::Gone},
                                           VisibilityCase{"3 counts as visible", 3, {}, ChainPlan::Visibility::Visible},
                                           VisibilityCase{"model 0 beats attribute 8", 0, 8,
                                                          ChainPlan::Visibility::Visible},
                                           VisibilityCase{"attribute 4 without model value", {}, 4,
                                                          ChainPlan::Visibility::Invisible}),
                         [](const auto &info) { return testName(info.param.name); });

TEST(Chain, ModelRadiiReplaceTheTwinsRadiusOnlyWhenOneIsNotZero)
{
    TextView model;
    TextViewWidget twin(nullptr);
    twin.textView(model).roundedCornerRadius(8);
    EXPECT_EQ(resolved(twin).clip, (ChainPlan::Corners{8, 8, 8, 8}));
    model.cornerRadiusTopLeft = 5;
    EXPECT_EQ(twin.build().clip, (ChainPlan::Corners{5, 0, 0, 0}));
}

TEST(Chain, ClickHandlerMovesTheColourFromTheContainerToTheSurface)
{
    TextView model;
    model.backgroundColor = 0xFF112233;
    model.onClickListener = [] {};
    TextViewWidget twin(nullptr);
    twin.textView(model);
    const ChainPlan plan = resolved(twin);
    EXPECT_FALSE(plan.container->color);
    ASSERT_TRUE(plan.clickLayer);
    EXPECT_EQ(plan.clickLayer->surfaceColor, 0xFF112233u);
    EXPECT_FALSE(plan.clickLayer->transparentHover);
}

TEST(Chain, OnlyALongClickKeepsTheContainerColourAndATransparentSurface)
{
    TextView model;
    model.backgroundColor = 0xFF112233;
    model.onLongClickListener = [] {};
    TextViewWidget twin(nullptr);
    twin.textView(model);
    const ChainPlan plan = resolved(twin);
    EXPECT_EQ(plan.container->color, 0xFF112233u);
    ASSERT_TRUE(plan.clickLayer);
    EXPECT_FALSE(plan.clickLayer->click);
    EXPECT_FALSE(plan.clickLayer->surfaceColor);
    EXPECT_TRUE(plan.clickLayer->transparentHover);
}

TEST(Gravity, AttributesGetTheBarAndUnknownWordsOneConsoleLine)
{
    ConsoleCapture console;
    TextViewWidget twin(nullptr);
    twin.id(QStringLiteral("title")).gravity(QStringLiteral("middle")).layout_gravity(QStringLiteral("center"));
    twin.prepare();
    EXPECT_EQ(twin.attributes().gravity, QStringLiteral("middle|"));
    EXPECT_EQ(twin.attributes().layout_gravity, QStringLiteral("center|"));
    EXPECT_EQ(console.lines(), QStringList{QStringLiteral("title gravity error: middle|")});

    TextViewWidget unnamed(nullptr);
    unnamed.layout_gravity(QStringLiteral("sideways|left_ish"));
    unnamed.prepare();
    EXPECT_EQ(console.linesWith(QStringLiteral("id? layout_gravity error: ")).size(), 0)
        << "a word containing left counts as known";
}

struct RowColumnCase {
    const char *name;
    bool column;
    const char *gravity;
    LinearLayoutWidget::Align main, cross;
};

class RowColumnTest : public ::testing::TestWithParam<RowColumnCase> {};

TEST_P(RowColumnTest, GravityWordsPlaceTheChildren)
{
    using A = LinearLayoutWidget::Align;
    const auto &c = GetParam();
    LinearLayoutWidget twin(nullptr);
    twin.isColumn(c.column);
    if (c.gravity)
        twin.gravity(QString::fromLatin1(c.gravity));
    twin.prepare();
    const auto plan = twin.build_linearlayoutRowColumn();
    EXPECT_EQ(plan.main, c.main) << "main";
    EXPECT_EQ(plan.cross, c.cross) << "cross";
    (void)A::Start;
}

using A = LinearLayoutWidget::Align;
INSTANTIATE_TEST_SUITE_P(
    Words, RowColumnTest,
    ::testing::Values(RowColumnCase{"column without gravity", true, nullptr, A::Start, A::Start},
                      RowColumnCase{"column center", true, "center", A::Center, A::Center},
                      RowColumnCase{"column center_horizontal", true, "center_horizontal", A::Start, A::Center},
                      RowColumnCase{"column bottom center_horizontal", true, "bottom|center_horizontal", A::End,
                                    A::Center},
                      RowColumnCase{"column right", true, "right", A::Start, A::End},
                      RowColumnCase{"row right center_vertical", false, "right|center_vertical", A::End, A::Center},
                      RowColumnCase{"row center_vertical", false, "center_vertical", A::Start, A::Center},
                      RowColumnCase{"row bottom", false, "bottom", A::Start, A::End},
                      RowColumnCase{"row center_horizontal", false, "center_horizontal", A::Center, A::Start}),
    [](const auto &info) { return testName(info.param.name); });

TEST(LinearLayoutTwin, ChildLayoutGravityReplacesTheRowsGravity)
{
    LinearLayoutWidget row(nullptr);
    row.gravity(QStringLiteral("top")).children({TextViewWidget(nullptr).layout_gravity(QStringLiteral("center"))});
    row.prepare();
    const auto plan = row.build_linearlayoutRowColumn();
    EXPECT_EQ(plan.main, A::Center);
    EXPECT_EQ(plan.cross, A::Center);
}

TEST(LinearLayoutTwin, ModelOrientationWinsOverIsColumn)
{
    LinearLayout model;
    model.orientation = 0;
    LinearLayoutWidget twin(nullptr);
    twin.linearLayout(model).isColumn(true);
    EXPECT_FALSE(twin.isColumnConstraint());
    model.orientation = 1;
    EXPECT_TRUE(twin.isColumnConstraint());
}

TEST(LinearLayoutTwin, AlphaBecomesTheBackgroundsAlphaChannel)
{
    for (const auto &[alpha, channel] : {std::pair{0.9, 229u}, {0.8, 204u}, {200.0, 200u}}) {
        LinearLayoutWidget twin(nullptr);
        twin.backgroundColor(0xFF102030).alpha(alpha).prepare();
        EXPECT_EQ(qAlpha(*twin.attributes().backgroundColor), int(channel)) << alpha;
        EXPECT_EQ(*twin.attributes().backgroundColor & 0xFFFFFF, 0x102030u);
    }
}

TEST(NeedFlags, ClimbOneLevelPerContainerUnlessTheContainerHasASize)
{
    LinearLayoutWidget outer(nullptr), fixed(nullptr);
    outer.isColumn(true).children(
        {LinearLayoutWidget(nullptr).isColumn(true).children({TextViewWidget(nullptr).layout_height(MATCH)})});
    fixed.isColumn(true).children({LinearLayoutWidget(nullptr).isColumn(true).layout_height(300).children(
        {TextViewWidget(nullptr).layout_height(MATCH)})});
    outer.prepare();
    fixed.prepare();
    EXPECT_TRUE(outer.flags.needHeight);
    EXPECT_FALSE(outer.flags.needWidth);
    EXPECT_FALSE(fixed.flags.needHeight);

    const ViewWidget &inner = *(*outer.childTwins())[0];
    EXPECT_TRUE(inner.flags.parentIsColumn);
    EXPECT_EQ(inner.getHeightConstraint(), MATCH);
    const ChainPlan innerPlan = inner.build();
    EXPECT_EQ(innerPlan.expansion, ChainPlan::Expansion::Column);
    EXPECT_TRUE(innerPlan.outerFlex);
    EXPECT_EQ((*fixed.childTwins())[0]->build().size->maxHeight, 300);
}

TEST(Expansion, MatchParentChildrenOfARowFlexAlongTheRow)
{
    LinearLayoutWidget row(nullptr);
    row.children({SpaceWidget(View::WRAP_CONTENT, nullptr).layout_width(MATCH),
                  SpaceWidget(MATCH, nullptr), SpaceWidget(MATCH, nullptr).layout_width(MATCH),
                  SpaceWidget(20, nullptr)});
    row.prepare();
    const auto &kids = *row.childTwins();
    const auto plan = [&](size_t i) { return kids[i]->build(); };
    EXPECT_EQ(plan(0).expansion, ChainPlan::Expansion::Row);
    EXPECT_TRUE(plan(0).outerFlex);
    EXPECT_EQ(plan(1).expansion, ChainPlan::Expansion::Column);
    EXPECT_FALSE(plan(1).outerFlex) << "filling the height of a row takes no share of its width";
    EXPECT_EQ(plan(2).expansion, ChainPlan::Expansion::ColumnRow);
    EXPECT_EQ(plan(3).expansion, ChainPlan::Expansion::None);
}

TEST(Guards, ListRowWithAnUnboundedHeightBecomes150HighAndPink)
{
    ConsoleCapture console;
    LinearLayout model;
    LinearLayoutWidget row(nullptr);
    row.linearLayout(model).infiniteHeightIsNotAllowed(true).layout_width(MATCH).children(
        {TextViewWidget(nullptr).layout_height(MATCH)});
    row.prepare();
    EXPECT_EQ(row.getHeightConstraint(), 150);
    EXPECT_EQ(model.layout_height, 150);
    EXPECT_EQ(row.attributes().backgroundColor, ViewWidget::layoutFaultColor);
    EXPECT_FALSE(row.flags.needHeight);
    EXPECT_EQ(console.linesWith(QStringLiteral("infiniteHeightIsNotAllowed")).size(), 1);
    EXPECT_TRUE(console.lines().front().endsWith(QStringLiteral("id:?")));
}

TEST(Guards, ScrollViewRepairsAFullHeightChildOnceThroughItsModel)
{
    ConsoleCapture console;
    TextView text;
    text.layout_height = MATCH;
    ScrollViewA scroll;
    scroll.children.add(std::shared_ptr<View>(&text, [](View *) {}));

    for (int build = 0; build < 2; ++build) {
        Twin twin = scroll.buildCustomWidget(nullptr);
        twin->prepare();
        const ViewWidget &child = *(*twin->childTwins())[0];
        EXPECT_EQ(child.getHeightConstraint(), 150) << build;
        EXPECT_TRUE(child.flags.parentIsScrollView);
        const bool pink = child.attributes().backgroundColor == ViewWidget::layoutFaultColor;
        EXPECT_EQ(pink, build == 0) << build;
        EXPECT_EQ(twin->getHeightConstraint(), MATCH) << "a scroll view takes the height it is offered";
    }
    EXPECT_EQ(console.linesWith(QStringLiteral("parentIsScrollView")).size(), 1);
    EXPECT_EQ(text.layout_height, 150);
}

TEST(Guards, ScrollViewKeepsAFixedHeightAndWidth)
{
    ScrollViewWidget twin({TextViewWidget(nullptr).layout_width(MATCH)});
    twin.layout_height(300).layout_width(250).prepare();
    EXPECT_EQ(twin.getHeightConstraint(), 300);
    EXPECT_EQ(twin.getWidthConstraint(), 250);
    ScrollViewWidget free({TextViewWidget(nullptr).layout_width(MATCH)});
    free.prepare();
    EXPECT_TRUE(free.flags.needWidth);
}

struct PositionCase {
    const char *name;
    const char *layoutGravity;
    int64_t width;
    std::optional<ChainPlan::Position> expected;
};

class PositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionTest, LayoutGravityPlacesTheChildInTheFrame)
{
    const auto &c = GetParam();
    TextViewWidget child(nullptr);
    child.layout_width(c.width);
    if (c.layoutGravity)
        child.layout_gravity(QString::fromLatin1(c.layoutGravity));
    FrameLayoutWidget frame(nullptr);
    frame.children({child});
    frame.prepare();
    const ChainPlan plan = (*frame.childTwins())[0]->build();
    EXPECT_EQ(plan.position, c.expected);
    EXPECT_EQ(plan.expansion, ChainPlan::Expansion::None);
    EXPECT_EQ(frame.flags.needWidth, c.layoutGravity != nullptr || c.width == MATCH);
}

using P = ChainPlan::Position;
INSTANTIATE_TEST_SUITE_P(
    Words, PositionTest,
    ::testing::Values(PositionCase{"no gravity stays unplaced", nullptr, View::WRAP_CONTENT, std::nullopt},
                      PositionCase{"center centres both ways", "center", View::WRAP_CONTENT,
                                   P{0, 0, 0, 0, true, true}},
                      PositionCase{"top centres horizontally", "top", View::WRAP_CONTENT,
                                   P{0, std::nullopt, 0, 0, true, false}},
                      PositionCase{"bottom right is the corner", "bottom|right", View::WRAP_CONTENT,
                                   P{std::nullopt, 0, std::nullopt, 0, false, false}},
                      PositionCase{"center with center_horizontal centres vertically only",
                                   "center|center_horizontal", View::WRAP_CONTENT,
                                   P{0, 0, std::nullopt, std::nullopt, false, true}},
                      PositionCase{"full width without gravity spans the width", nullptr, MATCH,
                                   P{std::nullopt, std::nullopt, 0, 0, false, false}}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
