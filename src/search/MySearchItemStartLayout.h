#pragma once

#include "uiutilandroid/Button.h"
#include "uiutilandroid/CheckBox.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"
#include "uiutilandroid/View.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class WidgetState;

// The settings row, the only child of the search list's first group: the target own list's
// button, the three option check boxes and the hit count. It is made again at every build of the
// list and shows the options the search page keeps class-wide.
class MySearchItemStartLayout : public std::enable_shared_from_this<MySearchItemStartLayout> {
public:
    explicit MySearchItemStartLayout(WidgetState *state);

    inline static int64_t searchCountTextView_visibility = View::GONE;
    inline static int64_t searchCategoryLinearLayout_visibility = View::GONE;

    // Shows the page's options and states.
    void myValueInit();
    Twin build();

    void refreshSearchCategoryToAddButtonText();
    // The own-list chooser; the pick becomes the target list and is stored for the next run.
    void headerCategoryCustomChooser();
    void headerCategoryCustomChooser2(const std::optional<QString> &categoryCode);
    // "  Own_word_list_ name  ", or without a named list the caption without its ":".
    static QString getCategoryToAddButtonText();

    TextView searchCountTextView;
    LinearLayout searchCategoryLinearLayout;
    Button searchCategoryToAddButton;
    CheckBox searchInExampleSentencesCheckBox;
    CheckBox searchInExternalDictionariesCheckBox;
    CheckBox searchWholeWordsOnlyCheckBox;
    WidgetState *state;
};
