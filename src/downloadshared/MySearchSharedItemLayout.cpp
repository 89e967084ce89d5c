#include "downloadshared/MySearchSharedItemLayout.h"

#include "downloadimage/MyImageDownload.h"
#include "downloadshared/MySearchSharedSubPanel.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchItemLayout.h"
#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Table = MySearchSharedDataStore;

namespace {

constexpr int64_t markerSize = 15;
constexpr int64_t flagWidth = 27;
constexpr int64_t flagHeight = 18;
constexpr int64_t pictureSize = 70;
constexpr QRgb nameColor = 0xFF202020;
constexpr QRgb detailColor = 0xFF606060;

bool isEnglishHungarian(const std::optional<QString> &lang1, const std::optional<QString> &lang2)
{
    return lang1.value_or(QString()).compare(u"en"_s, Qt::CaseInsensitive) == 0
           && lang2.value_or(QString()).compare(u"hu"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

MySearchSharedItemLayout::MySearchSharedItemLayout(WidgetState *widgetState) : state(widgetState)
{
    ImageSource::registerAssets();
    itemLinearLayout.id = u"searchSharedItemLinearLayout"_s;
    nameTextView.id = u"nameTextView"_s;
    descriptionTextView.id = u"descriptionTextView"_s;
    wordCountTextView.id = u"wordCountTextView"_s;
    imageImageView.image = SpecUtil::getAssetImage(u"icon_downloadshared"_s);
    // Half the marker's side makes it a circle.
    SpecUtil::setViewRoundedCorner(colorImageView, markerSize / 2);
    itemLinearLayout.setOnClickListener([this] {
        MyUtil::runReportingErrors([this] {
            const auto page = MySearchSharedSubPanel::current();
            if (page && rowIndex)
                page->operation_SELECT_ITEM(*rowIndex);
        });
    });
}

void MySearchSharedItemLayout::myValueInit(const MySearchSharedDataStorePtr &table, int64_t row)
{
    if (!table || row < 0 || row >= table->getRowCount()) {
        rowIndex.reset();
        return;
    }
    rowIndex = row;
    colorImageView.backgroundColor = SpecUtil::getColorForIndex(row).rgba();
    nameTextView.setText(table->text(row, Table::NAME).value_or(QString()));
    const auto description = table->text(row, Table::DESCRIPTION);
    descriptionTextView.setText(description.value_or(QString()));
    descriptionTextView.setVisibility(MyUtilString::isEmptyText(description) ? View::GONE : View::VISIBLE);
    wordCountTextView.setText(QString::number(table->getLongValueAt2(row, Table::WORD_COUNT).value_or(0)) + u' '
                              + MyUtil::fordit2(u"_word_s_"_s));
    const auto lang1 = table->text(row, Table::LANG1);
    const auto lang2 = table->text(row, Table::LANG2);
    const int64_t flags = isEnglishHungarian(lang1, lang2) ? View::GONE : View::VISIBLE;
    lang1FlagImageView.setVisibility(flags);
    lang2FlagImageView.setVisibility(flags);
    if (flags == View::VISIBLE) {
        lang1FlagImageView.image = AppUtil::getEnFlagImageResource(lang1);
        lang2FlagImageView.image = AppUtil::getHuFlagImageResource(lang2);
    }
    MyImageDownload::downloadAndFillImage(&imageImageView, table->text(row, Table::IMAGE_URL),
                                          SpecUtil::getAssetImage(u"icon_downloadshared"_s), int(pictureSize),
                                          int(pictureSize), state);
}

Twin MySearchSharedItemLayout::build()
{
    const auto flag = [this](ImageView &model) {
        return ImageViewWidget(state).imageView(model).layout_width(flagWidth).layout_height(flagHeight).layout_marginLeft(6);
    };
    const Twin texts =
        LinearLayoutWidget(state)
            .isColumn(true)
            .layout_width(View::MATCH_PARENT)
            .children({TextViewWidget(state).textView(nameTextView).fontSize(16).fontWeight(QFont::Bold).color(nameColor)
                           .layout_width(View::MATCH_PARENT),
                       TextViewWidget(state).textView(descriptionTextView).fontSize(13).color(detailColor)
                           .layout_width(View::MATCH_PARENT),
                       LinearLayoutWidget(state)
                           .gravity(u"center_vertical"_s)
                           .paddingTop(4)
                           .children({TextViewWidget(state).textView(wordCountTextView).fontSize(13).color(detailColor),
                                      flag(lang1FlagImageView), flag(lang2FlagImageView)})});
    return MySearchItemLayout::card(state)
        .linearLayout(itemLinearLayout)
        .isColumn(false)
        .gravity(u"center_vertical"_s)
        .children({ImageViewWidget(state)
                       .imageView(colorImageView)
                       .layout_width(markerSize)
                       .layout_height(markerSize)
                       .layout_marginRight(10),
                   texts,
                   ImageViewWidget(state)
                       .imageView(imageImageView)
                       .fit(ImageViewWidget::Fit::Contain)
                       .layout_width(pictureSize)
                       .layout_height(pictureSize)
                       .layout_marginLeft(8)});
}
