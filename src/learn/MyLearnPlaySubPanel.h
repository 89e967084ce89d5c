#pragma once

// The Play screen: a learning session word by word. The driver (MyLearnPlayDriver) steps through
// the word list, its batches and their exercise rounds; MyLearnPlayScript writes each word's
// script into the player's queue; this page interprets the queue, shows the word, runs the
// learner's marks and opens the exercises of a round embedded above itself.

#include "learn/MyLearnExerciseSizes.h"
#include "learn/MyLearnExerciseSubPanel.h"
#include "learn/MyLearnPlayDriver.h"
#include "learn/MyLearnPlayExerciseLaunch.h"
#include "stackpanel/MyPageTopBar.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/TextView.h"

#include <functional>
#include <memory>

class MyLearnPanelResults;

class MyLearnPlaySubPanel : public MyLearnExerciseSubPanel, public MyLearnPlayDriver::Host {
public:
    using Results = MyLearnPlayDriver::Results;
    // Opens the exercise of a launch above Play and hands it its records and the round's results.
    using ExerciseOpener = std::function<void(const MyLearnPlayExerciseLaunch &, const std::shared_ptr<Results> &)>;

    explicit MyLearnPlaySubPanel(MyAppMainPanel &mainPanel);

    static std::shared_ptr<MyLearnPlaySubPanel> instance();

    // --- loaders
    void loadLearnPlaySubPanel(const MyModuleCategorySubCategory &selection);
    void loadLearnPlayPanel2PlayThenGoBack(std::shared_ptr<MyLearnProperties> properties,
                                           std::shared_ptr<MyLearnPanelInputs> inputs);
    void loadLearnPlayPanel3(bool start);
    void fillGuidedLearnProperties();

    // --- word script
    bool fillCurPlayList(int64_t index) override;
    bool needCheckExamples();
    void addOperationExampleCheckIfNecessary();

    // --- interpreter and exercise launch
    void playNextPlus() override;
    // Empty: the exercise's own page. Tests that keep the exercises out put a recorder here.
    inline static ExerciseOpener exerciseOpener;

    // --- marking commands
    void handleMyTag(const QString &tag);
    void longClickToast(const QString &tag);
    void operation_KNOWN_WORD();
    void operation_UNKNOWN_UNCHECKED_WORD();
    void operation_CHECKED_WORD();
    void operation_UNCHECKED_WORD_ONLY_REPEAT();
    void operation_CHECKED_EXAMPLE();
    void operation_UNCHECKED_EXAMPLE();

    // --- layout
    Twin build(WidgetState &state) override;
    void addButtonsLayout(bool portrait);
    void changeOrientation(bool portrait) override;

    // --- panel stack and player callbacks
    void activateSubPanel() override;
    bool canCloseSubPanel() override;
    void pausePlayPlus() override;
    void stopPlayPlus() override;

    // --- the driver's view of the screen
    MyLearnProperties &session() override { return *learnProperties; }
    MyPlayMp3 &player() override { return *playMp3; }
    int64_t &curPlayItemIndex() override { return MyLearnExerciseSubPanel::curPlayItemIndex; }
    bool &previousRequested() override { return MyLearnExerciseSubPanel::previousRequested; }
    const MyVector<QString> &wordCodes() override;
    bool takeStepToNextWord() override { return MyLearnExerciseSubPanel::takeStepToNextWord(); }
    void rePlay() override;
    void noMoreWords() override;
    void fillCurProgressBar() override;

    // --- state
    MyLearnPlayDriver driver{*this};
    bool guidedLearn = false;
    bool carMode = false;
    QString curStatus;
    int64_t curExampleIndex = 0;
    bool examplesToCheck = false;
    std::function<void()> resumeRunnable;

    // --- view models
    ProgressBar playCountProgressBar;
    TextView playCountTextView;
    TextView messageTextView;
    LinearLayout imageLinearLayout;
    ImageView imageImageView;
    struct Card {
        LinearLayout layout;
        ImageView knownImageView;
        TextView textView;
        ImageButton flagImageButton;
    };
    Card enWord, huWord, enExample, huExample;
    ImageButton &startImageButton = playStopButton;
    ImageButton knownImageButton;
    ImageButton nextImageButton;
    LinearLayout buttonsLinearLayout;
    LinearLayout controlLinearLayout0;
    LinearLayout controlLinearLayout1;
    LinearLayout controlLinearLayout;
    LinearLayout topLinearLayout;
    ScrollViewA playScrollView;

protected:
    void startFromLearnStart(const MyLearnExerciseStart &start) override;
    void loadStandalone(const MyModuleCategorySubCategory &selection) override;
    void loadPanel3() override { loadLearnPlayPanel3(true); }
    void replayAfterSettings() override;
    void loadNext() override { driver.loadNext(); }
    bool interpretOwnToken(const QString &token) override;
    QString titlePrefix() const override;
    void addWordMarkEntries(MyAlert &menu) override;
    QCoro::Task<> lastCloseStep() override;
    void afterNextStop() override;
    bool endOfEmbeddedRunAsks() const override { return false; }
    bool settingsInGuidedMode() const override { return guidedLearn; }
    void updateWordKnownImageView() override;

private:
    void interpretStep();
    void recordDisplayed();
    bool writesStatistics() const;
    void recordStat(const QString &event);
    bool isCheckMode() const;
    // LEARN, LEARNQUICK, LEARNEXAMPLE and LEARNCAR share the learn script and the learn marks.
    bool isLearnMode() const;
    bool isKnown() const;
    void showLine(Card &card, const QString &html);
    void clearLines();
    void queueExampleLines();
    void launchExercise(const MyLearnPlayExerciseLaunch &launch);
    void openExercise(const MyLearnPlayExerciseLaunch &launch);
    void cutRunningWait();
    void showCheckChoice(bool choosing);
    bool markExample(bool done);
    void updateExampleKnownImageView(int64_t index);
    MyVector<Value> uncheckedRepeatItems();
    void wireControls();
    void wireCards();
    void runGuarded(const std::function<void()> &action);
    Twin buildCard(WidgetState &state, Card &card, const QString &id);
    Twin buildDisc(WidgetState &state, ImageButton &button, int64_t size, const QString &id);
    Twin getButtonsPortraitLayout(WidgetState &state);

    MyPageTopBar m_topBar;
    MyLearnExerciseSizes m_sizes;
    MyVector<QString> m_wordCodes;
    // Whether this pass through the word list showed or played anything: a list that plays
    // nothing ends instead of restarting for ever.
    bool m_passPlayedSomething = false;
    bool m_portrait = true;
};
