// The Tell page: its steps from meaning to meaning, the message with the example pair and the
// memorising hints, its script, the position text, the start/stop and Next buttons, the flags,
// the long press, a game session, and the faults it mends.

#include "StudyPageFixture.h"

#include "prgutil/SpecUtil.h"
#include "support/AlertDriver.h"
#include "support/TestName.h"
#include "util/MyException.h"
#include "util/MyTask.h"

#include <QAbstractButton>
#include <QDialog>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const StudyWord colour{u"100"_s,
                       u"color"_s,
                       u"1. sz\u00edn 2. \u00e1rnyalat 3. fest\u00e9k"_s,
                       u"1. Red is a color. 2. A light shade. 3. Wet paint."_s,
                       u"1. A piros egy sz\u00edn. 2. Egy vil\u00e1gos \u00e1rnyalat. 3. Friss fest\u00e9k."_s,
                       true,
                       true,
                       3};

class StudyTell : public StudyPageFixture {
protected:
    std::shared_ptr<MyLearnTellSubPanel> openTell(std::shared_ptr<MyLearnProperties> s)
    {
        return openStandalone<MyLearnTellSubPanel>(std::move(s));
    }
    static QString plain(const TextView &view) { return view.getText().value_or(QString()); }
    void tapButton(View &model, const std::shared_ptr<FocusNode> &node)
    {
        (void)model;
        auto *button = node->widget();
        ASSERT_TRUE(button && button->isVisible());
        UserInput::tap(button);
        settle();
    }
    int64_t displayed(const QString &code) { return cell(wordRow(code), "displayed").toLongLong(); }
    int64_t statRows() { return scalar(u"SELECT count(*) FROM learn_stat"_s); }
};

TEST_F(StudyTell, EachMeaningIsAStepWithItsPictureExamplePairAndVoice)
{
    putModule({colour});
    auto s = session(u"LEARNTELL"_s, 1);
    s->imageSize = u"M"_s;
    const auto page = openTell(s);
    const QStringList meanings{u"sz\u00edn"_s, u"\u00e1rnyalat"_s, u"fest\u00e9k"_s};
    const QStringList examples{u"Red is a color."_s, u"A light shade."_s, u"Wet paint."_s};
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        const QString n = m == 0 ? QString() : QString::number(m + 1);
        const QStringList script = scriptOf(*page, 0, m);
        EXPECT_EQ(plain(page->huWordTextView), meanings[m]);
        EXPECT_TRUE(plain(page->messageTextView).contains(examples[m]));
        EXPECT_EQ(page->imageLinearLayout.visibility, View::VISIBLE);
        EXPECT_EQ(page->imageImageView.image, SpecUtil::convertByteArrayToImageProvider(picture(u"100IMAGE"_s + n)));
        EXPECT_TRUE(script.contains(u"100:HU_WORD"_s + n)) << script.join(u", "_s).toStdString();
        EXPECT_TRUE(script.contains(u"100:US_EXAMPLE"_s + n));
        EXPECT_TRUE(script.contains(u"100:HU_EXAMPLE"_s + n));
        EXPECT_EQ(script.last(), u"STOP"_s);
        EXPECT_EQ(plain(page->playCountTextView), u"1/1"_s) << "the same word for all its meanings";
    }
}

TEST_F(StudyTell, TheNextButtonStepsThroughTheMeaningsThenTheWords)
{
    putModule({colour, {u"101"_s, u"dog"_s, u"kutya"_s, QString(), QString()}});
    showWindow();
    const auto page = openTell(session(u"LEARNTELL"_s));
    QList<std::pair<QString, int64_t>> seen{{*page->curWordCode, page->curMeaningIndex}};
    for (int i = 0; i < 4; ++i) {
        tapButton(page->nextButton, page->nextButton.focusNode);
        seen.append({*page->curWordCode, page->curMeaningIndex});
    }
    EXPECT_EQ(seen, (QList<std::pair<QString, int64_t>>{{u"100"_s, 0}, {u"100"_s, 1}, {u"100"_s, 2}, {u"101"_s, 0},
                                                       {u"100"_s, 0}}));
    EXPECT_EQ(page->playCountProgressBar.value, 0.5);
}

TEST_F(StudyTell, WithoutStepToNextWordStartStopReplaysTheMeaningAndNextMovesOn)
{
    putModule({colour});
    showWindow();
    auto s = session(u"LEARNTELL"_s);
    s->withStepToNextWord = false;
    const auto page = openTell(s);
    const int64_t shown = displayed(u"100"_s);
    EXPECT_EQ(page->playStopButton.image, SpecUtil::getAssetImage(u"icon_play_forward.png"_s)) << "rests at STOP";
    tapButton(page->playStopButton, page->playStopButton.focusNode);
    EXPECT_EQ(page->curMeaningIndex, 0);
    EXPECT_EQ(displayed(u"100"_s), shown + 1) << "the same meaning shown again";
    tapButton(page->nextButton, page->nextButton.focusNode);
    EXPECT_EQ(page->curMeaningIndex, 1);
}

TEST_F(StudyTell, AllCountsZeroGiveTheBareScript)
{
    putModule({colour});
    const auto page = openTell(session(u"LEARNTELL"_s, 0));
    EXPECT_EQ(scriptOf(*page, 0, 1),
              (QStringList{u"DISPLAYED"_s, u"BEGIN_LAYOUT_ANIMATIONS"_s, u"STOP_LAYOUT_ANIMATIONS"_s, u"STOP"_s}));
}

TEST_F(StudyTell, TheBritishVoiceAndTheWordAgainBeforeTheExamplesOfAWordOfSeveralMeanings)
{
    putModule({colour});
    auto s = session(u"LEARNTELL"_s, 1);
    s->waitBeforeWordRepeats = s->waitBeforeExampleRepeats = s->waitBetweenDiZeWords = 0;
    const auto page = openTell(s);
    EXPECT_EQ(scriptOf(*page, 0, 1),
              (QStringList{u"DISPLAYED"_s, u"BEGIN_LAYOUT_ANIMATIONS"_s, u"100:US_WORD"_s, u"WAIT:500"_s,
                           u"100:BR_WORD"_s, u"100:HU_WORD2"_s, u"100:US_WORD"_s, u"100:HU_WORD2"_s,
                           u"100:US_EXAMPLE2"_s, u"100:HU_EXAMPLE2"_s, u"STOP_LAYOUT_ANIMATIONS"_s, u"STOP"_s}));
}

struct HintCase {
    const char *name;
    const char16_t *text;
    QStringList lines;
};

class MemorizingHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(MemorizingHints, AreThePiecesOfTheCleanedText)
{
    EXPECT_EQ(MyLearnTellSubPanel::getMemorizingHints(QString::fromUtf16(GetParam().text)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, MemorizingHints,
                         ::testing::Values(HintCase{"bracketed part cut, one line for two combinations",
                                                    u"ice cream (colloquial)", {u"ice  + (cream)"_s}},
                                           HintCase{"braces and square brackets cut too",
                                                    u"ice {x} cream [y]", {u"ice  + (cream)"_s}},
                                           HintCase{"one short word has none", u"go", {}}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(StudyTell, TheMessageShowsTheHintsOfTheWord)
{
    putModule({{u"101"_s, u"ice cream (colloquial)"_s, u"fagylalt"_s, QString(), QString()}});
    const auto page = openTell(session(u"LEARNTELL"_s));
    const QString message = plain(page->messageTextView);
    EXPECT_TRUE(message.contains(u"Ideas_for_memorizing_\nice \u00A0+ (cream)"_s)) << "both spaces are shown: "
                                                                                    << message.toStdString();
    EXPECT_FALSE(message.contains(u"You_can_also_use_the_following_sentence_"_s)) << "no example pair";
}

struct PositionCase {
    const char *name;
    int words;
    int64_t displayUnknownCount;
    const char16_t *text;
};

class TellPosition : public StudyTell, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(TellPosition, ShowsAPlusWhenTheRoundWasCut)
{
    QList<StudyWord> words;
    for (int i = 0; i < GetParam().words; ++i)
        words.append({QString::number(500 + i), u"w%1"_s.arg(i), u"m%1"_s.arg(i), QString(), QString(), false});
    putModule(words);
    auto s = session(u"LEARNTELL"_s);
    s->displayUnknownCount = GetParam().displayUnknownCount;
    const auto page = openTell(s);
    EXPECT_EQ(plain(page->playCountTextView), QString::fromUtf16(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Rounds, TellPosition,
                         ::testing::Values(PositionCase{"cut to 25", 30, 25, u"1/25+"},
                                           PositionCase{"12 of at most 25", 12, 25, u"1/12"}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(StudyTell, AGameSessionWritesNoDisplayAndNoStatistics)
{
    putModule({colour});
    auto s = session(u"LEARNTELL"_s);
    s->gameMode = true;
    const auto page = openTell(s);
    ASSERT_EQ(page->curWordCode, u"100"_s);
    EXPECT_EQ(displayed(u"100"_s), 0);
    EXPECT_EQ(statRows(), 0);

    s->gameMode = false;
    scriptOf(*page, 0, 0);
    EXPECT_EQ(statRows(), 1) << "outside a game the step writes its event";
}

TEST_F(StudyTell, TheFlagPlaysTheWordWithItsBritishVoice)
{
    putModule({colour});
    showWindow();
    const auto page = openTell(session(u"LEARNTELL"_s));
    tapButton(page->enWordFlagImageButton, page->enWordFlagImageButton.focusNode);
    // The word's voice plays first; the British one waits behind it.
    EXPECT_TRUE(page->playMp3->isPlaying());
    EXPECT_EQ(queue(*page), (QStringList{u"100:BR_WORD"_s, u"STOP"_s}));
}

TEST_F(StudyTell, ALongPressOnTheWordOffersItsSearch)
{
    putModule({colour});
    showWindow();
    const auto page = openTell(session(u"LEARNTELL"_s));
    QWidget *text = widgetOf(page->enWordTextView);
    ASSERT_TRUE(text);
    UserInput::longPress(text, scheduler);
    settle();
    QDialog *alert = AlertDriver::top();
    ASSERT_TRUE(alert);
    EXPECT_EQ(AlertDriver::title(alert), u"Special_operations"_s);
    EXPECT_TRUE(AlertDriver::buttons(alert).contains(u"Search: color"_s)) << AlertDriver::buttons(alert).join(u"|"_s).toStdString();
}

TEST_F(StudyTell, AWordWithoutMeaningsShowsAnEmptyLineAndQueuesNoMeaningVoice)
{
    putModule({{u"102"_s, u"thing"_s, QString(), u"A thing."_s, QString()}});
    const auto page = openTell(session(u"LEARNTELL"_s, 1));
    const QStringList script = scriptOf(*page, 0, 0);
    EXPECT_EQ(plain(page->huWordTextView), QString());
    EXPECT_FALSE(script.join(u" "_s).contains(u"HU_WORD"_s)) << script.join(u", "_s).toStdString();
    EXPECT_TRUE(script.contains(u"102:US_WORD"_s));
    advance(1000);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

TEST_F(StudyTell, ASelectionWithoutSuitableWordsSaysSoAndGoesBack)
{
    putModule({colour});
    db->setLearnWordKnownAndChecked(u"100"_s, true, std::nullopt);
    auto s = session(u"LEARNTELL"_s);
    s->displayKnown = false;
    s->displayUnknown = true;
    const int below = main->getStackSubPanelCount();
    openTell(s);
    advance(1000);
    EXPECT_EQ(main->getStackSubPanelCount(), below);
    ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()),
              u"No__more__suitable_words_in_this_word_list_for_the_selected_terms_"_s);
}

TEST_F(StudyTell, APageWhosePlayerCannotBeMadeReportsItAndGoesBack)
{
    putModule({colour});
    MyLearnExerciseSubPanel::playerMaker = [](MyPlayMp3Interface *, QString, QString) -> std::shared_ptr<MyPlayMp3> {
        throw MyStateError(u"no player"_s);
    };
    const int below = main->getStackSubPanelCount();
    bool loaded = false;
    AppUIUtil::openLearnTellSubPanel([&loaded] { loaded = true; });
    advance(1000);
    EXPECT_FALSE(loaded) << "nothing runs on a page without its player";
    EXPECT_EQ(main->getStackSubPanelCount(), below);
    ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).contains(u"no player"_s));
}

TEST_F(StudyTell, CallbacksAndPostedStepsAfterClosingReachNothing)
{
    putModule({colour, {u"101"_s, u"dog"_s, u"kutya"_s, QString(), QString()}});
    showWindow();
    const auto page = openTell(session(u"LEARNTELL"_s, 2));
    ASSERT_TRUE(page->playMp3->isPlaying());
    // Next posts its step; the page closes before the step runs.
    tapButton(page->nextButton, page->nextButton.focusNode);
    ASSERT_EQ(page->curMeaningIndex, 1);
    // A tap settles its layouts and with them the step it posts; the handler leaves the step
    // posted, the moment this test is about.
    detach(page->operation_NEXT());
    main->goBack(false);
    const auto player = page->playMp3;
    advance(10000);
    EXPECT_TRUE(page->isClosed());
    EXPECT_EQ(page->curMeaningIndex, 1) << "the step posted before the close did not run";
    EXPECT_TRUE(player->isStopped());
    EXPECT_EQ(player->listener, nullptr);
    player->startAndPlayNext();
    EXPECT_EQ(page->curMeaningIndex, 1);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

} // namespace
