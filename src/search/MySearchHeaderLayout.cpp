#include "search/MySearchHeaderLayout.h"

#include "textstyle/MyDocument.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

constexpr double titleTextSize = 15;
constexpr int64_t titleIndent = 65;
constexpr int bandAlpha = 20;

} // namespace

MySearchHeaderLayout::MySearchHeaderLayout(WidgetState *widgetState) : state(widgetState)
{
    headerTextView.setTextColor(MyColor::MyWhite6.rgba());
    headerTextView.setText(MyUtil::fordit2(u"External_dictionary"_s));
}

void MySearchHeaderLayout::myValueInit(const std::optional<QString> &title)
{
    headerTextView.setTextSpanned(MyDocument::fromHtmlWithTextView(title.value_or(QString()), headerTextView));
}

Twin MySearchHeaderLayout::build()
{
    QColor band = MyColor::MyGray1;
    band.setAlpha(bandAlpha);
    return LinearLayoutWidget(state)
        .linearLayout(headerLinearLayout)
        .layout_width(View::MATCH_PARENT)
        .backgroundColor(band.rgba())
        .paddingLeft(titleIndent)
        .paddingTop(4)
        .paddingBottom(4)
        .children({TextViewWidget(state)
                       .textView(headerTextView)
                       .fontSize(titleTextSize)
                       .fontWeight(QFont::Bold)
                       .color(MyColor::MyWhite6.rgba())});
}
