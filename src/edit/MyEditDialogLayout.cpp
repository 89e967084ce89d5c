#include "edit/MyEditDialogLayout.h"

#include "uiutilandroid/Button.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "util/MyColor.h"

using namespace Qt::StringLiterals;

Twin MyEditDialogLayout::page(WidgetState &s, Twin bar, Twin form, Button &left, Button &right)
{
    const Twin buttons =
        LinearLayoutWidget(&s)
            .layout_width(View::MATCH_PARENT)
            .gravity(u"center_horizontal"_s)
            .layout_marginTop(10)
            .layout_marginBottom(15)
            .children({ButtonWidget(&s).button(left).buttonStyle(u"lightgray"_s).color(MyColor::MyGray1.rgba())
                           .fontSize(18).layout_marginRight(20),
                       ButtonWidget(&s).button(right).buttonStyle(u"blue"_s).color(0xFFFFFFFF).fontSize(18)});
    return LinearLayoutWidget(&s)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({std::move(bar), LinearLayoutWidget(&s)
                                       .isColumn(true)
                                       .layout_width(View::MATCH_PARENT)
                                       .layout_height(View::MATCH_PARENT)
                                       .gravity(u"center_horizontal"_s)
                                       .children({LinearLayoutWidget(&s)
                                                      .isColumn(true)
                                                      .layout_width(550)
                                                      .layout_height(View::MATCH_PARENT)
                                                      .children({std::move(form), buttons})})});
}
