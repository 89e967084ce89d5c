#pragma once

#include "learn/MyLearnExerciseSizes.h"
#include "learn/MyLearnQuizSubPanel.h"
#include "learn/MyWriteKeyboard.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/TextView.h"

#include <array>

// The typing quiz: the meanings are shown and the English word (or phrase) is typed letter by
// letter on a keyboard of at most twelve keys. With ENHUMODE the English word is heard first
// (ENEN); without it only the meaning and its examples are heard (HUEN).
class MyLearnWriteSubPanel : public MyLearnQuizSubPanel {
public:
    explicit MyLearnWriteSubPanel(MyAppMainPanel &mainPanel);

    void loadLearnWriteSubPanel(const MyModuleCategorySubCategory &selection);
    void loadLearnWritePanel2PlayThenGoBack(std::shared_ptr<MyLearnProperties> properties,
                                            std::shared_ptr<MyLearnPanelInputs> inputs,
                                            std::shared_ptr<MyLearnPanelResults> results,
                                            std::shared_ptr<ResultsList> allResults);
    void loadLearnWritePanel3();
    // The letter tile of the typed letter: the keyboard presses it as a tap would.
    Button *onScreenKeyFor(const QString &typed) override;

    Twin build(WidgetState &state) override;
    void changeOrientation(bool portrait) override;

    bool fillCurPlayList(int64_t index);
    void keyboardButtonsInit();
    void keyboardButtonsDisabled();
    void keyboardTypeInChar(int key);
    void operation_FINISH_WRITING();
    void operation_CHECKED_WORD();

    MyWriteKeyboard keyboard;
    bool waitingForWrite = false;
    std::array<Button, MyWriteKeyboard::keyCount> keyboardButtonV;

    TextView messageTextView;
    LinearLayout imageLinearLayout;
    ImageView imageImageView;
    ImageView huWordKnownImageView;
    TextView huWordTextView;
    ImageButton huWordFlagImageButton;
    ImageView enWordKnownImageView;
    TextView enWordTextView;
    ImageButton enWordFlagImageButton;
    LinearLayout containerLinearLayout;
    LinearLayout orientation1LinearLayout;

protected:
    void loadStandalone(const MyModuleCategorySubCategory &selection) override { loadLearnWriteSubPanel(selection); }
    void loadPanel3() override { loadLearnWritePanel3(); }
    void replayAfterSettings() override;
    bool interpretQuizToken(const QString &token) override;
    void timeIsUp() override;
    void reportSkippedWord() override;
    bool setUpWord(int64_t index, int64_t meaningIndex) override;
    bool asksEachMeaning() const override { return false; }
    MyLearnExerciseSizes &sizes() override { return m_sizes; }

private:
    void wireControls();
    void queueWordScript(bool nothingToType);
    void addEnEnVoices(MyVector<Value> &script);
    void addHuEnVoices(MyVector<Value> &script);
    // Fault-free results of the word in the batch's earlier exercises.
    int faultFreeEarlierResults() const;
    Twin buildCard(WidgetState &state, ImageView &known, TextView &text, ImageButton &flag, QRgb textColor);
    Twin layout_keyboard(WidgetState &state);

    MyLearnExerciseSizes m_sizes;
    int m_keySize = 50;
};
