#pragma once

#include "learn/MyLearnExerciseSizes.h"
#include "learn/MyLearnExerciseSubPanel.h"
#include "learn/MyQuizCountdown.h"
#include "learn/MyQuizScorePopup.h"
#include "stackpanel/MyPageTopBar.h"
#include "uiutilandroid/FrameLayout.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <memory>
#include <optional>

class MyLearnPanelResults;
class QWidget;
class WidgetState;

// What the three quiz screens (Choose, Pair, Write) share on top of the exercise frame: the
// round's results collector, the per-question countdown and score pop-up of game mode, the
// question before leaving a game, the answer voices, and the step that replaces the script with
// an answer or time-up script.
class MyLearnQuizSubPanel : public MyLearnExerciseSubPanel {
public:
    using ResultsList = MyVector<std::shared_ptr<MyLearnPanelResults>>;

    MyLearnQuizSubPanel(MyAppMainPanel &mainPanel, QString route, QString tempFileName1, QString tempFileName2,
                        int64_t initialMaxTimeSec);

    std::shared_ptr<MyLearnPanelResults> learnPanelResults;
    std::shared_ptr<ResultsList> allLearnPanelResultsV;
    int64_t wrongCount = 0;
    MyQuizCountdown countdown;
    MyQuizScorePopup scorePopup;
    FrameLayout timerFrameLayout;
    ProgressBar playCountProgressBar;
    TextView playCountTextView;

    // In a game leaving asks first (with the lost-points sentence unless it is a practice run).
    bool canCloseSubPanel() override;
    // The interpreter runs inside a redraw of the page; its errors are shown.
    void playNextPlus() override;
    void restartPlayerAfterCountDown() override;

    void startTimeTimer() { countdown.startTimeTimer(); }
    void stopTimeTimer() { countdown.stopTimeTimer(); }

protected:
    bool hidesMenuInGame() const override { return true; }
    bool endOfEmbeddedRunAsks() const override { return false; }
    bool writesDisplayStats() const override;
    QCoro::Task<> lastCloseStep() override;
    bool interpretOwnToken(const QString &token) override;
    // A token of the screen itself; true when it was taken.
    virtual bool interpretQuizToken(const QString &token) = 0;
    virtual void timeIsUp() = 0;
    // Sets up the word at index with the meaning asked; false when the page went back instead.
    virtual bool setUpWord(int64_t index, int64_t meaningIndex) = 0;
    // Choose and Pair ask a word once per meaning outside a game; Write once.
    virtual bool asksEachMeaning() const { return true; }
    virtual MyLearnExerciseSizes &sizes() = 0;
    void updateWordKnownImageView() override { sizes().updateWordKnownImageView(curWordCode); }
    // The next-word step: the same word again (WITHSTEPTONEXTWORD off), the previous word, the
    // next meaning or the next word; past either end of the list the run ends or starts again.
    void loadNext() override;

    // The embedded start with the round's collector and the batch's results.
    void startEmbeddedQuiz(std::shared_ptr<MyLearnProperties> properties, std::shared_ptr<MyLearnPanelInputs> inputs,
                           std::shared_ptr<MyLearnPanelResults> results, std::shared_ptr<ResultsList> allResults);
    // Stand-alone runs have no collector.
    void forgetResults();
    // The current word's limit from the round's inputs.
    void takeMaxTime();
    // The points of the current word's result; 0 without a collector.
    int64_t addResult(int64_t answerCount, int64_t faultCount);
    // Next, Previous and time-up: "not answered" for a word without a result yet in this run, so
    // a word already answered keeps its real result.
    void reportNotAnswered(int64_t answerCount);
    // Stops the player, empties its queue and plays the items (posted, so it may run in a tap).
    void playScriptNow(MyVector<Value> items);

    // The recorded meaning voice of the word, else its text to speak; none for a missing or empty
    // meaning (an own word saved without one).
    std::optional<Value> meaningVoice(MyWordData &word, qsizetype meaning);
    // The recorded US voice, else the English text to speak; none for an empty text.
    std::optional<Value> englishVoice(MyWordData &word);
    // The items a placeholder of the current word stands for, appended to the script; a wait
    // placeholder only when the script's last item is not a wait already.
    void addPlaceholder(MyVector<Value> &script, const QString &placeholder);
    void addWaitUnlessWait(MyVector<Value> &script, const QString &placeholder);
    // The word's meaning m, "" when it has none.
    static QString meaningText(const MyWordData &word, qsizetype meaning);
    static bool hasEntry(const std::optional<MyVector<QString>> &texts, qsizetype index);
    // The window the sizes are measured on.
    const QWidget *screen() const;
    // The current page's widget state for picture downloads; none before the page is shown.
    WidgetState *pictureState();
    // The counter text: "3/20", and "+" when the round is cut to DISPLAYUNKNOWNCOUNT.
    QString counterText() const;

    // --- what the three pages lay out alike
    Twin topBar(WidgetState &state);
    // The page: the top bar over the two halves in the container (a column in portrait, a row in
    // landscape) and the countdown row, with the score pop-up floating at the bottom.
    Twin quizPage(WidgetState &state, LinearLayout &container, Twin first, Twin second);
    // The notice line, and the word's picture in its holder.
    static Twin messageRow(WidgetState &state, TextView &message);
    static Twin pictureRow(WidgetState &state, LinearLayout &holder, ImageView &picture);
    // The round's progress bar with the counter over its right end, and the start/stop button.
    Twin counterRow(WidgetState &state);
    // The countdown row: the bar with the seconds over its right end.
    Twin timerRow(WidgetState &state, int64_t rowHeight);
    // The play button and the countdown row by game mode.
    void showGameControls();

private:
    QCoro::Task<> replaceScript(MyVector<Value> items);
    Twin withScorePopup(WidgetState &state, Twin body);

    MyPageTopBar m_topBar;
};
