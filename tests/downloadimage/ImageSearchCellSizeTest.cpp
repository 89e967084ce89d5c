// The picture grid's cells: their size from the window's sides and the tiles that share the grid's
// width among them.

#include "downloadimage/MyImageSearchItemLayout.h"
#include "downloadimage/MyImageSearchResultGridView.h"

#include "support/TestName.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct CellCase {
    const char *name;
    QSize window;
    QSize cell;
    double gridWidth;
    int columns;
    double tileWidth, tileHeight;
};

class ImageSearchCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(ImageSearchCells, TakeTheirSizeFromTheWindowAndShareTheGridsWidth)
{
    const CellCase &c = GetParam();
    QWidget window;
    window.resize(c.window);
    EXPECT_EQ(MyImageSearchItemLayout::cellSize(&window), c.cell);
    MyImageSearchResultGridView grid;
    grid.myInitColumns(c.window.width() <= c.window.height());
    const auto tiles = grid.tiles(&window, c.gridWidth);
    EXPECT_EQ(tiles.columns, c.columns);
    EXPECT_NEAR(tiles.tileWidth, c.tileWidth, 0.05);
    EXPECT_NEAR(tiles.tileHeight, c.tileHeight, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ImageSearchCells,
    ::testing::Values(CellCase{"portrait half the short side", {600, 1000}, {300, 200}, 600, 2, 300, 200},
                      CellCase{"landscape a third of the long side", {1000, 600}, {333, 222}, 1000, 3, 333.33, 222.22},
                      CellCase{"a scroll bar narrows the tiles", {600, 1000}, {300, 200}, 584, 2, 292, 194.67},
                      CellCase{"800x600", {800, 600}, {266, 177}, 784, 3, 261.33, 174.22},
                      CellCase{"full HD", {1920, 1080}, {640, 426}, 1904, 3, 634.67, 423.11},
                      CellCase{"a square window is upright", {700, 700}, {350, 233}, 700, 2, 350, 233.33},
                      CellCase{"whole pixels dropped", {601, 901}, {300, 200}, 601, 2, 300.5, 200.33}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
