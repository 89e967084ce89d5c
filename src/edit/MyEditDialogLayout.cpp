#include "edit/MyEditDialogLayout.h"

#include "uiutilandroid/Button.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "util/MyColor.h"

using namespace Qt::StringLiterals;

Twin MyEditDialogLayout::page(WidgetState &s, Twin bar, Twin form, Button &left, Button &right)
{
    return centredColumn(s, std::move(bar), {std::move(form), buttonRow(s, &left, right, u"blue"_s)});
}

Twin MyEditDialogLayout::buttonRow(WidgetState &s, Button *left, Button &right, const QString &rightStyle)
{
    std::vector<Twin> buttons;
    if (left)
        buttons.push_back(ButtonWidget(&s).button(*left).buttonStyle(u"lightgray"_s).color(MyColor::MyGray1.rgba())
                              .fontSize(18).layout_marginRight(20));
    buttons.push_back(ButtonWidget(&s).button(right).buttonStyle(rightStyle).color(0xFFFFFFFF).fontSize(18));
    return LinearLayoutWidget(&s)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_horizontal"_s)
        .layout_marginTop(10)
        .layout_marginBottom(15)
        .children(std::move(buttons));
}

Twin MyEditDialogLayout::centredColumn(WidgetState &s, Twin bar, std::vector<Twin> children)
{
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
                                                      .children(std::move(children))})});
}

Twin MyEditDialogLayout::wideButton(WidgetState &s, Button &button)
{
    return LinearLayoutWidget(&s)
        .isColumn(false)
        .layout_width(View::MATCH_PARENT)
        .layout_marginTop(15)
        .layout_marginBottom(15)
        .gravity(u"center_horizontal"_s)
        .children({ButtonWidget(&s)
                       .button(button)
                       .layout_width(View::MATCH_PARENT)
                       .color(MyColor::MyGray1.rgba())
                       .fontSize(18)
                       .buttonStyle(u"lightgray"_s)});
}
