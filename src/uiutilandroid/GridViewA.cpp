#include "uiutilandroid/GridViewA.h"

#include "prgutil/SpecUtil.h"
#include "uiutilandroid/GridViewWidget.h"

GridViewA::GridViewA() : scrollController(std::make_shared<ScrollController>()) {}

GridViewA::TileGrid GridViewA::tiles(const QWidget *context, double availableWidth) const
{
    const int extent = SpecUtil::isPortraitScreenOrientation(context) ? SpecUtil::getScreenWidthInPx(context)
                                                                       : SpecUtil::getScreenHeightInPx(context);
    return GridViewWidget::tileGrid(extent, columnCount, availableWidth);
}
