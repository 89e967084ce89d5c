#pragma once

#include "learn/MyLearnChooseBoxSize.h"
#include "learn/MyLearnExerciseSizes.h"
#include "learn/MyLearnQuizSubPanel.h"
#include "uiutilandroid/FrameLayout.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/TextView.h"

#include <array>
#include <memory>

class MyQuizHeaderXml;
class MyQuizXml;

// The choose-one-of-four quiz: a prompt (the English word, or a meaning) and up to four options
// in a two-by-two grid; the learner taps the one that belongs to the prompt. Own quiz items take
// their answers and pictures from their quiz text.
class MyLearnChooseSubPanel : public MyLearnQuizSubPanel {
public:
    // One option box: the picture under the text strip, under the full-size tap layer that shows
    // the answer mark. A long press on the box reaches the picture's handler through that layer.
    struct Box {
        FrameLayout frame;
        ImageView image;
        LinearLayout strip;
        TextView text;
        LinearLayout layer;
    };

    explicit MyLearnChooseSubPanel(MyAppMainPanel &mainPanel);

    void loadLearnChooseSubPanel(const MyModuleCategorySubCategory &selection);
    void loadLearnChoosePanel2PlayThenGoBack(std::shared_ptr<MyLearnProperties> properties,
                                             std::shared_ptr<MyLearnPanelInputs> inputs,
                                             std::shared_ptr<MyLearnPanelResults> results,
                                             std::shared_ptr<ResultsList> allResults,
                                             std::shared_ptr<MyQuizHeaderXml> quizHeader);
    void loadLearnChoosePanel3();

    Twin build(WidgetState &state) override;
    void changeOrientation(bool portrait) override;

    bool fillCurPlayList(int64_t index, int64_t meaningIndex);
    void init4MyWordData();
    void operation_DO_CHOOSE(int i, bool markKnown = false);
    void operation_DO_CHOOSE_DIALOG(int i);
    void changeBoxSize(bool portrait);
    bool isUpperImageVisible() const;
    // The prompt's share of the text size: 0.8 for a text over 100 characters, times 0.8 again
    // under the picture above it.
    double promptFactor() const;
    int getLastWordDataIndex(const MyWordData &word) const;
    int getOkLastWordDataIndex() const;

    MyVector<Value> last4MyWordDataV;
    bool waitingForChoose = false;
    bool pictureMode = false;
    std::shared_ptr<MyQuizXml> curQuizXml;
    std::shared_ptr<MyQuizHeaderXml> quizHeaderXml;
    MyLearnChooseBoxSize boxSize;

    TextView messageTextView;
    LinearLayout enWordLinearLayout;
    ImageView enWordKnownImageView;
    TextView enWordTextView;
    ImageButton enWordFlagImageButton;
    LinearLayout imageLinearLayout;
    ImageView imageImageView;
    std::array<Box, 4> boxes;
    LinearLayout containerLinearLayout;

    // The colour of the right option's box when the time ran out.
    static constexpr QRgb timeUpColor = 0x22007700;

protected:
    void loadStandalone(const MyModuleCategorySubCategory &selection) override { loadLearnChooseSubPanel(selection); }
    void loadPanel3() override { loadLearnChoosePanel3(); }
    void replayAfterSettings() override;
    MyVector<QString> roundWordCodes() override;
    bool interpretQuizToken(const QString &token) override;
    void timeIsUp() override;
    void reportSkippedWord() override { reportNotAnswered(last4MyWordDataV.size()); }
    bool setUpWord(int64_t index, int64_t meaningIndex) override { return fillCurPlayList(index, meaningIndex); }
    MyLearnExerciseSizes &sizes() override { return m_sizes; }

private:
    std::shared_ptr<MyWordData> option(qsizetype i) const;
    bool enHuMode() const;
    void fillText(const MyWordData &word, int i, int64_t meaningIndex, bool withPicture);
    void fillImage(const MyWordData &word, int i, int64_t meaningIndex);
    void fillUpperImage(const MyWordData &word);
    Value pictureOf(const MyWordData &word, int64_t index, int quizSlot) const;
    void queueWordScript(int64_t index);
    std::optional<Value> answerVoice();
    void wireControls();
    Twin buildBox(WidgetState &state, int i);
    Twin buildPrompt(WidgetState &state);

    MyLearnExerciseSizes m_sizes;
};
