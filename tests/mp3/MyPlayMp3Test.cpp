#include "support/ScriptPage.h"

#include "mp3/WaitAndPlayNextThread.h"
#include "platform/QtSpeechEngine.h"
#include "prgutil/ProgramState.h"
#include "support/AlertDriver.h"
#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QByteArray clip("ID3 clip");

// Texts in the UI language, as in the running program, for the life of the object.
struct TranslatedTexts {
    TranslatedTexts() { ProgramState::setProgramStarted(true); }
    ~TranslatedTexts() { ProgramState::setProgramStarted(false); }
};

class ScriptPlayer : public ScriptFixture {
protected:
    ScriptPage page{scheduler, u".test.mp3"_s, u".test2.mp3"_s};
    MyPlayMp3 &player = *page.player;

    QStringList audioEvents(const QString &prefix) const { return audio.log.filter(prefix); }
};

// --- waits

struct WaitCase {
    const char *name;
    const char16_t *item;
    int64_t nextAt;
};

class Waits : public ScriptPlayer, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Waits, AskForTheNextStepAfterTheirTime)
{
    page.queue({QString::fromUtf16(GetParam().item), ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(GetParam().nextAt > 0 ? GetParam().nextAt - 1 : 0);
    if (GetParam().nextAt > 0) {
        EXPECT_EQ(page.stepTimes.size(), 1) << "not before its time";
    }
    scheduler.advance(1);
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, GetParam().nextAt}));
    EXPECT_TRUE(page.headIsMark());
}

INSTANTIATE_TEST_SUITE_P(Items, Waits, ::testing::Values(WaitCase{"zero", u"WAIT:0", 0},
                                                         WaitCase{"negative", u"WAIT:-5", 0},
                                                         WaitCase{"no number", u"WAIT:x", 0},
                                                         WaitCase{"250 ms", u"WAIT:250", 250}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(ScriptPlayer, AWaitRunsInStepsOfAtMost100Ms)
{
    page.queue({u"WAIT:250"_s});
    player.startAndPlayNext();
    QList<int64_t> rests;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(player.waitThread);
        rests.append(player.waitThread->millis);
        scheduler.advance(100);
    }
    EXPECT_EQ(rests, (QList<int64_t>{150, 50, 0})) << "100, 100, then 50 ms";
    EXPECT_FALSE(player.waitThread);
}

TEST_F(ScriptPlayer, StopHaltsTheScriptAndKeepsTheRest)
{
    page.queue({u"STOP"_s, clip});
    player.startAndPlayNext();
    scheduler.advance(5000);
    ASSERT_EQ(player.operationV.size(), 1);
    EXPECT_EQ(player.operationV.elementAt(0), Value(clip));
    EXPECT_TRUE(audioEvents(u" play "_s).isEmpty());
}

// --- clips

TEST_F(ScriptPlayer, EveryClipGetsANewFileAndTheBaseNamesAlternate)
{
    ScriptPage other(scheduler, u".test31.mp3"_s, u".test32.mp3"_s);
    page.queue({clip, clip});
    other.queue({clip});
    player.startAndPlayNext();
    scheduler.advance(50);
    other.player->startAndPlayNext();
    scheduler.advance(5000);
    const QStringList plays = audioEvents(u" play "_s);
    ASSERT_EQ(plays.size(), 3);
    const auto number = [&](int i) { return plays[i].section(u'_', -1).toLongLong(); };
    EXPECT_TRUE(plays[0].contains(u" .test2.mp3_"_s)) << plays[0].toStdString();
    EXPECT_TRUE(plays[1].contains(u" .test32.mp3_"_s)) << plays[1].toStdString();
    EXPECT_TRUE(plays[2].contains(u" .test.mp3_"_s)) << plays[2].toStdString();
    EXPECT_EQ(number(1), number(0) + 1);
    EXPECT_EQ(number(2), number(0) + 2);
    EXPECT_GT(number(0), 1'000'000'000'000) << "the numbers start from the clock";
}

TEST_F(ScriptPlayer, AClipWithoutDurationEndsAt3000Ms)
{
    audio.next.lengthMs = 10000;
    audio.next.durationKnownAfterMs.reset();
    page.queue({clip, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(4000);
    EXPECT_EQ(audioEvents(u"pause"_s), QStringList{u"p2 pause at 3000"_s});
    EXPECT_TRUE(page.headIsMark());
    EXPECT_EQ(page.stepTimes.size(), 2);
}

TEST_F(ScriptPlayer, AClipEndsAtItsDurationKnownLate)
{
    audio.next.lengthMs = 1500;
    audio.next.durationKnownAfterMs = 700;
    page.queue({clip, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(1900);
    ASSERT_EQ(page.stepTimes.size(), 2);
    EXPECT_LE(page.stepTimes[1], 1900);
    EXPECT_GE(page.stepTimes[1], 1600);
}

TEST_F(ScriptPlayer, AClipThatNeverStartsGivesUpAfterAbout2Seconds)
{
    audio.next.neverStarts = true;
    page.queue({clip, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(2099);
    EXPECT_EQ(page.stepTimes.size(), 1);
    scheduler.advance(1);
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, 2100}));
}

TEST_F(ScriptPlayer, APauseInAClipResumesItAndThenWaitsForTheNextStart)
{
    audio.next.lengthMs = 1000;
    page.queue({clip, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(500);
    ASSERT_TRUE(player.isPlaying());
    player.startOrPausePlay();
    EXPECT_TRUE(player.pausedInFile);
    scheduler.advance(300);
    player.startOrPausePlay();
    EXPECT_EQ(audioEvents(u"resume"_s).size(), 1);
    scheduler.advance(3000);
    EXPECT_FALSE(player.mediaPlayer_isPlaying()) << "the clip played to its end";
    EXPECT_EQ(page.stepTimes.size(), 1) << "nothing asks for a step after a resumed clip";
    player.startOrPausePlay();
    EXPECT_EQ(page.stepTimes.size(), 2);
    EXPECT_TRUE(page.headIsMark());
}

TEST_F(ScriptPlayer, APauseInAWaitDropsItsRest)
{
    page.queue({u"WAIT:1000"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(300);
    detach(player.pausePlay());
    scheduler.advance(3000);
    EXPECT_EQ(page.stepTimes.size(), 1);
    player.startOrPausePlay();
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, 3300}));
    EXPECT_TRUE(page.headIsMark());
}

TEST_F(ScriptPlayer, AfterStopTheQueueIsEmptyAndNoStepFollows)
{
    page.queue({u"WAIT:100"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(50);
    detach(player.stopPlay());
    scheduler.advance(1000);
    EXPECT_TRUE(player.operationV.empty());
    EXPECT_EQ(page.stepTimes.size(), 1);
    EXPECT_EQ(page.calls.last(), u"stop"_s);
}

// A clip waits 100 ms for its load; a pause or stop in that time must hold it.
TEST_F(ScriptPlayer, AStopBeforeTheClipLoadsKeepsItSilent)
{
    page.queue({clip});
    player.startAndPlayNext();
    EXPECT_TRUE(player.isPlaying()) << "a clip waiting to load counts as playing";
    scheduler.advance(50);
    detach(player.stopPlay());
    player.deleteTestFiles();
    scheduler.advance(3000);
    EXPECT_TRUE(audioEvents(u" play "_s).isEmpty());
}

TEST_F(ScriptPlayer, APauseBeforeTheClipLoadsPlaysItAtTheNextStart)
{
    page.queue({clip, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(50);
    player.startOrPausePlay();
    scheduler.advance(1000);
    EXPECT_TRUE(audioEvents(u" play "_s).isEmpty());
    player.startOrPausePlay();
    scheduler.advance(200);
    EXPECT_EQ(audioEvents(u" play "_s).size(), 1);
    EXPECT_TRUE(player.mediaPlayer_isPlaying());
    scheduler.advance(3000);
    EXPECT_EQ(page.stepTimes.size(), 1) << "as after a paused clip, nothing asks for a step";
    player.startOrPausePlay();
    EXPECT_TRUE(page.headIsMark());
    EXPECT_EQ(page.stepTimes.size(), 2);
}

TEST_F(ScriptPlayer, WithoutASoundDeviceOnlyThePlayersFirstFailureIsShown)
{
    QTemporaryDir logDir;
    MyUtil::setErrorLogName(logDir.filePath(u"errorlog.txt"_s));
    audio.next.error = u"No sound device"_s;
    page.queue({clip, clip, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(6000);
    EXPECT_TRUE(page.headIsMark()) << "the script goes on";
    EXPECT_EQ(AlertDriver::openAlerts().size(), 1);
    QFile log(logDir.filePath(u"errorlog.txt"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count(u"\nException: No sound device"_s), 2) << "each failure is logged\n" << text.toStdString();
}

TEST_F(ScriptFixture, APlayerWithoutAudioPlayerShowsOneBoxAndGoesOn)
{
    QTemporaryDir logDir;
    MyUtil::setErrorLogName(logDir.filePath(u"errorlog.txt"_s));
    audio.createFails = true;
    ScriptPage page(scheduler, u".test.mp3"_s, u".test2.mp3"_s);
    page.queue({clip, clip, ScriptPage::mark()});
    page.player->startAndPlayNext();
    scheduler.advance(6000);
    EXPECT_TRUE(page.headIsMark());
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, 2100, 4200}));
    EXPECT_EQ(AlertDriver::openAlerts().size(), 1);
}

TEST_F(ScriptFixture, WatchersAndDelayedStepsOfAClosedPageEndQuietly)
{
    for (const Value &item : {Value(u"WAIT:500"_s), Value(clip), Value(u"SPEAK:HU\talma"_s)}) {
        auto page = std::make_unique<ScriptPage>(scheduler, u".test.mp3"_s, u".test2.mp3"_s);
        page->queue({item, ScriptPage::mark()});
        page->player->startAndPlayNext();
        scheduler.advance(50);
        page.reset();
        scheduler.advance(5000);
    }
    EXPECT_TRUE(audio.log.filter(u" play "_s).isEmpty()) << "no clip loads for a player that is gone";
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

// --- speech

TEST_F(ScriptPlayer, APauseInSpeechDropsTheText)
{
    speech.completeAfterMs = 2000;
    page.queue({u"SPEAK:HU\talma"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(300);
    ASSERT_TRUE(player.isPlaying());
    player.startOrPausePlay();
    EXPECT_FALSE(player.isPlaying()) << "a stop without completion event still ends the text";
    player.startOrPausePlay();
    EXPECT_EQ(speech.log.filter(u"say"_s), QStringList{u"e1 say alma"_s});
    EXPECT_TRUE(page.headIsMark());
}

TEST_F(ScriptPlayer, SpeechEndsAtTheEnginesCompletion)
{
    page.queue({u"SPEAK:HU\t1. alma<br>körte"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(1000);
    EXPECT_EQ(speech.log, (QStringList{u"e1 language HU"_s, u"e1 say alma. körte"_s, u"e1 started"_s,
                                       u"e1 completed"_s}));
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, 600}));
}

TEST_F(ScriptPlayer, OneEnginesCompletionDoesNotEndTheOthersText)
{
    ScriptPage other(scheduler, u".test31.mp3"_s, u".test32.mp3"_s);
    page.queue({u"SPEAK:EN-US\tapple"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    speech.completeAfterMs = 1500;
    other.queue({u"SPEAK:HU\talma"_s, ScriptPage::mark()});
    other.player->startAndPlayNext();
    scheduler.advance(3000);
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, 600}));
    EXPECT_EQ(other.stepTimes, (QList<int64_t>{0, 1600}));
}

TEST_F(ScriptPlayer, SpeechThatNeverStartsGivesUpAfterAbout2Seconds)
{
    speech.startAfterMs.reset();
    page.queue({u"SPEAK:HU\talma"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(3000);
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, 2100}));
}

TEST_F(ScriptPlayer, ASpeakItemWithoutTabIsSkipped)
{
    page.queue({u"SPEAK:HU alma"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    EXPECT_TRUE(speech.log.isEmpty());
    EXPECT_TRUE(page.headIsMark());
}

TEST_F(ScriptPlayer, EnglishTakesTheFirstAvailableVariantAndReusesIt)
{
    speech.languages = {u"en-UK"_s, u"hu"_s};
    page.queue({u"SPEAK:EN\tapple"_s, u"SPEAK:EN\tpear"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(2000);
    EXPECT_EQ(speech.log.filter(u"language"_s), QStringList{u"e1 language en-UK"_s});
    EXPECT_EQ(speech.log.filter(u"say"_s), (QStringList{u"e1 say apple"_s, u"e1 say pear"_s}));
}

TEST_F(ScriptPlayer, AThirdLanguageTakesTheSecondEngine)
{
    speech.languages = {u"en-US"_s, u"hu"_s, u"de"_s};
    page.queue({u"SPEAK:EN\ta"_s, u"SPEAK:HU\tb"_s, u"SPEAK:DE\tc"_s, u"SPEAK:HU\td"_s, u"SPEAK:EN\te"_s,
                ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(5000);
    EXPECT_EQ(speech.log.filter(u"language"_s), (QStringList{u"e1 language en-US"_s, u"e2 language HU"_s,
                                                             u"e2 language DE"_s, u"e2 language HU"_s}));
    EXPECT_EQ(speech.log.filter(u"say e"_s), QStringList{u"e1 say e"_s});
}

TEST_F(ScriptPlayer, AMissingLanguageIsShownOnceAndTheScriptGoesOnAfterASecond)
{
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    UiContext::setCurrent(std::make_shared<UiContext>(std::weak_ptr<UiNavigator>(), &window));
    const TranslatedTexts translated;
    page.queue({u"SPEAK:FR\tpomme"_s, u"SPEAK:FR\tpoire"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(100);
    ASSERT_TRUE(MyMessageBar::current());
    EXPECT_TRUE(MyMessageBar::current()->text().contains(u"Language: FR"_s));
    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the message for a person to look at.
    if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
        window.grab().save(QDir(dir).filePath(u"missing-language.png"_s));
    scheduler.advance(4000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scheduler.advance(200);
    EXPECT_EQ(MyMessageBar::current(), nullptr) << "no second message for the same language";
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, 1000, 2000}));
    EXPECT_TRUE(page.headIsMark());
}

// The engines open in the background: a page made once the test has set how long that takes
// plays its queue.
class OpeningEngine : public ScriptFixture {
protected:
    ScriptPage &play(std::optional<int64_t> openAfterMs, std::initializer_list<Value> items)
    {
        speech.openAfterMs = openAfterMs;
        page.emplace(scheduler, u".test.mp3"_s, u".test2.mp3"_s);
        page->queue(items);
        page->player->startAndPlayNext();
        return *page;
    }

    std::optional<ScriptPage> page;
};

TEST_F(OpeningEngine, SpeechWaitsForAnEngineThatIsStillOpening)
{
    ScriptPage &page = play(2500, {u"SPEAK:HU\talma"_s, ScriptPage::mark()});
    scheduler.advance(2400);
    EXPECT_TRUE(speech.log.isEmpty());
    EXPECT_TRUE(page.player->isPlaying());
    scheduler.advance(1000);
    EXPECT_EQ(speech.log.filter(u"say"_s), QStringList{u"e1 say alma"_s});
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, 3100})) << "opened at 2500, then 100 ms to start and 500 to end";
}

TEST_F(OpeningEngine, AnEngineThatNeverOpensIsWaitedForOnceThenTheLanguageCountsAsMissing)
{
    ScriptPage &page = play(std::nullopt, {u"SPEAK:HU\talma"_s, u"SPEAK:HU\tkörte"_s, ScriptPage::mark()});
    scheduler.advance(15'000);
    EXPECT_TRUE(speech.log.isEmpty());
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, 11'000, 12'000})) << "10 s for the engine once, 1 s per missing text";
    EXPECT_TRUE(page.headIsMark());
}

TEST_F(OpeningEngine, APauseWhileTheEngineOpensDropsTheText)
{
    ScriptPage &page = play(1000, {u"SPEAK:HU\talma"_s, ScriptPage::mark()});
    scheduler.advance(500);
    page.player->startOrPausePlay();
    EXPECT_FALSE(page.player->isPlaying());
    scheduler.advance(2000);
    EXPECT_TRUE(speech.log.filter(u"say"_s).isEmpty());
    EXPECT_EQ(page.stepTimes, QList<int64_t>{0}) << "a step after the pause";
    page.player->startOrPausePlay();
    EXPECT_EQ(page.stepTimes, (QList<int64_t>{0, 2500}));
    EXPECT_TRUE(page.headIsMark());
}

TEST(SpeechAdapter, ListsEachVoiceLocaleAndItsBareLanguage)
{
    EXPECT_EQ(QtSpeechEngine::localeNames(QLocale(u"hu_HU"_s)), (QStringList{u"hu_HU"_s, u"hu"_s}));
    EXPECT_TRUE(QtSpeechEngine::localeMatches(u"hu"_s, u"HU"_s));
    EXPECT_TRUE(QtSpeechEngine::localeMatches(u"en_GB"_s, u"en-GB"_s));
    EXPECT_FALSE(QtSpeechEngine::localeMatches(u"en_GB"_s, u"en"_s));
}

TEST_F(ScriptPlayer, AHungarianVoiceFoundByItsBareLanguageSpeaksHu)
{
    speech.languages = QtSpeechEngine::localeNames(QLocale(u"hu_HU"_s));
    page.queue({u"SPEAK:HU\talma"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    scheduler.advance(1000);
    EXPECT_EQ(speech.log.filter(u"say"_s), QStringList{u"e1 say alma"_s});
}

// --- queue operations

TEST_F(ScriptPlayer, AReplayReplacesTheQueueUpToItsStop)
{
    page.queue({u"a"_s, u"b"_s, u"STOP"_s, u"c"_s});
    player.addOperationVAtStartAndPause({u"x"_s, u"y"_s});
    EXPECT_EQ(player.operationV.toString(), u"[x, y, STOP, c]"_s);
    EXPECT_FALSE(player.stopped);
}

struct LastWaitCase {
    const char *name;
    MyVector<Value> items;
    bool expected;
};

class LastImportantWait : public ::testing::TestWithParam<LastWaitCase> {};

TEST_P(LastImportantWait, LooksAtTheLastClipTextOrWait)
{
    EXPECT_EQ(MyPlayMp3::isLastImportantOperationWait2(GetParam().items), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LastImportantWait,
    ::testing::Values(LastWaitCase{"wait then token", {u"WAIT:500"_s, u"CLEAR"_s}, true},
                      LastWaitCase{"wait then clip", {u"WAIT:500"_s, QByteArray("x")}, false},
                      LastWaitCase{"speech last", {u"WAIT:500"_s, u"SPEAK:HU\tx"_s, u"CLEAR"_s}, false},
                      LastWaitCase{"empty", {}, false},
                      LastWaitCase{"tokens only", {u"CLEAR"_s, u"EN_DISPLAY:"_s}, false}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(ScriptPlayer, ManyFunctionsThatAskForTheNextStepRunWithoutGrowingTheStack)
{
    constexpr int count = 100'000;
    int ran = 0;
    for (int i = 0; i < count; ++i)
        player.operationV.add(MyRunnable::of([&] {
            ++ran;
            player.playNext();
        }));
    page.calls.reserve(count + 2);
    page.stepTimes.reserve(count + 2);
    player.startAndPlayNext();
    EXPECT_EQ(ran, count);
    EXPECT_TRUE(player.operationV.empty());
}

// --- temporary files

TEST_F(ScriptPlayer, DeletingTheFilesKeepsThoseOfOtherPages)
{
    const QDir folder(MyDbUtil::getUserHomePath());
    for (const char16_t *name : {u".test.mp3", u".test.mp3_12", u".test2.mp3_13", u".test31.mp3_14", u".test3.mp3_1"}) {
        QFile file(folder.filePath(QString::fromUtf16(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    player.deleteTestFiles();
    QStringList left = folder.entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{u".test3.mp3_1"_s, u".test31.mp3_14"_s}));
}

} // namespace
