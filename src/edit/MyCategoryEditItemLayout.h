#pragma once

#include "edit/MyCategoryEditDataStore.h"
#include "edit/MyCategorySearchEditText.h"
#include "stackpanel/MyStatefulWidget.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyCategoryEditItemLayoutInterface;
class MyWordData;

// One word row of an editor list, as a card: the word and its meaning, a flag button that speaks
// each side, the badge of the module the word comes from, its known-level icon, its subcategory
// and its picture. In the list its texts are read-only and a click opens the new-row dialog; in
// the dialog they are typed, and each change links the row to an existing word with these texts.
class MyCategoryEditItemLayout : public MyStatefulWidget,
                                 public std::enable_shared_from_this<MyCategoryEditItemLayout> {
public:
    using Text = std::optional<QString>;

    explicit MyCategoryEditItemLayout(WidgetState *hostState);

    void myLayoutInit(bool inDialog, const Text &langEn, const Text &langHu, const Text &quizFlag,
                      MyCategoryEditItemLayoutInterface *itemListener, bool editMode);
    void myValueInit(MyCategoryEditDataStorePtr table, int64_t rowNumber);
    void myValueInit2();
    void myImageInit();

    void playWord(bool englishSide);
    void enTextChanged();
    void layoutOperationChooser();
    void operation_SELECT_IMAGE_CHOOSER();
    void operation_SELECT_IMAGE();
    void operation_DELETE_IMAGE();
    void operation_IMAGE_INFORMATION();
    void fileChanged(const Text &tmpFileName, const std::optional<QByteArray> &tmpData, const Text &imageUrl,
                     const Text &author);

    QString getEn() const;
    QString getHu() const;
    bool checkCategoryItemWord();

    Twin build(WidgetState &state) override;

    // The row's values, mirrored from the row table.
    Text SUBCATEGORY_CODE;
    Text WORD_CODE;
    Text IMAGE_TMPFILENAME;
    std::optional<QByteArray> IMAGE_TMPDATA;
    Text IMAGE_URL;
    Text IMAGE_AUTHOR;
    bool IMAGE_TMP_IS_EDITED = false;
    int64_t rowIndex = 0;

    LinearLayout outerLayout;
    LinearLayout mainLayout;
    MyCategorySearchEditText enSearchWordEditText;
    MyCategorySearchEditText huSearchWordEditText;
    // The lines of the two sides; with models of their own they keep their widgets whatever the
    // subcategory label above them shows.
    LinearLayout enLineLayout;
    LinearLayout huLineLayout;
    ImageButton enSearchWordFlagImageButton;
    ImageButton huSearchWordFlagImageButton;
    ImageView searchModuleImageView;
    ImageView searchKnownImageView;
    LinearLayout imageLinearLayout;
    ImageView imageImageView;
    TextView subcategoryTextView;

private:
    void openDialog(bool focusEn);
    void rebuild();
    QString speechLanguage(bool englishSide) const;
    void speakTypedText(bool englishSide);
    bool isModuleWord() const;

    Text m_langEn;
    Text m_langHu;
    Text m_quizFlag;
    MyCategoryEditItemLayoutInterface *m_itemListener = nullptr;
    bool m_inDialog = false;
    bool m_editMode = false;
    MyCategoryEditDataStorePtr m_table;
    std::shared_ptr<MyWordData> m_myWordData;
    WidgetState *m_hostState;
};
