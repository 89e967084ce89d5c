#include "downloadimage/MyImageSearchItemLayout.h"

#include "downloadimage/MyImageSearchDataStore.h"
#include "downloadimage/MyImageSearchDownload.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/GridViewWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "util/MyUtil.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int padding = 2;

} // namespace

MyImageSearchItemLayout::MyImageSearchItemLayout(WidgetState *state, MyImageSearchSubPanel &search)
    : m_state(state), m_search(search)
{
    imageSearchItemImageButton.id = u"imageSearchItemImageButton"_s;
}

void MyImageSearchItemLayout::myValueInit(const MyImageSearchDataStore &table, int64_t row)
{
    // A picture is drawn at a fixed size: the grid's tile, less the cell's padding.
    const QWidget *context = m_search.contextWidget();
    const int width = SpecUtil::getScreenWidthInPx(context);
    const int extent = SpecUtil::isPortraitScreenOrientation(context) ? width : SpecUtil::getScreenHeightInPx(context);
    const auto tile = GridViewWidget::tileGrid(extent, m_search.imageSearchGridView.columnCount, width);
    SpecUtil::setLayoutWidthHeight(imageSearchItemImageButton, std::max(1, int(tile.tileWidth) - 2 * padding),
                                   std::max(1, int(tile.tileHeight) - 2 * padding));
    MyImageSearchDownload::downloadAndFillImage(&imageSearchItemImageButton,
                                                table.getStringValueAt2(row, MyImageSearchDataStore::PREVIEW_URL)
                                                    .value_or(QString()),
                                                SpecUtil::getEmptyIcon(), m_state);
    imageSearchItemImageButton.setOnClickListener(
        [&search = m_search, row] { MyUtil::runReportingErrors([&search, row] { search.operation_SELECT_ITEM(row); }); });
}

Twin MyImageSearchItemLayout::build()
{
    return LinearLayoutWidget(m_state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .padding(padding)
        .children({ImageViewWidget(m_state)
                       .imageView(imageSearchItemImageButton)
                       .layout_gravity(u"center"_s)});
}
