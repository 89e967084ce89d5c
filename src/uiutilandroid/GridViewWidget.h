#pragma once

#include "uiutilandroid/GridViewA.h"
#include "uiutilandroid/ViewWidget.h"

#include <cstdint>

// The twin of a grid: full width, the height it is offered, and the tiles its model lays out
// (by default 3 wide to 2 high, no wider than the screen's short side allows for the model's
// column count). It takes no named attributes.
class GridViewWidget : public ViewWidget {
public:
    using TileGrid = GridViewA::TileGrid;

    GridViewWidget(GridViewA &model, WidgetState *state);

    // screenExtent: the screen width in portrait, else its height. The largest tile is
    // screenExtent / columnCount wide (whole pixels); as many equal columns as keep tiles within
    // it fill availableWidth. A columnCount below 1 is a range error.
    static TileGrid tileGrid(int screenExtent, int64_t columnCount, double availableWidth);

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

protected:
    void construct() override;

private:
    GridViewA &m_gridView;
};
