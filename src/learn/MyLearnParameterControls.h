#pragma once

#include "uiutilandroid/Button.h"
#include "uiutilandroid/CheckBox.h"
#include "uiutilandroid/ComboBox.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/RadioButton.h"
#include "uiutilandroid/TextView.h"

#include <QString>

#include <utility>
#include <vector>

class MyLearnProperties;

// The controls of the learning parameters page and what they know of the learn modes: which of
// them a mode shows, the items of their combo boxes, the texts that name the list's languages, and
// the way each shows a session setting and reads it back.
class MyLearnParameterControls {
public:
    MyLearnParameterControls();

    // The word-order, example-order and order buttons as three groups.
    void setRadioGroups();
    // Empties every combo box and fills it with the mode's items.
    void fillComboItems(const QString &mode);
    // The word- and example-order texts and the four repeat labels with these language names.
    void setLanguageTexts(const QString &studyLanguage, const QString &meaningLanguage);
    // Hides (gone) what does not serve the mode; a guided session hides what it sets itself.
    void applyVisibility(const QString &mode, bool guided);
    void show(const MyLearnProperties &session);
    // The controls into the session, with the values the mode forces.
    void readInto(MyLearnProperties &session, const QString &mode) const;
    // While "Known_words" is ticked the count is "All_unknown_words" and cannot be changed.
    void applyCountRule();

    // Every control of the page, the cards and texts included.
    std::vector<View *> allViews();

    LinearLayout dizeWordModeLinearLayout;
    TextView wordModeTextView;
    RadioButton dizeWordModeRadioButton;
    RadioButton huenWordModeRadioButton;
    CheckBox hideEnTextCheckBox;
    CheckBox hideHuTextCheckBox;
    CheckBox withRepeat5CheckBox;
    CheckBox withGame5CheckBox;
    LinearLayout isExampleCheckLinearLayout;
    CheckBox isExampleCheckCheckBox;
    Button otherButton;
    LinearLayout myCollapseLinearLayout;

    LinearLayout repeatLinearLayout;
    TextView repeatWordsTextView;
    TextView repeatEnWordCountTextView;
    ComboBox repeatEnWordCountMyComboBox;
    CheckBox withEnWordInHuCheckBox;
    TextView repeatHuWordCountTextView;
    ComboBox repeatHuWordCountMyComboBox;
    TextView repeatExamplesTextView;
    TextView repeatEnExampleCountTextView;
    ComboBox repeatEnExampleCountMyComboBox;
    TextView repeatHuExampleCountTextView;
    ComboBox repeatHuExampleCountMyComboBox;

    LinearLayout extraLinearLayout;
    ComboBox repeatMinutesMyComboBox;
    ComboBox withStepToNextWordMyComboBox;
    ComboBox imageSizeMyComboBox;
    ComboBox textSizeMyComboBox;

    LinearLayout exampleModeLinearLayout;
    TextView exampleModeTextView;
    RadioButton dizeExampleModeRadioButton;
    RadioButton huenExampleModeRadioButton;

    LinearLayout displayKnownLinearLayout;
    TextView displaySelectTextView;
    CheckBox displayUnknownCheckBox;
    ComboBox displayUnknownCountMyComboBox;
    CheckBox displayKnownCheckBox;
    CheckBox displayCheckedCheckBox;
    CheckBox displayCheckedExampleCheckBox;

    LinearLayout orderLinearLayout;
    TextView orderTextView;
    RadioButton timeOrderRadioButton;
    RadioButton abcOrderRadioButton;
    RadioButton randomOrderRadioButton;

    LinearLayout waitLinearLayout;
    TextView waitWordsTextView;
    TextView waitBeforeWordRepeatsTextView;
    ComboBox waitBeforeWordRepeatsMyComboBox;
    TextView firstWaitBetweenuDiZeWordsTextView;
    ComboBox firstWaitBetweenDiZeWordsMyComboBox;
    TextView waitBetweenDiZeWordsTextView;
    ComboBox waitBetweenDiZeWordsMyComboBox;
    TextView waitExamplesTextView;
    TextView waitBeforeExampleRepeatsTextView;
    ComboBox waitBeforeExampleRepeatsMyComboBox;
    TextView firstWaitBetweenDiZeExamplesTextView;
    ComboBox firstWaitBetweenDiZeExamplesMyComboBox;
    TextView waitBetweenDiZeExamplesTextView;
    ComboBox waitBetweenDiZeExamplesMyComboBox;

    LinearLayout resetParametersLinearLayout;
    TextView resetParametersTextView;
    ImageButton resetParametersImageButton;
    Button startPlayButton;

    // The six wait combo boxes, in the order of the session's six waits.
    std::vector<ComboBox *> waitComboBoxes() const;

private:
    // Every control with its id.
    std::vector<std::pair<View *, const char16_t *>> namedViews();
};
