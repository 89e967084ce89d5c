// Two-level lists: the group table, toggling groups by tap, and groups made only in view.

#include "PageFixture.h"
#include "UserInput.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "support/ConsoleCapture.h"
#include "support/LiveCount.h"
#include "support/ResidentFrames.h"
#include "support/SpinUntil.h"
#include "uiutilandroid/CheckBox.h"
#include "uiutilandroid/CheckBoxWidget.h"
#include "uiutilandroid/ChoiceRow.h"
#include "uiutilandroid/ExpandableRows.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/MyExpandableListView.h"
#include "uiutilandroid/MyExpandableListViewWidget.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyException.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(ExpandableData, ChildTitlesFallBackToTheObjectAndIndexesOutsideAreHarmless)
{
    MyExpandableListAdapter adapter;
    EXPECT_EQ(adapter.addGroup(QStringLiteral("Fruit"), QStringLiteral("folder-1")), 0);
    EXPECT_EQ(adapter.addGroup(QStringLiteral("Tools")), 1);
    EXPECT_EQ(adapter.addChild(0, std::nullopt, 17, {}), 0);
    EXPECT_EQ(adapter.addChild(0, std::nullopt, {}, {}), 1);
    EXPECT_EQ(adapter.addChild(0, QStringLiteral("apple"), 3, {}), 2);
    EXPECT_EQ(adapter.getChildTitle(0, 0), QStringLiteral("17"));
    EXPECT_EQ(adapter.getChildTitle(0, 1), QString());
    EXPECT_EQ(adapter.getChildTitle(0, 2), QStringLiteral("apple"));
    EXPECT_FALSE(adapter.getChildSubTitle(0, 2));
    EXPECT_EQ(adapter.getChildObj(0, 2), Value(3));
    EXPECT_EQ(adapter.groupDS->getGroupSource(0), Value(QStringLiteral("folder-1")));
    EXPECT_TRUE(adapter.groupDS->getGroupSource(1).isNull());

    EXPECT_EQ(adapter.getChildrenCount(0), 3);
    EXPECT_EQ(adapter.getChildrenCount(-1), 0);
    EXPECT_EQ(adapter.getChildrenCount(5), 0);
    EXPECT_FALSE(adapter.isGroupExpanded(0)) << "never opened";
    EXPECT_FALSE(adapter.isGroupExpanded(5));
    EXPECT_THROW(adapter.setGroupExpanded(5, true), MyException);

    adapter.setGroupExpanded(1, true);
    adapter.removeAll();
    adapter.addGroup(QStringLiteral("Again"));
    EXPECT_FALSE(adapter.isGroupExpanded(0)) << "filled again, every group starts closed";
    EXPECT_EQ(adapter.getChildrenCount(0), 0);
}

// Groups open with 2 children, closed with 3, open and empty, open with 1, in the rows they show.
TEST(ExpandableData, TheRowsShownAreEachHeaderFollowedByTheChildrenOfOpenGroups)
{
    MyExpandableListAdapter adapter;
    const struct {
        int children;
        bool open;
    } groups[] = {{2, true}, {3, false}, {0, true}, {1, true}};
    for (const auto &group : groups) {
        const int64_t g = adapter.addGroup(QStringLiteral("Group"));
        for (int c = 0; c < group.children; ++c)
            adapter.addChild(g, QStringLiteral("Child"), c, {});
        adapter.setGroupExpanded(g, group.open);
    }
    const std::vector<std::pair<int64_t, int64_t>> expected{{0, -1}, {0, 0}, {0, 1}, {1, -1}, {2, -1}, {3, -1}, {3, 0}};
    const ExpandableRows rows(adapter);
    ASSERT_EQ(rows.count(), int64_t(expected.size()));
    for (size_t r = 0; r < expected.size(); ++r)
        EXPECT_EQ(rows.at(int64_t(r)), expected[r]) << "row " << r;

    EXPECT_EQ(ExpandableRows(MyExpandableListAdapter()).count(), 0) << "no groups, no rows";
}

// Groups of children that count how often the list asks for them.
class CountingAdapter : public MyExpandableListAdapter {
public:
    CountingAdapter(int groups, int children)
    {
        for (int g = 0; g < groups; ++g) {
            addGroup(QStringLiteral("Group %1").arg(g));
            for (int c = 0; c < children; ++c)
                addChild(g, QStringLiteral("Child %1.%2").arg(g).arg(c), c, {});
        }
    }
    Twin getChildView(int64_t group, int64_t child, WidgetState *state) override
    {
        ++childViews;
        return MyExpandableListAdapter::getChildView(group, child, state);
    }
    Twin getGroupView(int64_t group, WidgetState *state) override
    {
        ++groupViews;
        return MyExpandableListAdapter::getGroupView(group, state);
    }
    int childViews = 0;
    int groupViews = 0;
};

struct ExpandablePage {
    MyExpandableListView list;
    std::shared_ptr<CountingAdapter> adapter;
    std::vector<int64_t> expanded;
    ExpandablePage(int groups, int children) : ExpandablePage(std::make_shared<CountingAdapter>(groups, children)) {}
    explicit ExpandablePage(std::shared_ptr<CountingAdapter> made) : adapter(std::move(made))
    {
        list.setAdapter(adapter);
    }
    Twin build(WidgetState &s) { return MyExpandableListViewWidget(list, &s).layout_width(View::MATCH_PARENT); }
    LazyRowArea *area(PageFixture &page) { return qobject_cast<LazyRowArea *>(page.root()->elementWidget()); }
    // The list's row of the group's header: headers and the children of open groups are rows.
    int64_t headerRow(int64_t g) const
    {
        int64_t row = 0;
        for (int64_t before = 0; before < g; ++before)
            row += 1 + (adapter->isGroupExpanded(before) ? adapter->getChildrenCount(before) : 0);
        return row;
    }
    TwinFrame *header(PageFixture &page, int64_t g) { return area(page)->rowFrame(headerRow(g)); }
    // 1 for the header, 2 with the group's children shown below it.
    size_t partsShown(PageFixture &page, int64_t g)
    {
        const TwinFrame *next = area(page)->rowFrame(headerRow(g) + 1);
        if (!next)
            return 1;
        const QLabel *text = firstText(next);
        return text && text->text().startsWith(QStringLiteral("Child %1.").arg(g)) ? 2 : 1;
    }
    // The first text of a row: a default header is its text, a default child a column of two.
    static const QLabel *firstText(const TwinFrame *row)
    {
        const TwinFrame *part = row->childFrames().empty() ? row : row->childFrames().front();
        return qobject_cast<const QLabel *>(part->elementWidget());
    }
};

TEST(ExpandableList, OpeningAGroupStoresItsFlagAndCallsTheListenerOnceInOneRebuild)
{
    ExpandablePage model(3, 4);
    model.list.setOnGroupExpandListener([&model](int64_t g) { model.expanded.push_back(g); });
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    EXPECT_EQ(model.adapter->childViews, 0) << "children of closed groups are not made";
    EXPECT_EQ(model.partsShown(page, 1), 1u) << "closed: the header alone";

    const int builds = page.host->buildCount();
    UserInput::tap(page, model.header(page, 1));
    EXPECT_TRUE(model.list.isGroupExpanded(1));
    EXPECT_EQ(model.expanded, std::vector<int64_t>{1});
    EXPECT_EQ(page.host->buildCount(), builds + 1);
    EXPECT_EQ(model.partsShown(page, 1), 2u);
    EXPECT_GT(model.area(page)->rowFrame(model.headerRow(2))->y(),
              model.area(page)->rowFrame(model.headerRow(1) + 4)->geometry().bottom())
        << "the next group moved below the opened children";

    // No collapse listener: the flag is stored and the rows are laid out again without a rebuild.
    UserInput::tap(page, model.header(page, 1));
    EXPECT_FALSE(model.list.isGroupExpanded(1));
    EXPECT_EQ(page.host->buildCount(), builds + 1);
    EXPECT_EQ(model.partsShown(page, 1), 1u);
    EXPECT_EQ(model.expanded.size(), 1u);
}

TEST(ExpandableList, EveryBuildShowsTheGroupsAsTheirFlagsSay)
{
    ExpandablePage model(3, 2);
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    for (int64_t g = 0; g < 3; ++g)
        EXPECT_EQ(model.partsShown(page, g), 1u);
    model.list.expandAllGroups();
    page.host->rebuild();
    page.settle();
    for (int64_t g = 0; g < 3; ++g)
        EXPECT_EQ(model.partsShown(page, g), 2u);
    const QLabel *title = ExpandablePage::firstText(model.header(page, 0));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("Group 0"));
}

// The ink of the arrow drawn over a header's right end, as the window shows it: the pixels far
// darker than the light page, whether the pointer rests on the header or not.
std::vector<QPoint> arrowOf(LazyRowArea *area, const TwinFrame *header)
{
    const QRect end(header->width() - 40, 0, 40, header->height());
    const QImage shown = area->grab(end.translated(header->pos() + area->viewport()->pos())).toImage();
    std::vector<QPoint> ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (QColor(shown.pixel(x, y)).lightness() < 128)
                ink.emplace_back(x, y);
    return ink;
}

TEST(ExpandableList, TheArrowOverAHeaderTurnsAsItsGroupOpensAndCloses)
{
    ExpandablePage model(3, 2);
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    LazyRowArea *area = model.area(page);
    const auto closed = arrowOf(area, model.header(page, 1));
    const auto other = arrowOf(area, model.header(page, 0));
    EXPECT_GT(closed.size(), 10u) << "an arrow is drawn";

    UserInput::tap(page, model.header(page, 1));
    ASSERT_TRUE(spinUntil([&] { return model.partsShown(page, 1) == 2; }));
    EXPECT_NE(arrowOf(area, model.header(page, 1)), closed);
    EXPECT_EQ(arrowOf(area, model.header(page, 0)), other) << "the others stay as they were";

    UserInput::tap(page, model.header(page, 1));
    ASSERT_TRUE(spinUntil([&] { return model.partsShown(page, 1) == 1; }));
    EXPECT_EQ(arrowOf(area, model.header(page, 1)), closed);
}

// Headers of three kinds: the default text; a text on a band as wide as the text; a text with a
// tap of its own.
class HeaderKindsAdapter : public CountingAdapter {
public:
    HeaderKindsAdapter() : CountingAdapter(3, 2)
    {
        tapped.setText(QStringLiteral("Group 2"));
        tapped.onClickListener = [this] { ++ownTaps; };
    }
    Twin getGroupView(int64_t group, WidgetState *state) override
    {
        if (group == 0)
            return CountingAdapter::getGroupView(group, state);
        if (group == 1)
            return TextViewWidget(state).text(QStringLiteral("Group 1")).backgroundColor(0xFFFFE0B0);
        return TextViewWidget(state).textView(tapped);
    }
    TextView tapped;
    int ownTaps = 0;
};

TEST(ExpandableList, ATapAnywhereOnAHeaderTogglesItsGroupUnlessThePartTappedTakesItItself)
{
    const struct {
        int64_t group;
        bool onText;  // else on the room above the text, at the row's right
        bool opens;
        int ownTaps;
    } cases[] = {{0, true, true, 0},  {0, false, true, 0}, {1, true, true, 0},
                 {1, false, true, 0}, {2, true, false, 1}, {2, false, true, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << (c.onText ? " on the text" : " above it"));
        auto adapter = std::make_shared<HeaderKindsAdapter>();
        ExpandablePage model(adapter);
        PageFixture page([&model](WidgetState &s) { return model.build(s); });
        TwinFrame *header = model.header(page, c.group);
        UserInput::tapAt(page, header, c.onText ? QPoint(8, header->height() / 2) : QPoint(header->width() - 60, 2));
        EXPECT_EQ(model.list.isGroupExpanded(c.group), c.opens);
        EXPECT_EQ(model.partsShown(page, c.group), c.opens ? 2u : 1u);
        EXPECT_EQ(adapter->ownTaps, c.ownTaps);
    }
}

TEST(ExpandableList, ThePointerOnAHeaderShadesItsWholeRowAndAPressInksIt)
{
    ExpandablePage model(3, 2);
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    LazyRowArea *area = model.area(page);
    // The lightness of the room above a header's text, as the window shows it.
    const auto above = [&](int64_t g) {
        const TwinFrame *header = model.header(page, g);
        const QImage shown = area->viewport()->grab(QRect(header->x() + header->width() / 2, header->y() + 2, 1, 1)).toImage();
        return QColor(shown.pixel(0, 0)).lightness();
    };
    const QPoint belowTheRows(10, area->viewport()->height() - 10);
    UserInput::moveTo(area->viewport(), belowTheRows);
    const int plain = above(1);
    EXPECT_EQ(above(0), plain);

    UserInput::moveTo(model.header(page, 1), QPoint(8, model.header(page, 1)->height() / 2));
    const int shaded = above(1);
    EXPECT_LT(shaded, plain);
    EXPECT_EQ(above(0), plain);

    UserInput::pressAt(model.header(page, 1), QPoint(8, model.header(page, 1)->height() / 2));
    const int inked = above(1);
    EXPECT_LT(inked, shaded) << "the ink of the press over the shade";
    UserInput::releaseAt(model.header(page, 1), QPoint(8, model.header(page, 1)->height() / 2));
    EXPECT_GT(above(1), inked) << "the ink goes with the release";

    UserInput::moveTo(model.header(page, 0), QPoint(8, 4));
    EXPECT_EQ(above(0), shaded);
    EXPECT_EQ(above(1), plain);
    UserInput::moveTo(area->viewport(), belowTheRows);
    EXPECT_EQ(above(0), plain);
}

TEST(ExpandableList, DefaultRowsShowTheirTextsAtTheIconTextSize)
{
    AppUtil::getSysDataDb().setDbParameter(QStringLiteral("ICONSIZE"), QStringLiteral("+5"));
    ExpandablePage model(1, 1);
    model.list.expandAllGroups();
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    const TwinFrame *child = model.area(page)->rowFrame(1);
    QList<const QWidget *> texts{ExpandablePage::firstText(model.header(page, 0))};
    for (const TwinFrame *line : child->childFrames())
        texts.append(line->elementWidget());
    ASSERT_EQ(texts.size(), 3);
    for (const QWidget *text : texts)
        EXPECT_EQ(text->font().pixelSize(), 20);
}

TEST(ExpandableList, ManyGroupsOpenMakingOnlyTheGroupsInView)
{
    ExpandablePage model(100, 100);
    PageFixture page([&model](WidgetState &s) { return model.build(s); }, QSize(400, 300));
    EXPECT_LT(model.adapter->groupViews, 20);
    EXPECT_EQ(model.adapter->childViews, 0);
}

TEST(ExpandableList, AnOpenGroupMakesOnlyTheChildrenInView)
{
    ExpandablePage model(3, 1000);
    model.list.expandAllGroups();
    PageFixture page([&model](WidgetState &s) { return model.build(s); }, QSize(400, 300));
    EXPECT_LT(model.adapter->childViews, 40);
    EXPECT_EQ(model.area(page)->rowCount(), 3003);
}

// Children of one tick box each. The models of every row are made anew whenever the list shows
// the row, a child's box reports its changes to the test's own table of states, from which a child
// made again starts; the adapter counts the row models alive.
class TickAdapter : public CountingAdapter {
public:
    struct Child {
        explicit Child(std::shared_ptr<int> tally) : counted(std::move(tally)) {}
        LiveCount counted;
        CheckBox box;
    };

    TickAdapter(int groups, int children) : CountingAdapter(groups, children), ticked(size_t(groups * children)) {}
    Twin getChildView(int64_t group, int64_t child, WidgetState *state) override
    {
        ++childViews;
        auto row = std::make_shared<Child>(liveRows);
        const size_t at = place(group, child);
        row->box.checked = ticked[at];
        row->box.setOnCheckedChangeListener([this, at, box = &row->box] { ticked[at] = box->isChecked(); });
        Twin shown = CheckBoxWidget(row->box, state).text(getChildTitle(group, child));
        shown->keptObjects = std::move(row);
        return shown;
    }
    Twin getGroupView(int64_t group, WidgetState *state) override
    {
        Twin shown = CountingAdapter::getGroupView(group, state);
        shown->keptObjects = std::make_shared<LiveCount>(liveRows);
        return shown;
    }
    size_t place(int64_t group, int64_t child) const { return size_t(group * getChildrenCount(group) + child); }
    std::vector<bool> ticked;
    std::shared_ptr<int> liveRows = std::make_shared<int>(0);
};

TEST(ExpandableList, AHundredOpenGroupsOfAHundredScrollWithAboutAScreenOfFramesAndKeepTheirStates)
{
    MyExpandableListView list;
    const auto adapter = std::make_shared<TickAdapter>(100, 100);
    list.setAdapter(adapter);
    list.expandAllGroups();
    PageFixture page([&list](WidgetState &s) { return MyExpandableListViewWidget(list, &s).layout_width(View::MATCH_PARENT); },
                     QSize(400, 300));
    auto *area = qobject_cast<LazyRowArea *>(page.root()->elementWidget());
    const auto boxOf = [area](int64_t row) {
        return qobject_cast<ChoiceRow *>(area->rowFrame(row)->elementWidget());
    };
    ASSERT_EQ(area->rowCount(), 100 * 101);
    EXPECT_LT(adapter->groupViews + adapter->childViews, 40) << "opening makes only the rows in view";
    const int opened = residentRowFrames(area);
    EXPECT_LT(opened, 40);

    const int &liveRows = *adapter->liveRows;
    UserInput::tap(page, boxOf(2));  // group 0, child 1
    ASSERT_TRUE(adapter->ticked[adapter->place(0, 1)]);

    QScrollBar *bar = area->verticalScrollBar();
    int most = 0;
    int mostUnheld = 0;  // row models alive beyond the rows held
    UserInput::scroll(area, 10);
    while (bar->value() < bar->maximum()) {
        const int before = bar->value();
        UserInput::key(page, area, Qt::Key_PageDown);
        const int held = residentRowFrames(area);
        most = std::max(most, held);
        mostUnheld = std::max(mostUnheld, liveRows - held);
        ASSERT_GT(bar->value(), before);
    }
    EXPECT_LE(most, 3 * opened) << "a few screens at most, whatever the length of the list";
    EXPECT_LE(mostUnheld, 0) << "the models of rows given back go with their frames";
    const int64_t last = area->rowCount() - 1;
    ASSERT_TRUE(area->rowFrame(last));
    UserInput::tap(page, boxOf(last));
    ASSERT_TRUE(adapter->ticked[adapter->place(99, 99)]);

    UserInput::key(page, area, Qt::Key_Home);
    EXPECT_TRUE(boxOf(2)->content().selected);
    EXPECT_FALSE(boxOf(1)->content().selected);
    UserInput::key(page, area, Qt::Key_End);
    EXPECT_TRUE(boxOf(last)->content().selected);
    EXPECT_FALSE(boxOf(last - 1)->content().selected);
    EXPECT_LE(residentRowFrames(area), 3 * opened);
    EXPECT_LE(liveRows, residentRowFrames(area));
    EXPECT_GE(liveRows, int(area->rowsInView())) << "the rows shown keep their models";
}

TEST(ExpandableList, ScrollQueriesBeforeTheFirstFrameAreZeroWithAConsoleLine)
{
    ConsoleCapture console;
    MyExpandableListView list;
    EXPECT_EQ(list.getScrollY(), 0);
    EXPECT_EQ(list.getScrollMaxPosition(), 0);
    EXPECT_EQ(console.linesWith(QStringLiteral("?? ScrollController not attached to any scroll views.")).size(), 2);
}

TEST(ExpandableList, AGroupWithoutTitleIsAnError)
{
    MyExpandableListAdapter adapter;
    adapter.addGroup(std::nullopt);
    EXPECT_THROW(adapter.getGroupView(0, nullptr), MyStateError);
}

} // namespace
