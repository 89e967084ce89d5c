#include "PlayScreenFixture.h"

#include "learn/MyKnownRules.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "prgutil/ProgramState.h"
#include "support/AlertDriver.h"
#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

QStringList animals(int n)
{
    QStringList pairs;
    for (int i = 0; i < n; ++i)
        pairs.append(u"word%1=szo%1"_s.arg(i, 3, 10, QChar(u'0')));
    return pairs;
}

class PlaySession : public PlayScreenFixture {
protected:
    std::shared_ptr<MyLearnProperties> session(const QString &mode)
    {
        auto s = newSession(mode);
        s->repeatEnExampleCount = s->repeatHuExampleCount = 0;
        return s;
    }
    // Known (and checked count times) ten days ago, so that a check may raise it now.
    void makeKnownLongAgo(const QString &word, int checked = 0)
    {
        const int64_t now = clock->nowMicroseconds();
        clock->setMicroseconds(now - 10LL * 24 * 3600 * 1'000'000);
        MyKnownRules::levelUpForce(codeOf(word));
        for (int i = 0; i < checked; ++i)
            MyKnownRules::levelUpForce(codeOf(word));
        clock->setMicroseconds(now);
    }
    bool shown(const ImageButton &disc) { return frameOf(disc) && frameOf(disc)->isVisible(); }
};

// --- the frame's rows

struct TitleCase {
    const char *name;
    const char16_t *mode;
    const char16_t *title;
};

class PlayTitle : public PlaySession, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(PlayTitle, BeginsWithTheModesWord)
{
    addOwnList(animals(2));
    auto s = session(QString::fromUtf16(GetParam().mode));
    s->displayKnown = s->displayUnknown = true;
    openPlay(s);
    EXPECT_EQ(main->title, QString::fromUtf16(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayTitle,
                         ::testing::Values(TitleCase{"learn", u"LEARN", u"Learn - Animals"},
                                           TitleCase{"check", u"CHECK", u"Check - Animals"},
                                           TitleCase{"car", u"LEARNCAR", u"Animals"}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(PlaySession, TheBackKeyAlwaysAsks)
{
    addOwnList(animals(2));
    openPlay(session(u"LEARN"_s));
    main->goBack(true);
    settle();
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"Are_you_sure_you_want_to_go_back_"_s);
    AlertDriver::press(AlertDriver::top(), u"Yes"_s);
    run(1000);
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
}

TEST_F(PlaySession, TheMenuOffersTheWordAndExampleMarks)
{
    addOwnList(animals(2));
    showWindow();
    MyLearnPlaySubPanel &play = openPlay(session(u"LEARN"_s));
    const auto entries = [&] {
        QWidget *menu = frameOf(MyAppMainPanel::otherMenu());
        EXPECT_TRUE(menu && menu->isVisible());
        if (!menu)
            return QString();
        UserInput::tap(menu);
        settle();
        if (AlertDriver::openAlerts().isEmpty())
            return QString();
        const QStringList buttons = AlertDriver::buttons(AlertDriver::top());
        AlertDriver::escape(AlertDriver::top());
        return buttons.join(u'|');
    };
    EXPECT_TRUE(entries().contains(u"Known (Words)"_s));
    MyKnownRules::levelUpForce(*play.curWordCode);
    EXPECT_TRUE(entries().contains(u"Unknown (Words)"_s));
    EXPECT_FALSE(entries().contains(u"Example_sentences"_s));
    play.curStatus = u"EXAMPLE:0"_s;
    EXPECT_TRUE(entries().contains(u"Known (Example_sentences)"_s));
    play.learnProperties->learnMode = u"CHECKEXAMPLE"_s;
    EXPECT_FALSE(entries().contains(u"(Words)"_s));
}

// --- the own-list road: learn, then check, speech only

TEST_F(PlaySession, AnOwnListIsCheckedWithTheDiscs)
{
    addOwnList({u"cat=macska"_s, u"dog=kutya"_s, u"owl=bagoly"_s});
    for (const QString &word : {u"cat"_s, u"dog"_s, u"owl"_s})
        makeKnownLongAgo(word);
    auto check = session(u"CHECK"_s);
    check->withGame5 = false;
    MyLearnPlaySubPanel &play = openPlay(check);
    ASSERT_EQ(play.wordCodes().size(), 3);
    int checkedPresses = 0;
    for (int step = 0; step < 400 && checkedPresses < 3; ++step) {
        run(300);
        if (shown(play.knownImageButton) && play.knownImageButton.tag.toString() == u"CHECKED_WORD"_s) {
            UserInput::tap(frameOf(play.knownImageButton));
            ++checkedPresses;
        } else if (shown(play.startImageButton) && play.playMp3->isStopped()) {
            UserInput::tap(frameOf(play.startImageButton));
        }
    }
    EXPECT_EQ(checkedPresses, 3);
    for (const QString &word : {u"cat"_s, u"dog"_s, u"owl"_s})
        EXPECT_EQ(MyKnownRules::getBoxNumber(codeOf(word)), 3) << word.toStdString();
    EXPECT_EQ(todayStat(u"day_checked_count_ok"_s), 3);
    EXPECT_GE(todayStat(u"day_displayed_count_check"_s), 3);
    const auto list = AppUtil::getSysDataDb().getLearnCategories(u"CUSTOM"_s, u"L1"_s);
    EXPECT_EQ(list->getLongValueAt(0, u"checked"_s).value_or(-1), 3);
}

// --- guided sessions

TEST_F(PlaySession, AGuidedSessionAfterABusyDayLearnsTenNewWords)
{
    const QStringList pairs = animals(40);
    addOwnList(pairs);
    for (int i = 0; i < 15; ++i)
        makeKnownLongAgo(pairs[i].section(u'=', 0, 0));
    MySysDataDbSQL::LearnStatValues today{};
    today[2] = 200; // seconds of checking
    today[6] = 3;   // known
    today[9] = 12;  // checked
    AppUtil::getSysDataDb().setLearnStat(MyUtilDate::getOnlyDate(Date()), u"CUSTOM"_s, u"L1"_s, today, u""_s, {}, u""_s);
    MyLearnPlaySubPanel &play = openPlay(session(u"LEARN"_s), true);
    EXPECT_EQ(play.learnProperties->learnMode, u"LEARN"_s);
    EXPECT_EQ(play.wordCodes().size(), 10);
    EXPECT_TRUE(play.learnProperties->withRepeat5 && play.learnProperties->withGame5);
}

TEST_F(PlaySession, AGuidedSessionWithManyDueWordsChecksThem)
{
    const QStringList pairs = animals(30);
    addOwnList(pairs);
    for (int i = 0; i < 20; ++i)
        makeKnownLongAgo(pairs[i].section(u'=', 0, 0));
    MyLearnPlaySubPanel &play = openPlay(session(u"LEARN"_s), true);
    EXPECT_EQ(play.learnProperties->learnMode, u"CHECK"_s);
    EXPECT_EQ(play.wordCodes().size(), 20);
    EXPECT_EQ(main->title, u"Check - Animals"_s);
}

TEST_F(PlaySession, AnEmptySelectionClosesAndSays)
{
    addOwnList(animals(2));
    auto s = session(u"LEARN"_s);
    s->displayUnknown = false;
    s->displayKnown = true;
    open(s);
    run(1500);
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()),
              u"No__more__suitable_words_in_this_word_list_for_the_selected_terms_"_s);
    AlertDriver::press(AlertDriver::top(), u"Ok"_s);
}

// --- sleep

TEST_F(PlaySession, AfterItsMinutesTheSessionFallsAsleep)
{
    ProgramState::setProgramStarted(true);
    addOwnList(animals(5));
    auto s = session(u"LEARN"_s);
    s->repeatMinutes = 1;
    s->startTime = Date();
    s->withGame5 = false;
    MyLearnPlaySubPanel &play = openPlay(s);
    clock->advanceMilliseconds(61'000);
    run(60'000);
    ASSERT_TRUE(MyMessageBar::current());
    const QString notice = MyMessageBar::current()->text();
    EXPECT_TRUE(notice.startsWith(u"1 "_s) && !notice.contains(u"##"_s) && notice.contains(u"("_s))
        << MyMessageBar::current()->text().toStdString();
    const auto asleepAt = play.curPlayItemIndex();
    const QStringList said = speech->log;
    run(60'000);
    EXPECT_EQ(play.curPlayItemIndex(), asleepAt);
    EXPECT_EQ(speech->log, said) << "nothing more plays";
    EXPECT_EQ(*play.learnProperties->startTime, Date());
    ProgramState::setProgramStarted(false);
}

} // namespace

namespace {

// --- a whole session with its exercises on their own pages

class PlayWholeSession : public PlaySession {
protected:
    void SetUp() override
    {
        PlaySession::SetUp();
        MyLearnPlaySubPanel::exerciseOpener = nullptr;
        showWindow();
    }
    MyLearnExerciseSubPanel *top() const
    {
        return dynamic_cast<MyLearnExerciseSubPanel *>(main->getLastStackSubPanel().get());
    }
    // Plays on, leaving each exercise word by word with Next, until Play has shown count words.
    void playUntilWord(MyLearnPlaySubPanel &play, int64_t index)
    {
        for (int step = 0; step < 2000 && play.curPlayItemIndex() < index; ++step) {
            run(300);
            MyLearnExerciseSubPanel *page = top();
            if (!page || page == &play)
                continue;
            if (opened.isEmpty() || opened.last() != page) {
                opened.append(page);
                routes.append(page->route());
                // A callback that reaches the covered Play does nothing.
                const qsizetype queued = play.playMp3->operationV.size();
                play.playNextPlus();
                EXPECT_EQ(play.playMp3->operationV.size(), queued);
            }
            pressNext(*page);
        }
    }
    // Next from the top bar's menu; a game shows no menu and no control skips its word, so there
    // the handler stands in.
    void pressNext(MyLearnExerciseSubPanel &page)
    {
        QWidget *menu = frameOf(MyAppMainPanel::otherMenu());
        if (!menu || !menu->isVisible()) {
            detach(page.operation_NEXT());
            return;
        }
        UserInput::tap(menu);
        settle();
        ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
        AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Next"_s));
    }
    QList<MyLearnExerciseSubPanel *> opened;
    QStringList routes;
};

TEST_F(PlayWholeSession, ABatchOpensItsExercisesAndPlayResumesAfterEach)
{
    addOwnList(animals(7));
    auto s = session(u"LEARN"_s);
    s->repeatEnWordCount = s->repeatHuWordCount = 1;
    s->withRepeat5 = false;
    s->withGame5 = true;
    s->waitBeforeWordRepeats = s->firstWaitBetweenDiZeWords = s->waitBetweenDiZeWords = 0;
    MyLearnPlaySubPanel &play = openPlay(s);
    playUntilWord(play, 5);
    ASSERT_EQ(play.curPlayItemIndex(), 5) << routes.join(u' ').toStdString();
    // Pair, two Choose and, by draw, Tell in some order, then Write last.
    ASSERT_GE(routes.size(), 4) << routes.join(u' ').toStdString();
    EXPECT_EQ(routes.last(), u"/learn_write"_s);
    QStringList sorted = routes.mid(0, routes.size() - 1);
    sorted.removeAll(u"/learn_tell"_s);
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{u"/learn_choose"_s, u"/learn_choose"_s, u"/learn_pair"_s}));
    const auto &round = *play.driver.allLearnPanelResultsV;
    ASSERT_EQ(round.size(), routes.size()) << "one results record per exercise";
    EXPECT_EQ(round.get(round.size() - 1)->learnMode, u"REPEAT_LEARNWRITE_ENEN"_s);
    EXPECT_EQ(play.driver.repeat5WordCodeV.size(), 5);
    EXPECT_FALSE(play.resumeRunnable) << "each resume ran once";
    EXPECT_FALSE(play.playMp3->isStopped());
    for (const QString &code : play.driver.repeat5WordCodeV)
        EXPECT_GE(displayedCountOfCode(code), 1) << code.toStdString();
    EXPECT_GE(todayStat(u"day_displayed_count_learn"_s), 10);
}

TEST_F(PlayWholeSession, ALateResumeReachesNothing)
{
    addOwnList(animals(2));
    auto s = session(u"LEARN"_s);
    s->withRepeat5 = false;
    MyLearnPlaySubPanel &play = openPlay(s);
    play.driver.repeat5WordCodeV = {play.wordCodes().get(0)};
    play.playMp3->operationV.insert(Value(u"REPEAT_LEARNCHOOSE_HUEN"_s));
    play.playNextPlus();
    const auto resume = play.resumeRunnable;
    ASSERT_TRUE(resume);
    const std::weak_ptr<MyPlayMp3> player = play.playMp3;
    page.reset();
    main->goBack(false); // the Choose page, still waiting for its push, or Play
    run(1000);
    while (main->getStackSubPanelCount() > 1) {
        main->goBack(false);
        run(1000);
    }
    ASSERT_FALSE(MyLearnPlaySubPanel::instance());
    resume();
    run(1000);
    if (const auto p = player.lock()) {
        EXPECT_TRUE(p->isStopped()) << "no step reached the closed page's player";
    }
}

} // namespace

namespace {

TEST_F(PlaySession, OpenedEmbeddedItGoesStraightToTheRoundOfTheGivenWords)
{
    addOwnList(animals(3));
    MyLearnPlaySubPanel &play = openPlay(session(u"LEARN"_s));
    auto inputs = std::make_shared<MyLearnPanelInputs>();
    const auto given = inputs->wordCodeV;
    given->add(Value(codeOf(u"word000"_s)));
    given->add(Value(codeOf(u"word001"_s)));
    launched.clear();
    auto properties = session(u"LEARN"_s);
    play.loadLearnPlayPanel2PlayThenGoBack(properties, inputs);
    settle();
    EXPECT_TRUE(play.playThenGoBack);
    EXPECT_EQ(play.driver.repeat5WordCodeV.toString(), u"["_s + codeOf(u"word000"_s) + u", "_s + codeOf(u"word001"_s) + u"]"_s);
    EXPECT_EQ(given->size(), 2) << "the given list is left as it was";
    EXPECT_TRUE(inputs->wordCodeV->empty()) << "the inputs got new empty lists";
    ASSERT_EQ(launched.size(), 1) << "the first exercise of the round opened at once";
    EXPECT_TRUE(launched.first().startsWith(u"REPEAT_"_s));
}

} // namespace
