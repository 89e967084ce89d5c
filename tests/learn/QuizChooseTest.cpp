// The Choose page: its options, taps with the real mouse, the hidden prompt, the meanings asked,
// the countdown and time-up of a game with the score pop-up, and the faults it mends.

#include "QuizPageFixture.h"

#include "db/MyWordData.h"
#include "edit/MyQuizXml.h"
#include "support/AlertDriver.h"
#include "util/MyUtil.h"
#include "util/MyTask.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class QuizChoose : public QuizPageFixture {
protected:
    std::shared_ptr<MyLearnChooseSubPanel> openFive(std::shared_ptr<MyLearnProperties> s,
                                                   const QStringList &codes = {u"101"_s, u"102"_s})
    {
        putModule(fiveWords());
        showWindow();
        return openChoose(s, quizInputs(codes, {u"101"_s, u"102"_s, u"103"_s, u"104"_s}));
    }
    // The option showing this text: the right one is found by the meaning the fixture gave the
    // asked word ("dog" means "kutya"), never by asking the page.
    static int boxShowing(const MyLearnChooseSubPanel &page, const QString &text)
    {
        for (int i = 0; i < 4; ++i)
            if (page.boxes[size_t(i)].frame.visibility == View::VISIBLE && plain(page.boxes[size_t(i)].text) == text)
                return i;
        return -1;
    }
    // A shown option that does not show the meaning, other than skip.
    static int wrongBox(const MyLearnChooseSubPanel &page, const QString &meaning, int skip = -1)
    {
        for (int i = 0; i < 4; ++i)
            if (page.boxes[size_t(i)].frame.visibility == View::VISIBLE && i != skip
                && plain(page.boxes[size_t(i)].text) != meaning)
                return i;
        return -1;
    }
    void tapBox(const MyLearnChooseSubPanel &page, int box)
    {
        ASSERT_GE(box, 0) << "no such option";
        tapModel(page.boxes[size_t(box)].layer);
    }
    // Next, as the learner reaches it: the top bar's menu, then its "Next".
    void pressNext()
    {
        tapModel(MyAppMainPanel::otherMenu());
        AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Next"_s));
        settle();
    }
    static QString plain(const TextView &view) { return view.getText().value_or(QString()); }
};

TEST_F(QuizChoose, WrongTapsCountEachTimeAndTheRightTapReportsThem)
{
    const auto page = openFive(session(u"LEARNCHOOSE"_s));
    ASSERT_TRUE(page->waitingForChoose);
    ASSERT_EQ(page->last4MyWordDataV.size(), 4);
    const int right = boxShowing(*page, u"kutya"_s);
    const int wrong = wrongBox(*page, u"kutya"_s);
    ASSERT_GE(right, 0);
    tapBox(*page, wrong);
    tapBox(*page, wrong);
    EXPECT_EQ(page->wrongCount, 2) << "the same wrong option twice counts twice";
    EXPECT_EQ(page->boxes[size_t(wrong)].layer.backgroundColor, qRgba(0xDF, 0x47, 0x6D, 150));
    EXPECT_EQ(resultOf(u"101"_s)[0], -1) << "no result while the word is open";

    tapBox(*page, right);
    EXPECT_FALSE(page->waitingForChoose);
    EXPECT_EQ(page->boxes[size_t(right)].layer.backgroundColor, qRgba(0x44, 0xB2, 0x1A, 150));
    EXPECT_EQ(resultOf(u"101"_s)[0], 4);
    EXPECT_EQ(resultOf(u"101"_s)[3], 2);

    advance(1600);
    EXPECT_EQ(page->curWordCode, u"102"_s) << "the answer script ends and the next word follows";
    EXPECT_TRUE(page->waitingForChoose);
}

TEST_F(QuizChoose, RepeatedWrongAnswersGiveThreeBoxesAndTheFourthKeepsItsPlace)
{
    putModule(fiveWords());
    showWindow();
    auto in = inputs({u"100"_s});
    auto answers = std::make_shared<MyVector<Value>>();
    for (const char16_t *code : {u"101", u"101", u"102"})
        answers->add(QString::fromUtf16(code));
    in->wrongAnswerHashMap->put(u"100"_s, answers);
    const auto page = openChoose(session(u"LEARNCHOOSE"_s), in);
    ASSERT_EQ(page->last4MyWordDataV.size(), 3);
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page->boxes[size_t(i)].frame.visibility, View::VISIBLE);
        shown += plain(page->boxes[size_t(i)].text);
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QStringList{u"kutya"_s, u"macska"_s, u"szin"_s}));
    EXPECT_EQ(page->boxes[3].frame.visibility, View::INVISIBLE);
}

TEST_F(QuizChoose, AHiddenEnglishPromptShowsAQuestionMarkUntilTheFirstTap)
{
    auto s = session(u"LEARNCHOOSE"_s);
    s->dizeWordMode = true;
    s->hideEnText = true;
    const auto page = openFive(s);
    EXPECT_EQ(plain(page->enWordTextView), u"?"_s);
    tapBox(*page, wrongBox(*page, u"kutya"_s));
    EXPECT_EQ(plain(page->enWordTextView), u"dog"_s) << "a wrong tap reveals the word too";
}

TEST_F(QuizChoose, EachMeaningIsAskedOutsideAGame)
{
    const auto page = openFive(session(u"LEARNCHOOSE"_s), {u"100"_s});
    QList<int64_t> meanings;
    for (const QString &meaning : {u"szin"_s, u"arnyalat"_s, u"festek"_s}) {
        meanings += page->curMeaningIndex;
        tapBox(*page, boxShowing(*page, meaning));
        EXPECT_FALSE(page->waitingForChoose) << meaning.toStdString() << " is right";
        advance(1600);
    }
    EXPECT_EQ(meanings, (QList<int64_t>{0, 1, 2}));
    EXPECT_EQ(topIndex(), 0) << "after the last meaning the embedded run goes back";
}

TEST_F(QuizChoose, AGameCountsTheTimeDownAndATimeUpEndsTheWordOnce)
{
    auto s = session(u"LEARNCHOOSE"_s);
    s->gameMode = true;
    const auto page = openFive(s, {u"100"_s, u"101"_s});
    EXPECT_EQ(page->playStopButton.visibility, View::GONE);
    EXPECT_EQ(page->timerFrameLayout.visibility, View::VISIBLE);
    passCountDown(*page);
    EXPECT_TRUE(queue(*page).isEmpty()) << "the word's script went on after the countdown's start";
    EXPECT_EQ(plain(page->countdown.timerTextView), u"30"_s);
    EXPECT_DOUBLE_EQ(page->countdown.timerProgressBar.value.value_or(0), 1.0);

    advance(29600);
    EXPECT_EQ(plain(page->countdown.timerTextView), u"0"_s);
    EXPECT_TRUE(page->waitingForChoose);
    advance(400);
    EXPECT_FALSE(page->waitingForChoose);
    EXPECT_EQ(resultOf(u"100"_s), (std::array<int64_t, 4>{4, 30000, 100000, 100}));
    const int right = boxShowing(*page, u"szin"_s);
    ASSERT_GE(right, 0);
    EXPECT_EQ(page->boxes[size_t(right)].layer.backgroundColor, MyLearnChooseSubPanel::timeUpColor);
    tapBox(*page, right);
    EXPECT_EQ(resultOf(u"100"_s)[3], 100) << "a tap after the time-up is ignored";
    EXPECT_EQ(results->wordCodeV.size(), 1);

    advance(1600);
    EXPECT_EQ(page->curWordCode, u"101"_s) << "a game asks one meaning only";
    EXPECT_FALSE(page->scorePopup.isShown());
}

TEST_F(QuizChoose, AGamesRightAnswerShowsItsPointsUntilTheNextWord)
{
    auto s = session(u"LEARNCHOOSE"_s);
    s->gameMode = true;
    const auto page = openFive(s, {u"100"_s, u"101"_s});
    passCountDown(*page);
    // Three faults among four options earn nothing.
    for (int i = 0; i < 3; ++i)
        tapBox(*page, wrongBox(*page, u"szin"_s));
    tapBox(*page, boxShowing(*page, u"szin"_s));
    advance(50);
    EXPECT_TRUE(page->scorePopup.isShown());
    EXPECT_EQ(plain(page->scorePopup.scoreTextView), u"+0"_s);
    EXPECT_FALSE(page->countdown.isRunning());
    advance(2600);
    EXPECT_EQ(page->curWordCode, u"101"_s);
    EXPECT_FALSE(page->scorePopup.isShown());
}

TEST_F(QuizChoose, NextAfterARightAnswerKeepsTheAnswersResult)
{
    const auto page = openFive(session(u"LEARNCHOOSE"_s));
    tapBox(*page, wrongBox(*page, u"kutya"_s));
    tapBox(*page, boxShowing(*page, u"kutya"_s));
    pressNext();
    advance(50);
    EXPECT_EQ(resultOf(u"101"_s)[3], 1) << "the real result stays";
    EXPECT_EQ(page->curWordCode, u"102"_s);
    pressNext();
    advance(50);
    EXPECT_EQ(resultOf(u"102"_s), (std::array<int64_t, 4>{4, 30000, 100000, 100}))
        << "a word left unanswered is reported as such";
}

TEST_F(QuizChoose, AWordWithoutMeaningsShowsAnEmptyPromptWithoutVoiceOrError)
{
    QList<StudyWord> words = fiveWords();
    words[0].hu = QString();
    words[0].withVoices = false;
    putModule(words);
    showWindow();
    auto s = session(u"LEARNCHOOSE"_s, 2);
    s->dizeWordMode = false;
    const auto page = openChoose(s, quizInputs({u"100"_s}, {u"101"_s, u"102"_s}));
    EXPECT_EQ(plain(page->enWordTextView), QString());
    for (const QString &item : queue(*page))
        EXPECT_FALSE(item.startsWith(u"SPEAK:HU"_s)) << item.toStdString();
    advance(1000);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_TRUE(page->waitingForChoose);
}

TEST_F(QuizChoose, ALongPressOnABoxOpensItsPicturesDialogAndATapStaysWithTheTapLayer)
{
    const auto page = openFive(session(u"LEARNCHOOSE"_s));
    const int right = boxShowing(*page, u"kutya"_s);
    ASSERT_GE(right, 0);
    QWidget *layer = widgetOf(page->boxes[size_t(right)].layer);
    ASSERT_TRUE(layer);
    UserInput::longPress(layer, scheduler);
    settle();
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_TRUE(AlertDriver::buttons(AlertDriver::top()).size() >= 2);
    EXPECT_TRUE(page->waitingForChoose) << "the long press chose nothing";
    AlertDriver::escape(AlertDriver::top());
    settle();
    tapBox(*page, right);
    EXPECT_FALSE(page->waitingForChoose);
}


TEST_F(QuizChoose, AQuizItemWithoutInputsShowsTheFirstThreeFilledAnswerSlots)
{
    putModule(fiveWords());
    showWindow();
    MyQuizXml quiz;
    quiz.setRowQuiz(0, u"The sky is"_s, false, std::nullopt, std::nullopt);
    quiz.setRowQuiz(1, u"blue"_s, true, std::nullopt, std::nullopt);
    const char16_t *answers[] = {u"green", u"red", u"white", u"black", u"pink"};
    for (int slot = 2; slot <= 6; ++slot)
        quiz.setRowQuiz(slot, QString::fromUtf16(answers[slot - 2]), false, std::nullopt, std::nullopt);
    auto item = MyWordData::fromQuiz(u"W==Q==dev-1==sky==blue"_s, u"The sky is"_s, u"blue"_s, Value(),
                                     quiz.getQuizXml());
    auto in = std::make_shared<MyLearnPanelInputs>();
    in->wordCodeV->add(Value(item));
    const auto page = openChoose(session(u"LEARNCHOOSE"_s), in);
    QStringList shown;
    for (const auto &box : page->boxes)
        shown += plain(box.text);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QStringList{u"blue"_s, u"green"_s, u"red"_s, u"white"_s}));
    EXPECT_EQ(page->enWordFlagImageButton.visibility, View::GONE) << "a quiz item has no voice to replay";
}

TEST_F(QuizChoose, AStandaloneRunTakesTheListsWordsWithoutACollector)
{
    putModule(fiveWords());
    showWindow();
    const auto page = openQuiz<MyLearnChooseSubPanel>(u"/learn_choose"_s, [](MyLearnChooseSubPanel &p) {
        p.startFromLearnStart(MyLearnExerciseStart{session(u"LEARNCHOOSE"_s), selection()});
    });
    ASSERT_TRUE(page);
    EXPECT_EQ(page->learnPanelInputs->wordCodeV->size(), 5);
    EXPECT_FALSE(page->learnPanelResults);
    EXPECT_TRUE(page->waitingForChoose);
    EXPECT_EQ(page->last4MyWordDataV.size(), 4) << "the options are completed from the list";
}

} // namespace
