#include "downloadimage/MyImageSearchItemLayout.h"

#include "downloadimage/MyImageSearchDataStore.h"
#include "downloadimage/MyImageSearchDownload.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

MyImageSearchItemLayout::MyImageSearchItemLayout(WidgetState *state, MyImageSearchSubPanel &search)
    : m_state(state), m_search(search)
{
    imageSearchItemImageButton.id = u"imageSearchItemImageButton"_s;
}

QSize MyImageSearchItemLayout::pictureSize(bool portrait, int shortSide, int longSide)
{
    const int width = portrait ? shortSide / 2 : longSide / 3;
    return {width, int(width / 1.5)};
}

void MyImageSearchItemLayout::myValueInit(const MyImageSearchDataStore &table, int64_t row)
{
    const QWidget *context = m_search.contextWidget();
    const QSize size = pictureSize(SpecUtil::isPortraitScreenOrientation(context),
                                   SpecUtil::getScreenWidthInPxMin(context), SpecUtil::getScreenHeightInPxMax(context));
    SpecUtil::setLayoutWidthHeight(imageSearchItemImageButton, size.width(), size.height());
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
        .padding(2)
        .children({ImageViewWidget(m_state)
                       .imageView(imageSearchItemImageButton)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)});
}
