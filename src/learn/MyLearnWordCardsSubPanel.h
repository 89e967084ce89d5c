#pragma once

#include "learn/MyLearnExerciseSizes.h"
#include "learn/MyLearnExerciseSubPanel.h"
#include "stackpanel/MyPageTopBar.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/ScrollViewA.h"
#include "uiutilandroid/TextView.h"

#include <QString>

#include <cstdint>
#include <vector>

// The speak-aloud pages, Tell and the Recognizer: one word (or example pair) on two cards with
// their flags and known icons, a message card, the picture of the meaning number, the progress
// bar with its position text and the start/stop button. They load, step from meaning to meaning
// and word to word, and queue their scripts alike; each gives its own step (fillCurPlayList) and
// arranges the parts in its own order.
class MyLearnWordCardsSubPanel : public MyLearnExerciseSubPanel {
public:
    using Texts = std::optional<MyVector<QString>>;

    // Tell's sizes: base 20, the holder sized with the picture; the Recognizer's: the base from
    // its meaning view, the picture alone.
    MyLearnWordCardsSubPanel(MyAppMainPanel &mainPanel, QString route, std::optional<int64_t> fixedBase,
                             bool sizesHolder);

    void playNextPlus() override;

    // Shows the word at index with that meaning and queues its script; false when the step was
    // skipped.
    virtual bool fillCurPlayList(int64_t index, int64_t meaningIndex) = 0;
    void setImageAndTextSize();
    void fillImage(int64_t position);
    void updateWordKnownImageView() override;
    void fillCurProgressBar();

    ProgressBar playCountProgressBar;
    TextView playCountTextView;
    LinearLayout enWordLinearLayout;
    ImageView enWordKnownImageView;
    TextView enWordTextView;
    ImageButton enWordFlagImageButton;
    LinearLayout huWordLinearLayout;
    ImageView huWordKnownImageView;
    TextView huWordTextView;
    ImageButton huWordFlagImageButton;
    LinearLayout messageLinearLayout;
    ImageView messageKnownImageView;
    TextView messageTextView;
    LinearLayout imageLinearLayout;
    ImageView imageImageView;
    ScrollViewA scrollView1;

protected:
    // The flag taps.
    virtual void playEnglish() = 0;
    virtual void playMeaning() = 0;
    // Word mode of the Recognizer: one step per word, the meaning index left as it is.
    virtual bool stepsByWord() const { return false; }

    // The common wiring of the lay-out step, in its order: title, long presses, icons gone,
    // flags, start/stop; then the screen's own taps, sizes, and the start of the player.
    void wireCards();
    void startRound();
    void loadNext() override;
    // Sizes, the current step again with the new settings, and play.
    void replayAfterSettings() override;

    // The current word at index, loaded for showing and speaking; the meaning index and code set.
    void loadWord(int64_t index, int64_t meaningIndex);
    // "3/25", with "+" when the round was cut to DISPLAYUNKNOWNCOUNT words.
    QString positionText() const;
    bool hasNextMeaning() const;
    int64_t wordCount() const;
    // The meaning at the index; "" when the word has none there.
    QString meaningAt(int64_t index) const;
    static bool hasText(const Texts &texts, int64_t index);
    static bool hasAnyText(const Texts &texts);

    // Appends a script item, expanding an "ADD_OPERATION_" placeholder for the current word.
    void addItem(MyVector<Value> &script, const QString &item);
    // Appends it unless the script already ends at a wait.
    void addItemUnlessAtWait(MyVector<Value> &script, const QString &item);
    // The meaning voice of the meaning index, after the word-repeat wait; nothing for a word
    // without a meaning there.
    void addMeaningVoice(MyVector<Value> &script);
    void queueScript(const MyVector<Value> &script);

    // The page's parts.
    Twin topBar(WidgetState &state);
    Twin progressRow(WidgetState &state);
    // A card of an icon (none on Tell's message card), a text and a flag button (none on the
    // message card).
    Twin wordCard(WidgetState &state, LinearLayout &card, ImageView *icon, TextView &text, ImageButton *flag,
                  const QString &placeholder, const QString &flagPicture, double fontSize);
    Twin pictureBlock(WidgetState &state);
    Twin page(WidgetState &state, std::vector<Twin> body, std::vector<Twin> footer);

    // The word voices (each pass: the study-language voice, then the meaning's) and the example
    // voices of the current step, between the opening tokens and the two closing ones.
    MyVector<Value> buildScript(const QString &lastToken);
    // Tell: the British voice and the word said in the meaning language after the first voice.
    virtual void addAfterFirstWordVoice(MyVector<Value> &script) { (void)script; }
    // Tell: the word and its meaning again before the first pass of examples.
    virtual void addBeforeExampleVoices(MyVector<Value> &script, int64_t pass) { (void)script; (void)pass; }

    MyLearnExerciseSizes sizes;
    MyPageTopBar m_topBar;
};
