#include "downloadimage/MyImageSearchItemLayout.h"

#include "downloadimage/MyImageSearchDataStore.h"
#include "downloadimage/MyImageSearchDownload.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "util/MyUtil.h"

#include <QApplication>
#include <QStyle>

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

QSize MyImageSearchItemLayout::cellSize(bool portrait, int shortSide, int longSide)
{
    const int width = portrait ? shortSide / 2 : longSide / 3;
    return {width, int(width / 1.5)};
}

QSize MyImageSearchItemLayout::cellSize(const QWidget *context)
{
    return cellSize(SpecUtil::isPortraitScreenOrientation(context), SpecUtil::getScreenWidthInPxMin(context),
                    SpecUtil::getScreenHeightInPxMax(context));
}

void MyImageSearchItemLayout::myValueInit(const MyImageSearchDataStore &table, int64_t row)
{
    // A picture is drawn at a fixed size, so it must fit the narrowest tile the grid can give:
    // its share of the window's width once the scroll bar has taken its own.
    const QWidget *context = m_search.contextWidget();
    const QSize cell = cellSize(context);
    const int screenWidth = SpecUtil::getScreenWidthInPx(context);
    const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int narrowest = (screenWidth - scrollBar) / MyImageSearchResultGridView::cellColumns(screenWidth, cell.width());
    const int width = std::max(1, std::min(cell.width(), narrowest) - 2 * padding);
    SpecUtil::setLayoutWidthHeight(imageSearchItemImageButton, width, std::max(1, int(width / 1.5)));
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
                       .fit(ImageViewWidget::Fit::Contain)
                       .layout_gravity(u"center"_s)});
}
