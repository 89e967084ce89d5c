#pragma once

#include "edit/MyCategoryEditDataStore.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ScrollViewA.h"

#include <QString>

#include <memory>
#include <optional>

class MyCategoryEditItemLayout;
class MyCategoryEditItemLayoutInterface;
class MyCategoryEditItemQuizLayout;

// The dialog page that adds or changes one row of an editor list: the word row card for a word
// list, the quiz item form for a quiz list. OK checks the row and writes it into the row table
// (only the pictures of quiz slots reach their files now); the list is stored when it is saved.
class MyCategoryEditNewRowDialog : public MyStackSubPanel {
public:
    using Text = std::optional<QString>;

    MyCategoryEditNewRowDialog(Text langEn, Text langHu, const Text &quizFlag, MyCategoryEditDataStorePtr table,
                               int64_t rowIndex, MyCategoryEditItemLayoutInterface *itemListener, bool focusEn);

    void initState() override;
    void loadForm();
    void show2();
    void saveRow();
    Twin build(WidgetState &state) override;
    Button *enterKeyButton() override { return &okButton; }
    Button *escapeKeyButton() override { return &cancelButton; }

    const std::shared_ptr<MyCategoryEditItemLayout> &card() const { return m_card; }
    const std::shared_ptr<MyCategoryEditItemQuizLayout> &quizForm() const { return m_quizForm; }

    QString title;
    LinearLayout newRowLinearLayout;
    ScrollViewA scrollView;
    Button cancelButton;
    Button okButton;

private:
    void saveWordRow();
    void saveQuizRow();
    int64_t rowToFill();

    Text m_langEn;
    Text m_langHu;
    bool m_quiz;
    MyCategoryEditDataStorePtr m_table;
    int64_t m_rowIndex;
    MyCategoryEditItemLayoutInterface *m_itemListener;
    bool m_focusEn;
    std::shared_ptr<MyCategoryEditItemLayout> m_card;
    std::shared_ptr<MyCategoryEditItemQuizLayout> m_quizForm;
    MyPageTopBar m_topBar;
};
