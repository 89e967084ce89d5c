#include "edit/Layout_category_edit_item_quiz_subitem.h"

#include "prgutil/SpecUtil.h"
#include "uiutilandroid/CheckBoxWidget.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"

using namespace Qt::StringLiterals;

Layout_category_edit_item_quiz_subitem::Layout_category_edit_item_quiz_subitem()
{
    wordFlagImageButton.id = u"wordFlagImageButton"_s;
    goodAnswerCheckBox.id = u"goodAnswerCheckBox"_s;
    answerSearchWordEditText.id = u"answerSearchWordEditText"_s;
    deleteAnswerImageButton.id = u"deleteAnswerImageButton"_s;
    answerImageImageView.id = u"answerImageImageView"_s;
}

Twin Layout_category_edit_item_quiz_subitem::build(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .linearLayout(rootLinearLayout)
        .isColumn(false)
        .layout_width(View::MATCH_PARENT)
        .layout_marginTop(3)
        .layout_marginBottom(3)
        .gravity(u"center_vertical"_s)
        .children({ImageButtonWidget(&state).imageButton(wordFlagImageButton).layout_width(32).layout_height(32),
                   CheckBoxWidget(goodAnswerCheckBox, &state).layout_width(32).layout_height(32),
                   EditTextWidget(answerSearchWordEditText, &state)
                       .fontSize(17)
                       .maxLines(1)
                       .enableSuggestions(false)
                       .layout_width(View::MATCH_PARENT)
                       .layout_gravity(u"center_vertical"_s),
                   ImageButtonWidget(&state)
                       .imageButton(deleteAnswerImageButton)
                       .image(SpecUtil::getAssetImage(u"icon_actionbar_minus.png"_s))
                       .layout_width(32)
                       .layout_height(32)
                       .layout_marginLeft(4)
                       .layout_gravity(u"center_vertical"_s),
                   ImageViewWidget(&state)
                       .imageView(answerImageImageView)
                       .image(SpecUtil::getAssetImage(u"icon_newimage.png"_s))
                       .fit(ImageViewWidget::Fit::Contain)
                       .layout_width(75)
                       .layout_height(55)
                       .layout_marginLeft(6)
                       .layout_gravity(u"center_vertical"_s)});
}
