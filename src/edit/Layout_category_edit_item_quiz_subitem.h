#pragma once

#include "edit/MyCategorySearchEditText.h"
#include "stackpanel/MyStatefulWidget.h"
#include "uiutilandroid/CheckBox.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"

// One slot of the quiz item form: its flag, its good-answer box, its text, its delete button and
// its picture, in one line. It rebuilds alone; its root layout's visibility is the slot's.
class Layout_category_edit_item_quiz_subitem : public MyStatefulWidget {
public:
    Layout_category_edit_item_quiz_subitem();

    bool isShown() const { return rootLinearLayout.visibility.value_or(View::VISIBLE) != View::GONE; }
    void show(bool shown) { rootLinearLayout.setVisibility(shown ? View::VISIBLE : View::GONE); }

    Twin build(WidgetState &state) override;

    LinearLayout rootLinearLayout;
    ImageButton wordFlagImageButton;
    CheckBox goodAnswerCheckBox;
    MyCategorySearchEditText answerSearchWordEditText;
    ImageButton deleteAnswerImageButton;
    ImageView answerImageImageView;
};
