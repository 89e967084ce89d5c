#pragma once

#include "edit/MyQuizHeaderXml.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/ComboBox.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/RadioButton.h"
#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/TextView.h"

#include <QString>

#include <memory>
#include <optional>

class MyCategoryNewDialogInterface;

// The dialog that makes a new own word list or changes an own list's header: page 1 the name,
// description, folder and kind; page 2 the two languages, difficulty, tags and, for quizzes, the
// start page. Saving writes the list's row in one transaction, closes the dialog and then tells
// the listener the list's code and name.
class MyCategoryNewDialog : public MyStackSubPanel {
public:
    using Text = std::optional<QString>;

    MyCategoryNewDialog(std::shared_ptr<MyCategoryNewDialogInterface> listener, Text categoryCode);

    void initState() override { loadForm(); }
    void loadForm();
    void initLayout1();
    void initLayout2();
    // Named for modifying as soon as the dialog edits a stored list.
    QString pageTitle() const;
    void displayLangEn();
    void displayLangHu();
    void displayStartPage();
    void langChooser(bool first);
    void chooseQuizStartPage();
    void closeDialog();
    void addOrModifyCategory();
    QString getCategoryCode() const;
    void onPrimaryTagSelected();

    // Either quiz kind.
    bool isQuizKind() const { return languageQuizRadio.isChecked() || quizRadio.isChecked(); }

    Twin build(WidgetState &state) override;
    Button *enterKeyButton() override { return &okButton; }
    Button *escapeKeyButton() override { return &cancelButton; }

    QString title;
    int page = 0;
    ScrollViewA scrollView;
    EditText nameEdit;
    EditText descriptionEdit;
    EditText folderEdit;
    RadioButton wordListRadio;
    RadioButton languageQuizRadio;
    RadioButton quizRadio;
    Button cancelButton;
    Button okButton;
    LinearLayout langEnRow;
    TextView langEnLabel;
    TextView langEnValue;
    ImageView langEnFlag;
    LinearLayout langHuRow;
    TextView langHuLabel;
    TextView langHuValue;
    ImageView langHuFlag;
    ComboBox difficultyCombo;
    ComboBox primaryTagCombo;
    EditText tagsEdit;
    LinearLayout startPageRow;
    TextView startPageText;

    std::shared_ptr<MyCategoryNewDialogInterface> listener;
    Text categoryCode;
    Text lang1;
    Text lang2;
    bool tagGuard = false;
    MyQuizHeaderXml quizHeader;

private:
    void fillCombos();
    void loadStoredList();
    void armTagGuard();
    // The missing field's message, or nothing when page 2 may be saved.
    std::optional<QString> missingField() const;
    void save();
    Twin page1(WidgetState &state);
    Twin page2(WidgetState &state);

    MyPageTopBar m_topBar;
};
