// The student's side against the stand-in on virtual time: the login window and its stops, the
// wait for the start, the computer opponents, the exercise above the page and the upload of its
// result with "Again", the RESULT window, the end of the game and the scoreboard.

#include "GameFixture.h"

#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnChooseSubPanel.h"
#include "learn/MyLearnExerciseSubPanel.h"
#include "learn/MyQuizCountdown.h"
#include "support/TestName.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyDataStore.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

class GameStudent : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The quiz screens count their time down on the test's clock.
        MyQuizCountdown::setMonotonicClock([this] { return scheduler.nowMs(); });
        showWindow();
        ownList(u"L1"_s, 3);
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        MyQuizCountdown::setMonotonicClock(nullptr);
    }
    // A teacher's live game made by its page's "Create_game", its JOIN window loaded.
    std::shared_ptr<MyGameTeacherSubPanel> teacherGame(std::optional<Date> deadline = std::nullopt)
    {
        auto page = openGame(own(u"L1"_s), deadline);
        if (!page)
            return nullptr;
        tap(page->createGameButton);
        const QString window = deadline ? u"INVITE"_s : u"JOIN"_s;
        EXPECT_TRUE(spinUntil([&] {
            settle();
            return page->windowType == window;
        }));
        return page;
    }
    std::shared_ptr<MyGameTeacherSubPanel> openStudent()
    {
        // The route as the join commands push it, past their module check.
        main->navigator().pushNamed(u"/game_student"_s);
        std::shared_ptr<MyGameTeacherSubPanel> page;
        spinUntil([&] {
            scheduler.advance(100);
            settle();
            page = std::dynamic_pointer_cast<MyGameTeacherSubPanel>(main->getLastStackSubPanel());
            return page && page->isStudent;
        });
        return page;
    }
    // The exercise page on top, let run until its questions time out and it closes.
    void letTheExerciseRunOut(MyGameTeacherSubPanel &page)
    {
        ASSERT_TRUE(spinUntil([&] {
            scheduler.advance(50);
            settle();
            return std::dynamic_pointer_cast<MyLearnExerciseSubPanel>(main->getLastStackSubPanel()) != nullptr;
        }));
        ASSERT_TRUE(spinUntil(
            [&] {
                scheduler.advance(1000);
                settle();
                return main->getLastStackSubPanel().get() == &page;
            },
            60'000));
    }
    QStringList boardNames(const MyGameTeacherSubPanel &page) const
    {
        QStringList names;
        for (const auto &row : page.scoreRows)
            names << row.place + u' ' + row.name;
        return names;
    }
};

TEST_F(GameStudent, AgainstTheComputerFiveOpponentsJoinWithinASecondAndTheBoardFollowsTheRun)
{
    auto page = openGame(own(u"L1"_s), std::nullopt, true);
    ASSERT_TRUE(page);
    tap(page->createGameButton);
    waitForWindow(*page, u"MAIN"_s);
    ASSERT_TRUE(page->isStudent);
    EXPECT_TRUE(shows(page->gameNickNameEditText));
    EXPECT_FALSE(shows(page->loginPinLinearLayout));
    EXPECT_FALSE(shows(page->gameHistoryButton));
    EXPECT_FALSE(shows(page->gameInfoImageButton));

    login(*page, u"Maple"_s, QString());
    waitForWindow(*page, u"JOIN"_s);
    EXPECT_FALSE(page->gameStartButton.enabled) << "Ready only after the fifth opponent";
    const int64_t start = scheduler.nowMs();
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        return page->joinedNicknameV.size() == 6;
    }));
    EXPECT_LE(scheduler.nowMs() - start, 1100);
    EXPECT_EQ(page->joinedNicknameV.get(0), u"Maple"_s);
    const std::set<QString> distinct(page->joinedNicknameV.begin(), page->joinedNicknameV.end());
    EXPECT_EQ(distinct.size(), 6u) << "no name twice, none the student's";
    EXPECT_TRUE(page->gameStartButton.enabled);
    EXPECT_EQ(page->playerItemTextViews.size(), 6u);

    tap(page->gameStartButton);
    EXPECT_EQ(page->windowType, u"START"_s);
    letTheExerciseRunOut(*page);
    waitForWindow(*page, u"SCORE"_s);
    EXPECT_EQ(page->finishedNicknameV.size(), 6);
    ASSERT_GE(page->scoreRows.size(), 5u);
    EXPECT_EQ(page->scoreRows.front().place, u"1."_s);
    EXPECT_EQ(std::count_if(page->scoreRows.begin(), page->scoreRows.end(), [](const auto &row) { return row.own; }),
              1);
    EXPECT_TRUE(gameRequests().empty()) << gameRequestPaths().join(u", "_s).toStdString();
    EXPECT_EQ(db->getLearnGames(0, true)->getRowCount(), 0) << "a game against the computer is not kept";
}

TEST_F(GameStudent, ALiveGameFromTheTypedPinToTheScoreboard)
{
    // The teacher's side speaks through plain requests, as the teacher's computer would.
    auto teacher = teacherGame();
    ASSERT_TRUE(teacher);
    const QString pin = teacher->gamePin.value_or(QString());
    const int64_t id = teacher->gameId;
    pressBack();
    pressInAlert(MyUtil::fordit2(u"Yes"_s));
    const QString fields = u"game_pin=%1&game_id=%2"_s.arg(urlBase64(pin)).arg(id);

    auto student = openStudent();
    ASSERT_TRUE(student && student->isStudent);
    EXPECT_EQ(student->windowType, u"MAIN"_s);
    EXPECT_TRUE(shows(student->loginPinLinearLayout));
    login(*student, u" Ann "_s, pin.left(2) + u"  "_s + pin.mid(2, 2) + u' ' + pin.mid(4));
    waitForWindow(*student, u"JOIN"_s);
    const auto loginRequest = gameRequests().back();
    EXPECT_EQ(loginRequest.path, u"/sync/gamelogin.php"_s);
    EXPECT_EQ(text(loginRequest, u"game_pin"_s), pin) << "blanks leave the PIN";
    EXPECT_EQ(text(loginRequest, u"game_nickname"_s), u" Ann "_s) << "the name goes as typed";
    EXPECT_EQ(db->getProperty(u"GAME_NICKNAME"_s), u" Ann "_s);
    join(pin, u"Bob"_s);

    tap(student->gameStartButton);
    ASSERT_TRUE(spinUntil([&] {
        settle();
        scheduler.advance(50);
        return MyMessageBar::current() && MyMessageBar::current()->isVisible();
    }));
    EXPECT_EQ(student->windowType, u"JOIN"_s) << "Ready before the start leaves the window";

    send(u"sync/gamecanstart.php"_s, fields);
    scheduler.advance(20'000);
    letTheExerciseRunOut(*student);
    waitForWindow(*student, u"RESULT"_s);
    EXPECT_EQ(gameRequestPaths().count(u"gameresult.php"_s), 1);
    EXPECT_TRUE(shows(student->gameResultCountLinearLayout));
    EXPECT_TRUE(shows(student->gameScoreTextView)) << "the own score in the list area";
    postResult(*teacher, u"Bob"_s, 900);

    tap(student->gameStartButton);
    EXPECT_EQ(student->windowType, u"RESULT"_s) << "not ended yet";
    send(u"sync/gameend.php"_s, fields);
    tap(student->gameStartButton);
    waitForWindow(*student, u"SCORE"_s);
    ASSERT_EQ(student->scoreRows.size(), 2u);
    EXPECT_EQ(student->scoreRows[0].name, u"Bob"_s);
    EXPECT_TRUE(student->scoreRows[1].own);
    EXPECT_EQ(db->getLearnGames(id, false)->getRowCount(), 1) << "the student's game is kept";
}

TEST_F(GameStudent, TheTeachersNextPollEndsTheGameOnceEveryResultIsIn)
{
    auto teacher = teacherGame();
    ASSERT_TRUE(teacher);
    const QString pin = teacher->gamePin.value_or(QString());
    join(pin, u"Ann"_s);
    join(pin, u"Bob"_s);
    startAsTeacher(*teacher);
    EXPECT_EQ(teacher->resultsTimerCounter, 10);
    EXPECT_TRUE(shows(teacher->gameResultCountLinearLayout));
    postResult(*teacher, u"Ann"_s, 700);
    postResult(*teacher, u"Bob"_s, 900);
    waitForWindow(*teacher, u"SCORE"_s, 1000);
    EXPECT_EQ(gameRequestPaths().count(u"gameend.php"_s), 1);
    EXPECT_EQ(boardNames(*teacher), (QStringList{u"1. Bob"_s, u"2. Ann"_s}));
    EXPECT_FALSE(teacher->scoreRows[0].own || teacher->scoreRows[1].own) << "the teacher has no own row";
}

TEST_F(GameStudent, ClosingTheGameWithAResultMissingAsksFirst)
{
    auto teacher = teacherGame();
    ASSERT_TRUE(teacher);
    const QString pin = teacher->gamePin.value_or(QString());
    for (const QString name : {u"Ann"_s, u"Bob"_s, u"Cid"_s})
        join(pin, name);
    startAsTeacher(*teacher);
    postResult(*teacher, u"Ann"_s, 700);
    postResult(*teacher, u"Bob"_s, 900);

    tap(teacher->gameStartButton);
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return alertText().contains(MyUtil::fordit2(
            u"Not_everyone_has_submitted_their_results_yet__Are_you_sure_you_want_to_close_the_game_"_s));
    }));
    pressInAlert(MyUtil::fordit2(u"No"_s));
    EXPECT_EQ(teacher->windowType, u"RESULT"_s);
    EXPECT_NE(teacher->resultsTimerCounter, -1) << "the polling goes on";

    tap(teacher->gameStartButton);
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return !AlertDriver::openAlerts().isEmpty();
    }));
    pressInAlert(MyUtil::fordit2(u"Yes"_s));
    waitForWindow(*teacher, u"SCORE"_s);
    EXPECT_EQ(boardNames(*teacher), (QStringList{u"1. Bob"_s, u"2. Ann"_s}));
}

TEST_F(GameStudent, AnEndRequestOnItsWayIsNotSentAgainByTheNextPolls)
{
    auto teacher = teacherGame();
    ASSERT_TRUE(teacher);
    const QString pin = teacher->gamePin.value_or(QString());
    join(pin, u"Ann"_s);
    join(pin, u"Bob"_s);
    startAsTeacher(*teacher);
    server->injectFault({u"/sync/gameend.php"_s, {}, {}}, Reply::silent(), 1);
    postResult(*teacher, u"Ann"_s, 700);
    postResult(*teacher, u"Bob"_s, 900);
    const auto count = [&](const QString &path) { return gameRequestPaths().count(path); };
    ASSERT_TRUE(spinUntil([&] {
        stepVirtualTime(1000);
        return count(u"gameend.php"_s) >= 1;
    }));
    // Two more polls while the end request stays unanswered, well within its 60 s of silence.
    const qsizetype polls = count(u"gamestat.php"_s);
    ASSERT_TRUE(spinUntil([&] {
        stepVirtualTime(1000);
        return count(u"gamestat.php"_s) >= polls + 2;
    }));
    stepVirtualTime(0);
    EXPECT_EQ(count(u"gameend.php"_s), 1) << gameRequestPaths().join(u", "_s).toStdString();
    EXPECT_EQ(teacher->windowType, u"RESULT"_s);
}

TEST_F(GameStudent, AReplyThatArrivesAfterTheWindowClosedLandsNowhere)
{
    auto teacher = teacherGame();
    ASSERT_TRUE(teacher);
    join(teacher->gamePin.value_or(QString()), u"Ann"_s);
    startAsTeacher(*teacher);
    postResult(*teacher, u"Ann"_s, 700);
    // The refresh's first try gets no answer; its retry, after the window has closed, gets the
    // statistics with every result in.
    server->injectFault({u"/sync/gamestat.php"_s, {}, {}}, Reply::silent(), 1);
    const qsizetype before = gameRequests().size();
    tap(teacher->gameStartButton);
    ASSERT_TRUE(spinUntil([&] { return qsizetype(gameRequests().size()) == before + 1; }))
        << "the refresh is on its way";
    main.reset();
    ASSERT_TRUE(spinUntil([&] {
        spinUntil([] { return false; }, 20);
        scheduler.advance(1000);
        return teacher.use_count() == 1;
    })) << teacher.use_count();
    EXPECT_EQ(gameRequestPaths().count(u"gamestat.php"_s), 1 + 1 + 1) << "the poll of the start, the try, the retry";
    EXPECT_EQ(gameRequestPaths().count(u"gameend.php"_s), 0) << "the game is not ended from a closed window";
    EXPECT_EQ(db->getLearnGames(0, false)->getRowCount(), 0);
}

struct LoginStop {
    const char *name;
    const char16_t *errorCode;
    const char16_t *messageKey;
};

class GameLoginStop : public GameStudent, public ::testing::WithParamInterface<LoginStop> {};

TEST_P(GameLoginStop, LeavesTheLoginWindowWithItsMessage)
{
    const QString code = QString::fromUtf16(GetParam().errorCode);
    std::optional<Date> deadline;
    if (code == u"EXPIRED"_s)
        deadline = Date::fromDateAndTime(2020, 3, 4, 23, 59, 59);
    if (code == u"TOO_MANY_PLAYERS"_s)
        db->setDbParameter(QString::fromLatin1(MyGameTeacherSubPanel::maxPlayerCountSetting), u"1"_s);
    auto teacher = teacherGame(deadline);
    ASSERT_TRUE(teacher);
    QString pin = teacher->gamePin.value_or(QString());
    const QString fields = u"game_pin=%1&game_id=%2"_s.arg(urlBase64(pin)).arg(teacher->gameId);
    if (code == u"SAME_NAME"_s)
        join(pin, u"Ann"_s);
    if (code == u"TOO_MANY_PLAYERS"_s)
        join(pin, u"Bob"_s);
    if (code == u"GAME_OVER"_s)
        send(u"sync/gameend.php"_s, fields);
    if (code == u"NO_PIN"_s)
        pin = pin == u"111111"_s ? u"222222"_s : u"111111"_s;
    teacher.reset();
    main->closeStackSubPanelsAfter(main->getStackSubPanel(0).get());
    settle();

    auto student = openStudent();
    ASSERT_TRUE(student);
    login(*student, code == u"BLANK"_s ? u"   "_s : u"Ann"_s, pin);
    QString message;
    ASSERT_TRUE(spinUntil([&] {
        // The box breaks long words over lines.
        message = errorBoxText().remove(u'\n');
        return !message.isEmpty();
    }));
    EXPECT_TRUE(message.contains(MyUtil::fordit2(QString::fromUtf16(GetParam().messageKey))))
        << message.toStdString();
    if (code == u"TOO_MANY_PLAYERS"_s)
        EXPECT_TRUE(message.endsWith(u" 1"_s)) << message.toStdString();
    if (code == u"EXPIRED"_s)
        EXPECT_TRUE(message.contains(u"(2020.03.04. 23:59:59)"_s)) << message.toStdString();
    EXPECT_EQ(student->windowType, u"MAIN"_s);
    if (code == u"BLANK"_s)
        EXPECT_TRUE(gameRequests().empty() || gameRequests().back().path != u"/sync/gamelogin.php"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, GameLoginStop,
    ::testing::Values(LoginStop{"no such pin", u"NO_PIN", u"Game_ID_does_not_exist_"},
                      LoginStop{"name in use", u"SAME_NAME", u"This_name_is_already_in_use_"},
                      LoginStop{"game full", u"TOO_MANY_PLAYERS",
                                u"Too_many_participants__The_game_starter__teacher__permission_must_be_extended__Based_on_the_game_start_permission__max__number_of_participants_"},
                      LoginStop{"deadline passed", u"EXPIRED", u"Task_deadline_has_expired_"},
                      LoginStop{"game ended", u"GAME_OVER", u"This_game_is_over_"},
                      LoginStop{"blank name", u"BLANK", u"Name_in_the_game"}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
