#include "learn/MyCategoryHeaderLayout.h"

#include "textstyle/MyDocument.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

constexpr int bandAlpha = 20;
// The list draws its open/close arrow over the right end of the header.
constexpr int64_t arrowRoom = 40;

} // namespace

MyCategoryHeaderLayout::MyCategoryHeaderLayout(const Heading &heading) { myValueInit(heading); }

void MyCategoryHeaderLayout::myValueInit(const Heading &heading)
{
    if (const auto *span = std::get_if<MyTextSpan>(&heading)) {
        headingView.setTextSpanned(*span);
        return;
    }
    MyDocument::Options options;
    options.color = int64_t(MyColor::MyGray1.rgba());
    headingView.setTextSpanned(MyDocument::fromHtml(QString() + std::get<QString>(heading), options));
}

Twin MyCategoryHeaderLayout::build(WidgetState *state)
{
    // A faint grey band across the whole header.
    QColor band = MyColor::MyGray1;
    band.setAlpha(bandAlpha);
    return LinearLayoutWidget(state)
        .layout_width(View::MATCH_PARENT)
        .backgroundColor(band.rgba())
        .minHeight(50)
        .gravity(u"center_vertical"_s)
        .children({TextViewWidget(state)
                       .textView(headingView)
                       .fontSize(18)
                       .fontWeight(QFont::Bold)
                       .layout_marginLeft(65)
                       .layout_marginRight(arrowRoom)
                       .layout_width(View::MATCH_PARENT)});
}
