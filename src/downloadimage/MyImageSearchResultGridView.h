#pragma once

#include "uiutilandroid/GridViewA.h"

// The grid of preview pictures: 4 columns in portrait, 6 in landscape.
class MyImageSearchResultGridView : public GridViewA {
public:
    void myInitColumns(bool portrait) { columnCount = portrait ? 4 : 6; }
};
