#include "PlayScreenFixture.h"

#include "db/MyWordData.h"
#include "learn/MyKnownRules.h"
#include "learn/MyLearnPanelInputs.h"
#include "mp3/WaitAndPlayNextThread.h"
#include "support/AlertDriver.h"
#include "PlayQueueText.h"
#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyTask.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

class PlayScreen : public PlayScreenFixture {
protected:
    void SetUp() override
    {
        PlayScreenFixture::SetUp();
        addOwnList({u"cat=macska"_s, u"dog=kutya"_s, u"owl=bagoly"_s});
    }
};

TEST_F(PlayScreen, AnOwnListIsLearntWordByWordWithSpeechOnly)
{
    MyLearnPlaySubPanel &play = openPlay(quietSession(u"LEARN"_s));
    EXPECT_EQ(play.wordCodes().size(), 3);
    run(30'000);
    for (const QString &word : {u"cat"_s, u"dog"_s, u"owl"_s})
        EXPECT_GE(displayedCount(word), 1) << word.toStdString();
    EXPECT_GE(todayStat(u"day_displayed_count_learn"_s), 6) << "each word counts when built and when shown";
    EXPECT_TRUE(audio->log.isEmpty()) << "own words have no recordings";
    EXPECT_TRUE(speech->log.join(u' ').contains(u"say cat"_s)) << speech->log.join(u' ').toStdString();
    EXPECT_TRUE(speech->log.join(u' ').contains(u"say macska"_s));
}

} // namespace

namespace {


class PlayMarks : public PlayScreen {
protected:
    // Word 0 shown, the player in a running wait of 5 s with the given items behind it.
    MyLearnPlaySubPanel &waitingOnFirstWord(const QString &mode, const std::vector<const char16_t *> &rest)
    {
        showWindow();
        MyLearnPlaySubPanel &play = openPlay(quietSession(mode));
        MyPlayMp3 &player = *play.playMp3;
        player.operationV.removeAllElements();
        player.operationV.add(Value(u"WAIT:5000"_s));
        for (const char16_t *item : rest)
            player.operationV.add(Value(QString::fromUtf16(item)));
        player.startAndPlayNext();
        settle();
        EXPECT_TRUE(player.waitThread);
        return play;
    }
    QWidget *disc(const ImageButton &button) { return frameOf(button); }
    // The known box of the word on the screen.
    int64_t box() { return MyKnownRules::getBoxNumber(page->curWordCode.value_or(QString())); }
    // The word shown at the choice of a self-check, its discs offered.
    MyLearnPlaySubPanel &choosingOnFirstWord()
    {
        MyLearnPlaySubPanel &play = waitingOnFirstWord(u"CHECK"_s, {u"CHECK_WAIT_CHOOSE", u"MARK", u"MARK"});
        play.playMp3->waitThread->millis = 0;
        run(200);
        EXPECT_TRUE(disc(play.knownImageButton)->isVisible() && disc(play.nextImageButton)->isVisible());
        return play;
    }
};

// The known disc pressed while the word waits: the word's box, the day's count and the queue
// behind the cut wait.
struct KnownCase {
    const char *name;
    const char16_t *mode;
    std::vector<const char16_t *> queued;
    bool knownBefore;
    int64_t box, knownCounted;
    const char16_t *queueAfter;
};

class PlayKnownMark : public PlayMarks, public ::testing::WithParamInterface<KnownCase> {};

TEST_P(PlayKnownMark, RaisesAnUnknownWordAndCutsTheWaits)
{
    const KnownCase &c = GetParam();
    MyLearnPlaySubPanel &play = waitingOnFirstWord(QString::fromUtf16(c.mode), c.queued);
    if (c.knownBefore)
        MyKnownRules::levelUpForce(*play.curWordCode);
    ASSERT_TRUE(disc(play.knownImageButton) && disc(play.knownImageButton)->isVisible())
        << "the disc shown when the wait began stays until the next step";
    UserInput::tap(disc(play.knownImageButton));
    EXPECT_EQ(box(), c.box);
    EXPECT_EQ(todayStat(u"day_known_count"_s), c.knownCounted);
    if (!c.knownBefore) {
        EXPECT_EQ(play.knownImageButton.visibility, View::INVISIBLE);
    }
    EXPECT_EQ(play.playMp3->waitThread ? play.playMp3->waitThread->millis : 0, 0);
    EXPECT_EQ(playQueueText(play.playMp3->operationV), QString::fromUtf16(c.queueAfter))
        << "the running wait was cut";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlayKnownMark,
    ::testing::Values(KnownCase{"learn skips the next pause", u"LEARN", {u"MARK", u"WAIT:3000"}, false, 2, 1, u"MARK / WAIT:0"},
                      KnownCase{"a known word changes nothing but the waits", u"LEARN", {u"MARK", u"WAIT:3000"}, true, 2,
                                0, u"MARK / WAIT:0"},
                      KnownCase{"learn quick keeps the queued waits", u"LEARNQUICK", {u"MARK", u"WAIT:3000"}, false, 2,
                                1, u"MARK / WAIT:3000"}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(PlayMarks, KnownCutsTheRunningWaitAtOnce)
{
    MyLearnPlaySubPanel &play = waitingOnFirstWord(u"LEARN"_s, {u"STATUS:WORD", u"WAIT:3000", u"MARK"});
    UserInput::tap(disc(play.knownImageButton));
    run(200);
    EXPECT_FALSE(play.playMp3->waitThread) << "the cut wait ended";
    EXPECT_EQ(playQueueText(play.playMp3->operationV).toStdString(), "") << "WAIT:0 ran at once";
}

TEST_F(PlayMarks, KnownDuringAReplayKeepsTheBatch)
{
    MyLearnPlaySubPanel &play = waitingOnFirstWord(u"LEARN"_s, {u"MARK"});
    play.driver.repeat5IndexV = {0, 1};
    play.driver.repeat5Running = true;
    UserInput::tap(disc(play.knownImageButton));
    EXPECT_EQ(play.driver.repeat5IndexV.size(), 2);
    play.driver.repeat5Running = false;
    // The word is known now and its disc gone; no control marks it again, so the handler stands in.
    play.operation_KNOWN_WORD();
    EXPECT_EQ(play.driver.repeat5IndexV.size(), 1) << "outside a replay the word leaves the batch";
}

TEST_F(PlayMarks, CheckedMakesAnUnknownWordKnownAndCheckedInOnePress)
{
    MyLearnPlaySubPanel &play = choosingOnFirstWord();
    EXPECT_EQ(play.knownImageButton.tag.toString(), u"CHECKED_WORD"_s);
    UserInput::tap(disc(play.knownImageButton));
    settle();
    EXPECT_EQ(box(), 3) << "known and checked";
    EXPECT_EQ(todayStat(u"day_checked_count"_s), 1);
    EXPECT_FALSE(disc(play.knownImageButton)->isVisible());
    // Within the interval the rules refuse; the press still counts. The disc is gone after the
    // first press and no other control checks the word, so the handler stands in.
    play.operation_CHECKED_WORD();
    EXPECT_EQ(box(), 3);
    EXPECT_EQ(todayStat(u"day_checked_count"_s), 2);
    run(200);
    ASSERT_TRUE(MyMessageBar::current());
    EXPECT_TRUE(MyMessageBar::current()->text().contains(u"Levelling_up_is_not_possible"_s));
}

TEST_F(PlayMarks, UncheckedRepeatsTheWordThreeTimesWithTheBritishVoiceOnce)
{
    MyLearnPlaySubPanel &play = choosingOnFirstWord();
    play.curWordData->enWordMp3 = QByteArray("US");
    play.curWordData->brWordMp3 = QByteArray("BR");
    play.playMp3->operationV.removeAt(0);
    EXPECT_EQ(play.nextImageButton.tag.toString(), u"UNCHECKED_WORD_ONLY_REPEAT"_s);
    UserInput::tap(disc(play.nextImageButton));
    // The first wait is running; the rest waits in the queue.
    EXPECT_EQ(playQueueText(play.playMp3->operationV),
              u"{US} / WAIT:500 / {BR} / WAIT:500 / SPEAK:HU|"_s + *play.curWordData->huWord
                  + u" / WAIT:1000 / WAIT:500 / {US} / WAIT:1000 / WAIT:500 / {US} / WAIT:1000 / MARK"_s);
    EXPECT_EQ(todayStat(u"day_checked_count_notok"_s), 1);
}

TEST_F(PlayMarks, ALongPressShowsTheNoticeAndRunsNothing)
{
    MyLearnPlaySubPanel &play = waitingOnFirstWord(u"LEARN"_s, {u"MARK"});
    UserInput::longPress(disc(play.knownImageButton), scheduler);
    run(200);
    EXPECT_LT(box(), 2) << "not raised";
    ASSERT_TRUE(MyMessageBar::current());
    EXPECT_TRUE(MyMessageBar::current()->text().contains(u"Known"_s)) << MyMessageBar::current()->text().toStdString();
    EXPECT_TRUE(play.playMp3->waitThread) << "the wait runs on";
}

TEST_F(PlayMarks, AFlagReplaysTheWordAndALongPressOnATextOffersItsSearch)
{
    MyLearnPlaySubPanel &play = waitingOnFirstWord(u"LEARN"_s, {u"MARK"});
    ASSERT_TRUE(frameOf(play.enWord.flagImageButton));
    speech->log.clear();
    UserInput::tap(frameOf(play.enWord.flagImageButton));
    run(2000);
    EXPECT_TRUE(speech->log.join(u' ').contains(u"say "_s + *play.curWordData->enWord)) << speech->log.join(u' ').toStdString();
    play.playMp3->operationV.removeAllElements();
    play.playMp3->operationV.add(Value(u"EN_DISPLAY:cat"_s));
    play.playMp3->operationV.add(Value(u"MARK"_s));
    play.playMp3->startAndPlayNext();
    settle();
    ASSERT_TRUE(frameOf(play.enWord.textView));
    UserInput::longPress(frameOf(play.enWord.textView), scheduler);
    settle();
    ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
    EXPECT_TRUE(AlertDriver::buttons(AlertDriver::top()).join(u'|').contains(u"Search: cat"_s))
        << AlertDriver::buttons(AlertDriver::top()).join(u'|').toStdString();
    AlertDriver::escape(AlertDriver::top());
}

} // namespace
