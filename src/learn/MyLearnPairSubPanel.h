#pragma once

#include "learn/MyLearnExerciseSizes.h"
#include "learn/MyLearnPairBoxSize.h"
#include "learn/MyLearnQuizSubPanel.h"
#include "learn/MyPairBoard.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/TextView.h"

#include <QCoro/QCoroTask>

#include <array>

// The match-the-pairs quiz: the round's word and up to four others, their study-language texts
// on the left and their meanings on the right in another order; the learner clicks a box and
// then its partner. Found pairs disappear; a wrong pair turns red and counts as a fault.
class MyLearnPairSubPanel : public MyLearnQuizSubPanel {
public:
    // A box: the white frame, the inner area that takes the state colour and the clicks, its text,
    // and the known icon (left column) or the word's picture (right column).
    struct Box {
        LinearLayout frame;
        LinearLayout inner;
        TextView text;
        ImageView image;
    };

    explicit MyLearnPairSubPanel(MyAppMainPanel &mainPanel);

    void loadLearnPairSubPanel(const MyModuleCategorySubCategory &selection);
    void loadLearnPairPanel2PlayThenGoBack(std::shared_ptr<MyLearnProperties> properties,
                                           std::shared_ptr<MyLearnPanelInputs> inputs,
                                           std::shared_ptr<MyLearnPanelResults> results,
                                           std::shared_ptr<ResultsList> allResults);
    void loadLearnPairPanel3();

    Twin build(WidgetState &state) override;
    void changeOrientation(bool portrait) override;
    void updateSizes();

    bool fillCurPlayList(int64_t index, int64_t meaningIndex);
    void init5MyWordData(const std::optional<QString> &moduleCode);
    void operation_MARK_PAIR(int boxCode, bool markKnown = false);
    void operation_MARK_PAIR_DIALOG(int boxCode);

    MyPairBoard board;
    bool pictureMode = false;
    MyLearnPairBoxSize boxSize;
    std::array<Box, 10> boxes;
    LinearLayout containerLinearLayout;
    LinearLayout orientation1LinearLayout;
    LinearLayout orientation1Space;
    LinearLayout orientation2Space;

protected:
    void loadStandalone(const MyModuleCategorySubCategory &selection) override { loadLearnPairSubPanel(selection); }
    void loadPanel3() override { loadLearnPairPanel3(); }
    void replayAfterSettings() override;
    MyVector<QString> roundWordCodes() override;
    bool interpretQuizToken(const QString &token) override;
    void timeIsUp() override;
    void reportSkippedWord() override;
    bool setUpWord(int64_t index, int64_t meaningIndex) override { return fillCurPlayList(index, meaningIndex); }
    MyLearnExerciseSizes &sizes() override { return m_sizes; }
    bool menuHasAddToList() const override { return false; }
    void addWordMarkEntries(MyAlert &menu) override { (void)menu; }

private:
    Box &box(int boxCode) { return boxes[size_t(MyPairBoard::boxIndex(boxCode))]; }
    int64_t meaningOf(const MyWordData &word) const;
    void fillText(const std::shared_ptr<MyWordData> &word, int boxCode, int64_t meaningIndex, bool withPictureCheck);
    void fillImage(const std::shared_ptr<MyWordData> &word, int boxCode, int64_t meaningIndex);
    std::optional<Value> boxVoice(int boxCode);
    void showPairStateColours();
    void markWordOfBoxKnown(int boxCode);
    QCoro::Task<> deferClick(int boxCode);
    Twin buildBox(WidgetState &state, int boxCode);
    Twin buildRows(WidgetState &state, int firstRow, int lastRow);

    MyLearnExerciseSizes m_sizes;
};
