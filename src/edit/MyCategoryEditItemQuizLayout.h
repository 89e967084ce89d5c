#pragma once

#include "edit/Layout_category_edit_item_quiz_subitem.h"
#include "edit/MyCategoryEditDataStore.h"
#include "edit/MyQuizXml.h"
#include "stackpanel/MyStatefulWidget.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/ComboBox.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"

#include <array>
#include <memory>

// The form of one quiz item in the new-row dialog: the time limit, the question (slot 0), the good
// answer (slot 1) and up to five wrong answers (slots 2 to 6), each a text with an optional
// picture. Hidden slots keep their values; every slot is stored.
class MyCategoryEditItemQuizLayout : public MyStatefulWidget,
                                     public std::enable_shared_from_this<MyCategoryEditItemQuizLayout> {
public:
    using Text = std::optional<QString>;
    static constexpr int slotCount = 7;

    explicit MyCategoryEditItemQuizLayout(WidgetState *hostState);

    void myLayoutInit(const Text &langEn, const Text &langHu);
    void myValueInit(MyCategoryEditDataStorePtr table, int64_t rowIndex);
    void setQuizXml(const Text &quizXml, const Text &word1, const Text &word2);
    void updateQuiz();
    QString getQuizXml();
    QString text(int slot) const;
    QString getEn() const { return text(0); }
    QString getHu() const { return text(1); }

    bool checkCategoryItemWord();
    void shrink();
    void fileChanged(int slot, const Text &tmpFileName, const std::optional<QByteArray> &tmpData, const Text &imageUrl,
                     const Text &author);
    void myImageInit(int slot);
    void setStateAnswers();
    void visibleFirst4Answers();
    void visibleNotEmptyAnswers();
    bool visibleNotEmptyAnswer(int slot);
    void addAnswer();
    void deleteAnswer(int slot);

    void operation_SELECT_IMAGE_CHOOSER(int slot);
    void operation_SELECT_IMAGE(int slot);
    void operation_DELETE_IMAGE(int slot);
    void operation_IMAGE_INFORMATION(int slot);

    // An index outside 0 to 5 selects slot 6.
    Layout_category_edit_item_quiz_subitem &subitem(int slot) const;
    LinearLayout &getQuizSubitemRootLinearLayout(int slot) const { return subitem(slot).rootLinearLayout; }
    ImageButton &getWordFlagImageButton(int slot) const { return subitem(slot).wordFlagImageButton; }
    CheckBox &getGoodAnswerCheckBox(int slot) const { return subitem(slot).goodAnswerCheckBox; }
    MyCategorySearchEditText &getAnswerSearchWordEditText(int slot) const
    {
        return subitem(slot).answerSearchWordEditText;
    }
    ImageButton &getDeleteAnswerImageButton(int slot) const { return subitem(slot).deleteAnswerImageButton; }
    ImageView &getAnswerImageImageView(int slot) const { return subitem(slot).answerImageImageView; }

    Twin build(WidgetState &state) override;

    bool inDialog = false;
    LinearLayout mainLayout;
    ComboBox timeMyComboBox;
    ComboBox questionTypeMyComboBox;
    Button wrongAnswersButton;
    TextView wrongAnswersTextView;
    ImageButton addAnswerImageButton;
    MyCategoryEditDataStorePtr sourceDS;
    int64_t rowIndex = 0;
    MyQuizXml myQuizXml;

private:
    void setAnswersOpen(bool open);
    Twin slotWidget(int slot, WidgetState &state);
    void rebuild();
    static bool hasPicture(const MyQuizXml &quiz, int slot);

    std::array<std::unique_ptr<Layout_category_edit_item_quiz_subitem>, slotCount> m_slots;
    WidgetState *m_hostState;
};
