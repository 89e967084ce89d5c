#include "learn/MyCategoryHeaderLayout.h"

#include "textstyle/MyDocument.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"

using namespace Qt::StringLiterals;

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
    return LinearLayoutWidget(state)
        .layout_width(View::MATCH_PARENT)
        .minHeight(50)
        .gravity(u"center_vertical"_s)
        .children({TextViewWidget(state)
                       .textView(headingView)
                       .fontSize(18)
                       .fontWeight(QFont::Bold)
                       .layout_marginLeft(65)
                       .layout_width(View::MATCH_PARENT)});
}
