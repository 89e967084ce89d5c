// Grids of tiles and tables: tile sizes, lazy tiles, scroll listeners and filler cells.

#include "PageFixture.h"
#include "UserInput.h"
#include "uiutilandroid/GridViewA.h"
#include "uiutilandroid/GridViewWidget.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TableLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyException.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

struct TileCase {
    const char *testName;
    int screenExtent;
    int64_t columnCount;
    double width;
    int columns;
    double tileWidth, tileHeight;
};

class TileGrid : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileGrid, ColumnsAndTileSize)
{
    const TileCase &c = GetParam();
    const auto grid = GridViewWidget::tileGrid(c.screenExtent, c.columnCount, c.width);
    EXPECT_EQ(grid.columns, c.columns);
    EXPECT_NEAR(grid.tileWidth, c.tileWidth, 0.05);
    EXPECT_NEAR(grid.tileHeight, c.tileHeight, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TileGrid,
    ::testing::Values(TileCase{"portraitFullWidth", 800, 4, 800, 4, 200, 133.3},
                      TileCase{"portraitNarrowerArea", 800, 4, 780, 4, 195, 130},
                      TileCase{"landscapeShortSide", 600, 6, 1000, 10, 100, 66.7},
                      TileCase{"remainderDropped", 810, 4, 810, 5, 162, 108},
                      TileCase{"areaNarrowerThanATile", 800, 4, 120, 1, 120, 80}),
    [](const auto &info) { return std::string(info.param.testName); });

TEST(GridView, AColumnCountBelowOneIsAClearError)
{
    EXPECT_THROW(GridViewWidget::tileGrid(800, 0, 800), MyRangeError);
    GridViewA grid;
    EXPECT_THROW(GridViewWidget(grid, nullptr).build(), MyStateError) << "no adapter";
    struct None : ListViewAdapter {
        int64_t getCount() const override { return 0; }
        Twin getView(int64_t, WidgetState *) override { return {}; }
    };
    grid.adapter = std::make_shared<None>();
    try {
        GridViewWidget(grid, nullptr).build();
        FAIL() << "a grid with columnCount 0 was built";
    } catch (const MyRangeError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("columnCount")));
    }
}

class Tiles : public ListViewAdapter {
public:
    int64_t getCount() const override { return 400; }
    Twin getView(int64_t position, WidgetState *state) override
    {
        ++calls;
        return TextViewWidget(state).text(QString::number(position));
    }
    int calls = 0;
};

struct GridPage {
    GridViewA grid;
    std::shared_ptr<Tiles> tiles = std::make_shared<Tiles>();
    int scrolled = 0;
    GridPage()
    {
        grid.adapter = tiles;
        grid.columnCount = 4;
    }
    // A page registers its listener at every load.
    void load() { grid.setOnScrollListener([this] { ++scrolled; }); }
    Twin build(WidgetState &s) { return GridViewWidget(grid, &s); }
    LazyRowArea *area(PageFixture &page) { return qobject_cast<LazyRowArea *>(page.root()->elementWidget()); }
};

TEST(GridView, FourColumnsOf200By133OnAnArea800Wide)
{
    GridPage model;
    EXPECT_THROW(model.grid.getScrollY(), MyStateError) << "not shown yet";
    PageFixture page([&model](WidgetState &s) { return model.build(s); }, QSize(800, 1000));
    LazyRowArea *area = model.area(page);
    page.host->resize(800 + area->width() - area->viewport()->width(), 1000);  // the scroll bar's room
    page.settle();
    ASSERT_EQ(area->viewport()->width(), 800);
    TwinFrame *row = area->rowFrame(0);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->childFrames().size(), 4u);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(row->childFrames()[size_t(c)]->geometry(), QRect(200 * c, 0, 200, 133));
    EXPECT_EQ(area->rowCount(), 100);
    // 1000 high and half a screen below: 12 rows of 4; a new tile size only moves the tiles.
    EXPECT_EQ(area->rowsInView(), 12u);
    EXPECT_LE(model.tiles->calls, 4 * 13);
}

TEST(GridView, AListenerRegisteredAtEveryLoadRunsOncePerScrollAndTheEndIsTheMaximum)
{
    GridPage model;
    model.load();
    model.load();
    PageFixture page([&model](WidgetState &s) { return model.build(s); }, QSize(800, 600));
    LazyRowArea *area = model.area(page);
    UserInput::scroll(area, 1);  // over the tiles, which pass it on to the list
    EXPECT_EQ(model.scrolled, 1);
    EXPECT_EQ(model.grid.getScrollY(), area->verticalScrollBar()->value());

    area->setFocus();
    UserInput::key(page, area, Qt::Key_End);
    EXPECT_GT(model.grid.getScrollMaxPosition(), 0);
    EXPECT_EQ(model.grid.getScrollY(), model.grid.getScrollMaxPosition());
    EXPECT_EQ(model.scrolled, 2);
}

struct TableCase {
    const char *testName;
    std::vector<int> cells;
    int columns;
    std::vector<int> cellsAfter;
};

class Table : public ::testing::TestWithParam<TableCase> {};

TEST_P(Table, ShortRowsGetFillerCellsOnce)
{
    const TableCase &c = GetParam();
    TableLayoutWidget::Rows rows;
    for (const int n : c.cells)
        rows.emplace_back(size_t(n), Twin(SpaceWidget(20, nullptr)));
    for (int build = 0; build < 2; ++build) {
        EXPECT_EQ(TableLayoutWidget(rows, nullptr).columnCount(), c.columns);
        std::vector<int> after;
        for (const auto &row : rows)
            after.push_back(int(row.size()));
        EXPECT_EQ(after, c.cellsAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Table,
                         ::testing::Values(TableCase{"twoThenOne", {2, 1}, 2, {2, 2}},
                                           TableCase{"oneThreeThree", {1, 3, 3}, 3, {3, 3, 3}},
                                           TableCase{"onlyTheFirstTwoRowsCount", {1, 1, 2}, 1, {1, 1, 2}},
                                           TableCase{"noRows", {}, 0, {}}),
                         [](const auto &info) { return std::string(info.param.testName); });

TEST(Table, ColumnsShareTheWidthAndCellsSitAtTheTopOfTheirRow)
{
    TableLayoutWidget::Rows rows;
    PageFixture page(
        [&rows](WidgetState &s) {
            rows = {{SpaceWidget(20, &s).layout_width(30), SpaceWidget(50, &s).layout_width(150)},
                    {TextViewWidget(&s).text(QStringLiteral("only cell"))}};
            return LinearLayoutWidget(&s).isColumn(true).layout_width(View::MATCH_PARENT).children(
                {TableLayoutWidget(rows, &s)});
        },
        QSize(400, 300));
    TwinFrame *table = page.child(0);
    ASSERT_EQ(table->childFrames().size(), 4u);
    EXPECT_EQ(table->width(), 400);
    EXPECT_EQ(table->childFrames()[0]->geometry(), QRect(0, 0, 30, 20));
    EXPECT_EQ(table->childFrames()[1]->geometry(), QRect(200, 0, 150, 50)) << "equal columns, whatever the cells' widths";
    EXPECT_EQ(table->childFrames()[2]->y(), 50) << "the first row is as high as its highest cell";
    EXPECT_EQ(table->childFrames()[3]->x(), 200) << "the filler cell takes the second column";
}

} // namespace
