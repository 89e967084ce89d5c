#include "downloadimage/MyImageSearchResultGridView.h"

#include "downloadimage/MyImageSearchItemLayout.h"
#include "prgutil/SpecUtil.h"

#include <algorithm>

int MyImageSearchResultGridView::cellColumns(int screenWidth, int cellWidth)
{
    return std::max(1, screenWidth / std::max(cellWidth, 1));
}

MyImageSearchResultGridView::TileGrid MyImageSearchResultGridView::tiles(const QWidget *context, double availableWidth) const
{
    const QSize cell = MyImageSearchItemLayout::cellSize(context);
    TileGrid grid;
    grid.columns = cellColumns(SpecUtil::getScreenWidthInPx(context), cell.width());
    grid.tileWidth = std::max(availableWidth, 0.0) / grid.columns;
    grid.tileHeight = grid.tileWidth / 1.5;
    return grid;
}
