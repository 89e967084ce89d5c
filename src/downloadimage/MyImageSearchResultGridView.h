#pragma once

#include "uiutilandroid/GridViewA.h"

// The grid of preview pictures. Its cells have a size of their own, from the screen's sides (see
// MyImageSearchItemLayout::cellSize): two columns upright, three across, which share the grid's
// width. columnCount, 4 in portrait and 6 in landscape, follows the orientation too.
class MyImageSearchResultGridView : public GridViewA {
public:
    void myInitColumns(bool portrait) { columnCount = portrait ? 4 : 6; }

    TileGrid tiles(const QWidget *context, double availableWidth) const override;
    // The columns of cells of width cellWidth on a screen screenWidth wide (at least 1).
    static int cellColumns(int screenWidth, int cellWidth);
};
