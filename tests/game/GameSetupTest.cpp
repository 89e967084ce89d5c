// The teacher's setup window pressed as a person does: the task count and its estimate, the task
// types and options, the deadline pickers, quiz lists, games against the computer, and what
// "Create_game" sends to the stand-in.

#include "GameFixture.h"

#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnProperties.h"
#include "support/PlatformRecorders.h"
#include "support/TestName.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyUtilDate.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GameSetup : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        showWindow();
    }
    std::shared_ptr<MyGameTeacherSubPanel> openList(int words, std::optional<Date> deadline = std::nullopt,
                                                    bool againstComputer = false)
    {
        ownList(u"L1"_s, words);
        return openGame(own(u"L1"_s), deadline, againstComputer);
    }
    void create(MyGameTeacherSubPanel &page)
    {
        tap(page.createGameButton);
        spinUntil([] { return false; }, 30);
        settle();
    }
    static QString taskCount(const MyGameTeacherSubPanel &page) { return page.taskCountTextView.text.value_or(u"-"_s); }
    static QString estimate(const MyGameTeacherSubPanel &page) { return page.taskTimeTextView.text.value_or(u"-"_s); }
    QString toast()
    {
        scheduler.advance(MyMessageBar::showDelayMs);
        settle();
        return MyMessageBar::current() ? MyMessageBar::current()->text() : QString();
    }
};

TEST_F(GameSetup, ThreeWordsGiveThreeTasksWithinZeroAndThree)
{
    auto page = openList(3);
    ASSERT_TRUE(page);
    EXPECT_EQ(main->title, u"Create_a_group_game"_s);
    EXPECT_EQ(taskCount(*page), u"3"_s);
    EXPECT_EQ(page->categoryItemSubtitleTextView.text, u"3 _word_s_"_s);
    tap(page->taskCountPlusButton);
    EXPECT_EQ(taskCount(*page), u"3"_s);
    for (int i = 0; i < 4; ++i)
        tap(page->taskCountMinusButton);
    EXPECT_EQ(taskCount(*page), u"0"_s);
    EXPECT_EQ(estimate(*page), u"~0 _1_min_"_s);
    create(*page);
    EXPECT_EQ(errorBoxText(), u"Please_enter_at_least_1_task_"_s);
    EXPECT_TRUE(gameRequests().empty());
}

struct EstimateCase {
    const char *name;
    RadioButton MyGameTeacherSubPanel::*type;
    int tasks;
    bool imageRecognition;
    QString estimate;
};

class GameEstimate : public GameSetup, public ::testing::WithParamInterface<EstimateCase> {};

TEST_P(GameEstimate, RoundsTheMinutes)
{
    const EstimateCase &c = GetParam();
    auto page = openList(5);
    ASSERT_TRUE(page);
    tap((*page).*c.type);
    if (c.imageRecognition)
        tap(page->imageRecognitionCheckBox);
    for (int i = 5; i > c.tasks; --i)
        tap(page->taskCountMinusButton);
    EXPECT_EQ(estimate(*page), c.estimate);
}

INSTANTIATE_TEST_SUITE_P(
    Types, GameEstimate,
    ::testing::Values(
        EstimateCase{"five choose tasks", &MyGameTeacherSubPanel::learnChooseDizeRadioButton, 5, false, u"~1 _1_min_"_s},
        EstimateCase{"five pairing tasks", &MyGameTeacherSubPanel::learnPairRadioButton, 5, false, u"~3 _2_mins_"_s},
        EstimateCase{"five choose tasks with pictures", &MyGameTeacherSubPanel::learnChooseHuenRadioButton, 5, true,
                     u"~1 _1_min_"_s},
        EstimateCase{"one choose task", &MyGameTeacherSubPanel::learnChooseDizeRadioButton, 1, false, u"~1 _1_min_"_s},
        EstimateCase{"five writing tasks", &MyGameTeacherSubPanel::learnWriteRadioButton, 5, false,
                     u"~3 _2_mins_"_s}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(GameSetup, WritingAfterImageRecognitionKeepsTheMeaningHidden)
{
    auto page = openList(5);
    ASSERT_TRUE(page);
    tap(page->imageRecognitionCheckBox);
    tap(page->learnWriteRadioButton);
    EXPECT_FALSE(shows(page->imageRecognitionCheckBox));
    EXPECT_EQ(estimate(*page), u"~4 _2_mins_"_s);  // 5 × 35 s × 1.2 = 3.5 min
    create(*page);
    waitForRequests(1);
    EXPECT_TRUE(storedDescription().contains(u" learnMode=\"LEARNWRITE\" dizeWordMode=\"HUEN\" hideEnText=\"N\" "
                                             u"hideHuText=\"Y\""_s))
        << storedDescription().left(400).toStdString();
}

TEST_F(GameSetup, ALiveGameSendsItsDescriptionAndPlayerLimitAndOpensTheWaitForPlayers)
{
    auto page = openList(3);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->maxPlayerCountTextView.text, u"50"_s);
    EXPECT_FALSE(shows(page->expirationDateButton));
    create(*page);
    waitForRequests(1);
    const auto requests = gameRequests();
    ASSERT_EQ(gameRequestPaths().front(), u"gamecreate.php"_s);
    EXPECT_EQ(requests[0].value(u"maxplayercount"_s), u"50"_s);
    EXPECT_FALSE(requests[0].has(u"canstart"_s));
    EXPECT_FALSE(requests[0].has(u"expirationdatetime"_s));
    EXPECT_EQ(text(requests[0], u"game"_s), storedDescription());
    EXPECT_EQ(storedDescription().count(u"<gamerow "_s), 3);
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return page->windowType == u"JOIN"_s;
    }));
    EXPECT_EQ(main->title, u"Waiting_for_players_to_join"_s);
    EXPECT_EQ(page->gamePin.value_or(QString()).size(), 6);
    EXPECT_GT(page->gameId, 0);
}

TEST_F(GameSetup, HomeworkIsStartableWithItsDeadline)
{
    auto page = openList(3, Date::fromDateAndTime(2024, 5, 11, 23, 59, 59));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->expirationDateButton.text, u"2024.05.11"_s);
    EXPECT_EQ(page->expirationTimeButton.text, u"23:59:59"_s);
    create(*page);
    waitForRequests(1);
    const auto requests = gameRequests();
    EXPECT_EQ(requests[0].value(u"canstart"_s), u"Y"_s);
    EXPECT_EQ(text(requests[0], u"expirationdatetime"_s), u"2024-05-11 23:59:59"_s);
    EXPECT_TRUE(storedDescription().contains(u"  expirationdatetime=\"2024-05-11 23:59:59\" />"_s));
}

TEST_F(GameSetup, AQuizListPlaysAllItsQuestionsWithTheFirstType)
{
    ownList(u"Q1"_s, 7);
    MySysDataDbSQL::LearnCategoryValues values;
    values.name = u"Quiz"_s;
    values.isQuiz = u"Y"_s;
    db->setLearnCategory2(u"CUSTOM"_s, u"Q1"_s, values);
    auto page = openGame(own(u"Q1"_s, u"Quiz"_s));
    ASSERT_TRUE(page);
    EXPECT_EQ(taskCount(*page), u"7"_s);
    EXPECT_FALSE(shows(page->learnPairRadioButton));
    EXPECT_TRUE(page->learnChooseDizeRadioButton.isChecked());
}

TEST_F(GameSetup, AgainstTheComputerNothingIsAskedNorSent)
{
    auto page = openList(3, std::nullopt, true);
    ASSERT_TRUE(page);
    EXPECT_EQ(main->title, u"Game_against_computer"_s);
    EXPECT_FALSE(shows(page->needStudentLoginCheckBox));
    EXPECT_FALSE(shows(page->maxPlayerCountTextView));
    EXPECT_FALSE(shows(page->expirationDateButton));
    create(*page);
    EXPECT_TRUE(page->isStudent);
    EXPECT_EQ(page->learnPanelInputs->wordCodeV->size(), 3);
    EXPECT_TRUE(page->learnProperties->againstComputerOpponents);
    EXPECT_TRUE(gameRequests().empty());
}

struct PickCase {
    const char *name;
    QDate picked;
    std::optional<QTime> timeFirst;
    QString deadline;
    QString toast;
};

class GameDeadlinePicker : public GameSetup, public ::testing::WithParamInterface<PickCase> {};

// The clock stands at 2024-05-01 10:00:00.
TEST_P(GameDeadlinePicker, KeepsTheDeadlineWithinSixtyDays)
{
    const PickCase &c = GetParam();
    RecordingDateTimePicker &picker = installRecordingDateTimePicker();
    auto page = openList(3, Date::fromDateAndTime(2024, 5, 11, 23, 59, 59));
    ASSERT_TRUE(page);
    if (c.timeFirst) {
        picker.timeAnswer = c.timeFirst;
        tap(page->expirationTimeButton);
        ASSERT_EQ(picker.timeOffers, QList<QTime>{QTime(23, 59)});
    }
    picker.dateAnswer = c.picked;
    tap(page->expirationDateButton);
    ASSERT_EQ(picker.dateOffers.size(), 1);
    EXPECT_EQ(picker.dateOffers[0].first, QDate(2024, 5, 1));
    EXPECT_EQ(picker.dateOffers[0].last, QDate(2025, 2, 25));
    EXPECT_EQ(page->expirationDateButton.text.value_or(QString()) + u' ' + page->expirationTimeButton.text.value_or(QString()),
              c.deadline);
    EXPECT_EQ(toast(), c.toast);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, GameDeadlinePicker,
    ::testing::Values(
        PickCase{"a day within the range", QDate(2024, 6, 1), std::nullopt, u"2024.06.01 23:59:59"_s, {}},
        PickCase{"sixty days ahead at a later time of day", QDate(2024, 6, 30), std::nullopt,
                 u"2024.06.30 23:59:59"_s, u"Date_is_too_long_"_s},
        PickCase{"beyond sixty days", QDate(2024, 9, 1), QTime(8, 30), u"2024.06.30 08:30:59"_s,
                 u"Date_is_too_long_"_s},
        PickCase{"today before now", QDate(2024, 5, 1), QTime(8, 30), u"2024.05.01 08:30:59"_s,
                 u"Date_is_too_short_"_s}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(GameSetup, AGivenUpPickerChangesNothing)
{
    installRecordingDateTimePicker();
    auto page = openList(3, Date::fromDateAndTime(2024, 5, 11, 23, 59, 59));
    ASSERT_TRUE(page);
    tap(page->expirationDateButton);
    tap(page->expirationTimeButton);
    EXPECT_EQ(MyUtilDate::getInstallDateTimeString(page->expirationDateTime), u"2024-05-11 23:59:59"_s);
}

// 305 words, five of them shown most lately: the pool takes the 300 shown least lately.
TEST_F(GameSetup, ThePoolIsTheThreeHundredRowsShownLeastLately)
{
    ownList(u"L1"_s, 305);
    for (int i = 1; i <= 5; ++i)
        db->execSQL(u"UPDATE learnword SET displayed_datetime='2024-04-30 10:00:0%1', displayed=3 WHERE word_code=?"_s.arg(i),
                    {wordCode(u"L1"_s, i)});
    for (int i = 6; i <= 10; ++i)
        db->execSQL(u"UPDATE learnword SET displayed_datetime='2024-01-01 10:00:00', displayed=1 WHERE word_code=?"_s,
                    {wordCode(u"L1"_s, i)});
    auto page = openGame(own(u"L1"_s));
    ASSERT_TRUE(page);
    EXPECT_EQ(taskCount(*page), u"5"_s);
    tap(page->learnWriteRadioButton);
    page->taskCount = 305;
    create(*page);
    waitForRequests(1);
    QStringList drawn;
    for (const Value &question : *page->learnPanelInputs->wordCodeV)
        drawn << MyLearnPanelInputs::codeOf(question).value_or(QString());
    EXPECT_EQ(drawn.size(), 300);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(drawn.contains(wordCode(u"L1"_s, i))) << i;
    for (int i = 6; i <= 305; ++i)
        EXPECT_TRUE(drawn.contains(wordCode(u"L1"_s, i))) << i;
}

} // namespace
