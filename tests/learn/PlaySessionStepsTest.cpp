#include "learn/MyLearnPlayDriver.h"
#include "learn/MyLearnProperties.h"
#include "mp3/MyPlayMp3.h"

#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/QtPrinters.h"
#include "support/ScriptedRandom.h"
#include "support/SettableClock.h"
#include "support/VirtualScheduler.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A screen that builds each word as one queued item and writes down what the session did:
// the index of each word built, each exercise round as its tokens in brackets, and the end.
class RecordingScreen : public MyLearnPlayDriver::Host {
public:
    explicit RecordingScreen(int words)
    {
        for (int i = 0; i < words; ++i)
            codes.add(QString::number(1000 + i));
        settings.withGame5 = false;
        settings.withRepeat5 = false;
    }
    MyLearnProperties &session() override { return settings; }
    MyPlayMp3 &player() override { return *m_player; }
    int64_t &curPlayItemIndex() override { return index; }
    bool &previousRequested() override { return previous; }
    const MyVector<QString> &wordCodes() override { return codes; }
    bool takeStepToNextWord() override { return std::exchange(nextPressed, false) || settings.withStepToNextWord; }
    bool fillCurPlayList(int64_t i) override
    {
        trace.append(QString::number(i));
        if (!silent)
            m_player->operationV.add(Value(u"WORD"_s));
        return true;
    }
    void rePlay() override
    {
        trace.append(u"end"_s);
        ended = true;
    }
    void noMoreWords() override { trace.append(u"none"_s); }
    void fillCurProgressBar() override {}

    // One step on an empty queue, as the interpreter asks for it; a round shows as its tokens.
    void step(MyLearnPlayDriver &driver)
    {
        m_player->operationV.removeAllElements();
        driver.loadNext();
        QStringList round;
        for (const Value &item : m_player->operationV)
            if (item.toString() != u"WORD"_s)
                round.append(item.toString());
        if (!round.isEmpty())
            trace.append(u"["_s + round.join(u' ') + u"]"_s);
    }
    QString runToEnd(MyLearnPlayDriver &driver)
    {
        for (int guard = 0; !ended && guard < 100; ++guard)
            step(driver);
        return trace.join(u' ');
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    FakeAudio &audio = installFakeAudio(scheduler);
    FakeSpeech &speech = installFakeSpeech(scheduler);
    std::shared_ptr<MyPlayMp3> m_player = std::make_shared<MyPlayMp3>(nullptr, u".t1"_s, u".t2"_s);
    MyLearnProperties settings;
    MyVector<QString> codes;
    int64_t index = -1;
    bool previous = false;
    bool nextPressed = false;
    bool silent = false;
    bool ended = false;
    QStringList trace;
};

TEST(PlaySessionSteps, ARepeatedBatchPlaysItsWordsAgainBeforeTheNextBatch)
{
    RecordingScreen screen(7);
    screen.settings.withRepeat5 = true;
    MyLearnPlayDriver driver(screen);
    EXPECT_EQ(screen.runToEnd(driver), u"0 1 2 3 4 0 1 2 3 4 5 6 5 6 end"_s);
}

TEST(PlaySessionSteps, ExerciseRoundsFollowEveryFifthAndTheLastWord)
{
    installSettableClock();
    ScriptedRandom &random = installScriptedRandom();
    // Pair with its meanings shown, the hidden-English Choose, no Tell; then the shuffle's draws.
    random.script({1, 0, 1});
    RecordingScreen screen(7);
    screen.settings.withGame5 = true;
    MyLearnPlayDriver driver(screen);
    const QString trace = screen.runToEnd(driver);
    EXPECT_TRUE(trace.startsWith(u"0 1 2 3 4 ["_s)) << trace.toStdString();
    EXPECT_EQ(trace.count(u'['), 2);
    EXPECT_TRUE(trace.contains(u"] 5 6 ["_s) && trace.endsWith(u"] end"_s)) << trace.toStdString();
    // The draws: Pair with its meanings, the Choose without the English text, no Tell.
    const QString first = trace.section(u'[', 1).section(u']', 0, 0);
    EXPECT_TRUE(first.contains(u"REPEAT_LEARNPAIR "_s) && first.contains(u"DIZE_HIDEENTEXT"_s)
                && !first.contains(u"TELL"_s))
        << first.toStdString();
    // Each round holds Pair, two Choose and, last, Write.
    for (const QString &round : trace.split(u'[').mid(1)) {
        const QString tokens = round.section(u']', 0, 0);
        EXPECT_EQ(tokens.count(u"REPEAT_LEARNPAIR"_s), 1);
        EXPECT_EQ(tokens.count(u"REPEAT_LEARNCHOOSE_"_s), 2);
        EXPECT_TRUE(tokens.endsWith(u"REPEAT_LEARNWRITE_ENEN"_s));
    }
    EXPECT_EQ(driver.repeat5WordCodeV.toString(), u"[1005, 1006]"_s);
}

TEST(PlaySessionSteps, ASilentRoundHasNoTellAndNoWrite)
{
    installSettableClock();
    RecordingScreen screen(2);
    screen.settings.withGame5 = true;
    screen.settings.repeatEnWordCount = screen.settings.repeatHuWordCount = 0;
    MyLearnPlayDriver driver(screen);
    const QString trace = screen.runToEnd(driver);
    EXPECT_FALSE(trace.contains(u"TELL"_s) || trace.contains(u"WRITE"_s)) << trace.toStdString();
    EXPECT_TRUE(trace.contains(u"REPEAT_LEARNCHOOSE_DIZE"_s)) << trace.toStdString();
}

TEST(PlaySessionSteps, ACheckRoundHasExactlyThreeExercises)
{
    installSettableClock();
    ScriptedRandom &random = installScriptedRandom();
    random.script({0, 0, 0}); // Tell drawn in: five tokens before the cut
    RecordingScreen screen(5);
    screen.settings.withGame5 = true;
    screen.settings.learnMode = u"CHECK"_s;
    MyLearnPlayDriver driver(screen);
    const QString trace = screen.runToEnd(driver);
    const QString round = trace.section(u'[', 1).section(u']', 0, 0);
    EXPECT_EQ(round.split(u' ').size(), 3) << trace.toStdString();
}

TEST(PlaySessionSteps, TheMinuteClockQueuesOneExerciseAfterEachWholeMinute)
{
    SettableClock &clock = installSettableClock();
    RecordingScreen screen(20);
    screen.settings.withGame5 = true;
    MyLearnPlayDriver driver(screen);
    screen.step(driver);
    clock.advanceMilliseconds(59'999);
    screen.step(driver);
    EXPECT_EQ(screen.trace.join(u' '), u"0 1"_s);
    clock.advanceMilliseconds(1);
    screen.step(driver);
    ASSERT_EQ(screen.trace.size(), 3);
    EXPECT_TRUE(screen.trace.last().startsWith(u"[RANDOM_"_s)) << screen.trace.last().toStdString();
    EXPECT_FALSE(driver.variedGameStartTime.has_value());
    // Nine minutes bring each of the nine exercises once.
    QStringList seen{screen.trace.last()};
    for (int minute = 0; minute < 8; ++minute) {
        screen.step(driver); // the clock starts again at the next step
        clock.advanceMilliseconds(60'000);
        screen.step(driver);
        seen.append(screen.trace.last());
    }
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), 9);
}

TEST(PlaySessionSteps, WithoutStepToNextWordTheWordRepeatsUntilNext)
{
    RecordingScreen screen(3);
    screen.settings.withStepToNextWord = false;
    MyLearnPlayDriver driver(screen);
    for (int i = 0; i < 3; ++i)
        screen.step(driver);
    EXPECT_EQ(screen.trace.join(u' '), u"0 0 0"_s);
    screen.nextPressed = true;
    screen.step(driver);
    screen.step(driver);
    EXPECT_EQ(screen.trace.join(u' '), u"0 0 0 1 1"_s);
}

TEST(PlaySessionSteps, PreviousAtTheFirstWordEndsTheList)
{
    RecordingScreen screen(3);
    MyLearnPlayDriver driver(screen);
    screen.step(driver);
    screen.step(driver);
    screen.previous = true;
    screen.step(driver);
    screen.previous = true;
    screen.step(driver);
    EXPECT_EQ(screen.trace.join(u' '), u"0 1 0 end"_s);
}

TEST(PlaySessionSteps, AWordThatQueuesNothingClosesTheSession)
{
    RecordingScreen screen(3);
    screen.silent = true;
    MyLearnPlayDriver driver(screen);
    screen.step(driver);
    EXPECT_EQ(screen.trace.join(u' '), u"0 none"_s);
    EXPECT_TRUE(driver.repeat5IndexV.empty());
}

} // namespace
