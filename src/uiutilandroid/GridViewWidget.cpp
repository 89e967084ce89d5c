#include "uiutilandroid/GridViewWidget.h"

#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/ListViewWidget.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyException.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double tileAspect = 1.5;  // 3 wide to 2 high

} // namespace

GridViewWidget::GridViewWidget(GridViewA &model, WidgetState *state) : ViewWidget(state, &model), m_gridView(model)
{
    attributes().id = QStringLiteral("imageSearchGridView");
    attributes().layout_width = View::MATCH_PARENT;
    attributes().layout_marginLeft = 0;
    attributes().layout_marginRight = 0;
}

GridViewWidget::TileGrid GridViewWidget::tileGrid(int screenExtent, int64_t columnCount, double availableWidth)
{
    if (columnCount < 1)
        throw MyRangeError(QStringLiteral("GridViewA: columnCount must be at least 1, not %1").arg(columnCount));
    const auto largest = double(std::max<int64_t>(screenExtent / columnCount, 1));
    TileGrid grid;
    grid.columns = std::max(1, int(std::ceil(availableWidth / largest)));
    grid.tileWidth = std::max(availableWidth, 0.0) / grid.columns;
    grid.tileHeight = grid.tileWidth / tileAspect;
    return grid;
}

void GridViewWidget::construct()
{
    ViewWidget::construct();
    ListViewWidget::takeOfferedHeight(*this);
}

ChainPlan GridViewWidget::build() const
{
    if (!m_gridView.adapter)
        throw MyStateError(QStringLiteral("GridViewA: a grid without adapter cannot be built"));
    tileGrid(1, m_gridView.columnCount, 1);  // a bad column count fails the build, before any tile
    return build_all({.withClickLayer = false});
}

void GridViewWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    auto *area = frame.element<LazyRowArea>();
    const auto adapter = m_gridView.adapter;
    const auto gridOf = [area, &model = m_gridView](int width) {
        const TileGrid tiles = model.tiles(area, width);
        return LazyRowArea::Grid{tiles.columns, QSizeF(tiles.tileWidth, tiles.tileHeight)};
    };
    area->setContent(adapter->getCount(), [adapter, state = state()](int64_t i) { return adapter->getView(i, state); },
                     gridOf);
    m_gridView.scrollController->attach(area);
}
