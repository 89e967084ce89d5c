// The student's side against the stand-in on virtual time: the login window and its stops, the
// wait for the start, the computer opponents, the exercise above the page and the upload of its
// result with "Again", the RESULT window, the end of the game and the scoreboard.

#include "GameFixture.h"

#include "support/PlainTestPage.h"

#include "db/MySysDataDbSQL.h"
#include "account/MyRegCodeLoginDialog.h"
#include "learn/MyLearnChooseSubPanel.h"
#include "learn/MyLearnPlaySubPanel.h"
#include "learn/MyLearnWriteSubPanel.h"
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
    // setup presses what a teacher chooses before creating.
    std::shared_ptr<MyGameTeacherSubPanel> teacherGame(std::optional<Date> deadline = std::nullopt,
                                                       const std::function<void(MyGameTeacherSubPanel &)> &setup = {})
    {
        auto page = openGame(own(u"L1"_s), deadline);
        if (!page)
            return nullptr;
        if (setup)
            setup(*page);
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
        // Each check looks before it moves time on: the wait asks once more at its end.
        const auto exerciseOnTop = [&] {
            return std::dynamic_pointer_cast<MyLearnExerciseSubPanel>(main->getLastStackSubPanel()) != nullptr;
        };
        ASSERT_TRUE(spinUntil([&] {
            if (exerciseOnTop())
                return true;
            stepVirtualTime(50);
            return exerciseOnTop();
        }));
        const auto pageOnTop = [&] { return main->getLastStackSubPanel().get() == &page; };
        ASSERT_TRUE(spinUntil(
            [&] {
                if (pageOnTop())
                    return true;
                stepVirtualTime(1000);
                return pageOnTop();
            },
            60'000))
            << "on top: " << typeid(*main->getLastStackSubPanel()).name() << ", box: " << alertText().toStdString();
    }
    // A student page of this program on top, joined under that name by the typed PIN.
    std::shared_ptr<MyGameTeacherSubPanel> joinedStudent(const QString &name, const QString &pin)
    {
        auto student = openStudent();
        if (!student)
            return nullptr;
        login(*student, name, pin);
        waitForWindow(*student, u"JOIN"_s);
        return student;
    }
    // The Choose screen on top, each question answered with its right meaning: the fixture's
    // "wordN" means "szoN"; then the exercise closes by itself.
    void playChooseThrough(MyGameTeacherSubPanel &page)
    {
        std::shared_ptr<MyLearnChooseSubPanel> choose;
        ASSERT_TRUE(spinUntil([&] {
            stepVirtualTime(50);
            choose = std::dynamic_pointer_cast<MyLearnChooseSubPanel>(main->getLastStackSubPanel());
            return choose != nullptr;
        }));
        int answered = 0;
        ASSERT_TRUE(spinUntil(
            [&] {
                if (main->getLastStackSubPanel().get() == &page)
                    return true;
                if (choose->waitingForChoose) {
                    QString prompt = choose->enWordTextView.getText().value_or(QString());
                    const QString meaning = prompt.startsWith(u"word"_s) ? prompt.replace(u"word"_s, u"szo"_s)
                                                                         : prompt.replace(u"szo"_s, u"word"_s);
                    for (auto &box : choose->boxes)
                        if (box.frame.visibility == View::VISIBLE && box.text.getText() == meaning) {
                            tap(box.layer);
                            ++answered;
                            break;
                        }
                }
                stepVirtualTime(500);
                return false;
            },
            60'000));
        EXPECT_EQ(answered, 3) << "each question answered once";
    }
    // The teacher's live game, the teacher's page gone, the student joined: the teacher's side
    // speaks through plain requests from here on.
    std::shared_ptr<MyGameTeacherSubPanel> studentOfAClosedTeachersGame(
        const std::function<void(MyGameTeacherSubPanel &)> &setup = {})
    {
        auto teacher = teacherGame(std::nullopt, setup);
        if (!teacher)
            return nullptr;
        pin = teacher->gamePin.value_or(QString());
        teacherFields = u"game_pin=%1&game_id=%2"_s.arg(urlBase64(pin)).arg(teacher->gameId);
        pressBack();
        pressInAlert(MyUtil::fordit2(u"Yes"_s));
        return joinedStudent(u"Ann"_s, pin);
    }
    // The teacher's start by a plain request, then the student's next poll opens the exercise.
    void startByTheTeacher()
    {
        send(u"sync/gamecanstart.php"_s, teacherFields);
        scheduler.advance(20'000);
    }
    std::optional<QString> storedResultCount(const QString &nickname)
    {
        const auto rows = server->state().rows(u"SELECT result_count FROM game_player WHERE nickname = ?"_s, {nickname});
        return rows.empty() ? std::nullopt : rows[0][0];
    }
    QString waitForAlert(const QString &key)
    {
        QString text;
        spinUntil([&] {
            stepVirtualTime(MyErrorPath::boxDelayMs);
            text = alertText().remove(u'\n');
            return text.contains(MyUtil::fordit2(key));
        });
        return text;
    }
    // Another page over the game page and back, so the game page is activated again.
    void coverAndUncover(MyGameTeacherSubPanel &page)
    {
        main->navigator().pushPage(std::make_shared<PlainTestPage>(*main, u"/other"_s, u"Game_history"_s));
        settle();
        ASSERT_NE(main->getLastStackSubPanel().get(), &page);
        pressBack();
        ASSERT_TRUE(spinUntil([&] {
            settle();
            return main->getLastStackSubPanel().get() == &page;
        }));
        stepVirtualTime(0);
    }
    QString pin;
    QString teacherFields;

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

TEST_F(GameStudent, TheRoadOfALiveGameFromTheTeachersPageToBothScoreboards)
{
    auto teacher = teacherGame();
    ASSERT_TRUE(teacher);
    const QString pin = teacher->gamePin.value_or(QString());
    auto student = joinedStudent(u"Ann"_s, pin.left(3) + u" "_s + pin.mid(3));
    ASSERT_TRUE(student);
    join(pin, u"Bob"_s);
    // The teacher's poll runs while a game page is on top, the student's here.
    ASSERT_TRUE(spinUntil([&] {
        stepVirtualTime(1000);
        return teacher->joinedNicknameV.size() == 2;
    }));
    EXPECT_EQ(QStringList(teacher->joinedNicknameV.begin(), teacher->joinedNicknameV.end()),
              (QStringList{u"Ann"_s, u"Bob"_s}));

    // The teacher's page lies under the student's in this one window: its start button is pressed
    // as the teacher's own computer would take the press.
    teacher->gameStartButton.onClickListener();
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return !AlertDriver::openAlerts().isEmpty();
    }));
    pressInAlert(MyUtil::fordit2(u"Yes"_s));
    waitForWindow(*teacher, u"RESULT"_s);

    // The student's next poll finds the start and opens Choose.
    playChooseThrough(*student);
    waitForWindow(*student, u"RESULT"_s);
    const auto ownResult = server->state().rows(u"SELECT score, result_count FROM game_player WHERE nickname = 'Ann'"_s);
    ASSERT_EQ(ownResult.size(), 1u);
    EXPECT_EQ(ownResult[0][1], u"1"_s) << "one result went up";
    EXPECT_GT(ownResult[0][0].value_or(u"0"_s).toInt(), 0);

    tap(student->gameStartButton);
    const auto barShown = [] { return MyMessageBar::current() && MyMessageBar::current()->isVisible(); };
    ASSERT_TRUE(spinUntil([&] {
        if (barShown())
            return true;
        stepVirtualTime(50);
        return barShown();
    })) << "the end is not there yet";
    EXPECT_EQ(student->windowType, u"RESULT"_s);

    postResult(*teacher, u"Bob"_s, 10);
    // The teacher's chain ended while Choose lay over both pages; the teacher's computer would
    // have kept polling. Its results box starts the chain again, as a press there would.
    teacher->gameResultCountLinearLayout.onClickListener();
    waitForWindow(*teacher, u"SCORE"_s, 1000);
    EXPECT_EQ(gameRequestPaths().count(u"gameend.php"_s), 1) << "ended unasked";
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    waitForWindow(*student, u"SCORE"_s, 1000);
    EXPECT_EQ(boardNames(*teacher), (QStringList{u"1. Ann"_s, u"2. Bob"_s}));
    EXPECT_EQ(boardNames(*student), (QStringList{u"1. Ann"_s, u"2. Bob"_s}));
    EXPECT_TRUE(student->scoreRows[0].own);
    EXPECT_FALSE(teacher->scoreRows[0].own);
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

TEST_F(GameStudent, TheNetworkDownAtTheEndOffersAgainAndOnceBackTheResultGoesUpOnce)
{
    auto student = studentOfAClosedTeachersGame();
    ASSERT_TRUE(student);
    server->injectFault({u"/sync/gameresult.php"_s, {}, {}}, Reply::drop());
    startByTheTeacher();
    letTheExerciseRunOut(*student);
    const QString box = waitForAlert(u"Please_check_your_internet_connection_and_try_it_again_"_s);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(student->windowType, u"START"_s);
    EXPECT_EQ(storedResultCount(u"Ann"_s), u"0"_s);
    server->clearFaults();
    pressInAlert(MyUtil::fordit2(u"Again"_s));
    waitForWindow(*student, u"RESULT"_s);
    EXPECT_EQ(storedResultCount(u"Ann"_s), u"1"_s);
    // The page shown again later finishes nothing more.
    const qsizetype uploads = gameRequestPaths().count(u"gameresult.php"_s);
    coverAndUncover(*student);
    EXPECT_EQ(gameRequestPaths().count(u"gameresult.php"_s), uploads);
    EXPECT_EQ(storedResultCount(u"Ann"_s), u"1"_s);
}

TEST_F(GameStudent, AnUploadAnsweredNoLoginTellsSoAndTheNextWindowOpens)
{
    auto student = studentOfAClosedTeachersGame();
    ASSERT_TRUE(student);
    server->injectFault({u"/sync/gameresult.php"_s, {}, {}}, Reply::ok("<error error_code=\"NO_LOGIN\" />"));
    startByTheTeacher();
    letTheExerciseRunOut(*student);
    EXPECT_FALSE(waitForAlert(u"You_haven_t_logged_in_to_the_game_yet_"_s).isEmpty());
    waitForWindow(*student, u"RESULT"_s);
}

TEST_F(GameStudent, AWriteGameLandsInTheResultWindowWithTheOwnScore)
{
    auto student = studentOfAClosedTeachersGame([this](MyGameTeacherSubPanel &teacher) {
        tap(teacher.learnWriteRadioButton);
    });
    ASSERT_TRUE(student);
    startByTheTeacher();
    ASSERT_TRUE(spinUntil([&] {
        stepVirtualTime(50);
        return std::dynamic_pointer_cast<MyLearnWriteSubPanel>(main->getLastStackSubPanel()) != nullptr;
    })) << "the Write screen opens";
    letTheExerciseRunOut(*student);
    waitForWindow(*student, u"RESULT"_s);
    ASSERT_TRUE(shows(student->gameScoreTextView));
    const auto stored = server->state().rows(u"SELECT score FROM game_player WHERE nickname = 'Ann'"_s);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(student->gameScoreTextView.getText(), stored[0][0]);
}

TEST_F(GameStudent, AHomeworkRunEndsOnTheScoreboard)
{
    auto teacher = teacherGame(Date::fromDateAndTime(2099, 1, 1, 23, 59, 59));
    ASSERT_TRUE(teacher);
    const QString homeworkPin = teacher->gamePin.value_or(QString());
    pressBack();
    pressInAlert(MyUtil::fordit2(u"Yes"_s));
    auto student = openStudent();
    ASSERT_TRUE(student);
    login(*student, u"Ann"_s, homeworkPin);
    // Homework may start at once: the exercise follows the waiting window.
    letTheExerciseRunOut(*student);
    waitForWindow(*student, u"SCORE"_s);
    EXPECT_EQ(boardNames(*student), QStringList{u"1. Ann"_s});
    EXPECT_EQ(gameRequestPaths().count(u"gamestat.php"_s), 0) << "no wait for results";
}

TEST_F(GameStudent, AnUnknownLearnModeStaysInTheWaitingWindowAndUploadsNothing)
{
    auto student = studentOfAClosedTeachersGame();
    ASSERT_TRUE(student);
    // A game of a later program version with a learn mode this one does not know.
    student->learnProperties->learnMode = u"LEARNTELL"_s;
    startByTheTeacher();
    EXPECT_TRUE(waitForAlert(u"Error"_s).contains(u"(learnMode:LEARNTELL)"_s));
    pressInAlert(MyUtil::fordit2(u"Ok"_s));
    EXPECT_EQ(student->windowType, u"JOIN"_s);
    coverAndUncover(*student);
    EXPECT_EQ(gameRequestPaths().count(u"gameresult.php"_s), 0) << "no empty result taken for the student's";
}

TEST_F(GameStudent, AnEndAnsweredNoPinNamesThePinAndTheWindowStays)
{
    auto teacher = teacherGame();
    ASSERT_TRUE(teacher);
    const QString gamePin = teacher->gamePin.value_or(QString());
    join(gamePin, u"Ann"_s);
    startAsTeacher(*teacher);
    server->injectFault({u"/sync/gameend.php"_s, {}, {}}, Reply::ok("<error error_code=\"NO_PIN\" />"));
    postResult(*teacher, u"Ann"_s, 700);
    const QString box = waitForAlert(u"Game_ID_does_not_exist_"_s);
    EXPECT_TRUE(box.contains(u"("_s + gamePin + u")"_s)) << box.toStdString();
    EXPECT_EQ(teacher->windowType, u"RESULT"_s);
}

TEST_F(GameStudent, AGameForSignedInStudentsLeadsToTheLoginPageThenBackToTheLoginWindow)
{
    auto teacher = teacherGame(std::nullopt, [this](MyGameTeacherSubPanel &page) { tap(page.needStudentLoginCheckBox); });
    ASSERT_TRUE(teacher);
    const QString gamePin = teacher->gamePin.value_or(QString());
    pressBack();
    pressInAlert(MyUtil::fordit2(u"Yes"_s));
    auto student = openStudent();
    ASSERT_TRUE(student);
    login(*student, u"Ann"_s, gamePin);
    EXPECT_FALSE(waitForAlert(u"You_must_login_to_play_this_game"_s).isEmpty());
    pressInAlert(MyUtil::fordit2(u"Ok"_s));
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        return std::dynamic_pointer_cast<MyRegCodeLoginDialog>(main->navigator().pageRoutes().back()->page()) != nullptr;
    })) << "the login page";
    pressBack();
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        return main->navigator().pageRoutes().back()->page() == student;
    }));
    EXPECT_EQ(student->windowType, u"MAIN"_s);
    EXPECT_EQ(fieldOf(student->gamePINEditText)->text(), gamePin) << "the typed PIN kept";
}

TEST_F(GameStudent, AFinishedPlayerOfThisComputerGoesStraightToTheScoreboard)
{
    auto teacher = teacherGame();
    ASSERT_TRUE(teacher);
    const QString gamePin = teacher->gamePin.value_or(QString());
    // Played here before under another name: this computer's host names with the result.
    send(u"sync/gamelogin.php"_s, u"game_pin=%1&game_nickname=%2&h1=%3&h2=%4"_s.arg(
                                      urlBase64(gamePin), urlBase64(u"Annie"_s), urlBase64(MyUtil::getHostName()),
                                      urlBase64(MyUtil::getHostName2())));
    postResult(*teacher, u"Annie"_s, 640);
    pressBack();
    pressInAlert(MyUtil::fordit2(u"Yes"_s));
    auto student = openStudent();
    ASSERT_TRUE(student);
    login(*student, u"Ann"_s, gamePin);
    waitForWindow(*student, u"SCORE"_s);
    EXPECT_EQ(student->nickname, u"Annie"_s);
    ASSERT_EQ(student->scoreRows.size(), 1u);
    EXPECT_TRUE(student->scoreRows[0].own);
}

TEST_F(GameStudent, AHomeworkAnalysisPractisesAndFillsTheTestAgainOnce)
{
    auto teacher = teacherGame(Date::fromDateAndTime(2099, 1, 1, 23, 59, 59));
    ASSERT_TRUE(teacher);
    const QString homeworkPin = teacher->gamePin.value_or(QString());
    pressBack();
    pressInAlert(MyUtil::fordit2(u"Yes"_s));
    auto student = openStudent();
    ASSERT_TRUE(student);
    login(*student, u"Ann"_s, homeworkPin);
    letTheExerciseRunOut(*student);
    waitForWindow(*student, u"SCORE"_s);
    tap(student->scoreEvaluateButton);
    ASSERT_EQ(student->windowType, u"ANALYZER"_s);
    ASSERT_EQ(student->analyzerCards.size(), 3u);
    EXPECT_TRUE(shows(student->analyzerCards[0]->ownAnswer)) << "the own answer on each card";
    EXPECT_FALSE(shows(student->analyzerCards[0]->answerPanel));
    tap(student->analyzerCards[0]->question);
    EXPECT_TRUE(shows(student->analyzerCards[0]->answerPanel)) << "a click opens the card's answers";
    EXPECT_EQ(student->practiceWordV.size(), 3) << "every question timed out: all missed";
    ASSERT_TRUE(shows(MyAppMainPanel::specMenu()));

    const auto refill = [&] {
        tap(MyAppMainPanel::specMenu());
        return waitForAlert(u"Filling_test_again"_s);
    };
    EXPECT_TRUE(refill().contains(MyUtil::fordit2(
        u"There_has_been_no_practice_yet__The_test_can_only_be_filled_again_after_practice_"_s)));
    pressInAlert(MyUtil::fordit2(u"Ok"_s));

    tap(student->analyzerPracticeButton);
    ASSERT_TRUE(spinUntil([&] {
        stepVirtualTime(100);
        return std::dynamic_pointer_cast<MyLearnPlaySubPanel>(main->getLastStackSubPanel()) != nullptr;
    })) << "the practice opens the study screen";
    // The learner leaves the practice with the back key, page by page.
    ASSERT_TRUE(spinUntil([&] {
        if (main->getLastStackSubPanel() == student)
            return true;
        if (AlertDriver::openAlerts().isEmpty())
            pressBack();
        else
            AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Yes"_s));
        stepVirtualTime(300);
        return false;
    })) << "and goes back to the analysis";
    EXPECT_EQ(student->windowType, u"ANALYZER"_s);
    EXPECT_TRUE(student->isPractice);

    // As read from a game played on another computer.
    auto own = student->finishedStudentDataV;
    student->finishedStudentDataV[0].host1 = u"elsewhere"_s;
    EXPECT_TRUE(refill().contains(
        MyUtil::fordit2(u"You_can_only_re_fill_the_test_on_the_same_device_as_previously_completed_"_s)));
    pressInAlert(MyUtil::fordit2(u"Ok"_s));
    student->finishedStudentDataV = own;

    tap(MyAppMainPanel::specMenu());
    letTheExerciseRunOut(*student);
    waitForWindow(*student, u"SCORE"_s);
    EXPECT_EQ(storedResultCount(u"Ann"_s), u"2"_s) << "the test filled again";
    tap(student->scoreEvaluateButton);
    EXPECT_TRUE(refill().contains(MyUtil::fordit2(u"The_test_cannot_be_re_filled_more_than_once_"_s)));
    pressInAlert(MyUtil::fordit2(u"Ok"_s));
    EXPECT_EQ(storedResultCount(u"Ann"_s), u"2"_s);
}

TEST_F(GameStudent, TheTeachersAnalysisHasNoOwnAnswersAndNoPracticeAndAQuizListNoPracticeButton)
{
    auto teacher = teacherGame();
    ASSERT_TRUE(teacher);
    const QString gamePin = teacher->gamePin.value_or(QString());
    join(gamePin, u"Ann"_s);
    startAsTeacher(*teacher);
    postResult(*teacher, u"Ann"_s, 700);
    waitForWindow(*teacher, u"SCORE"_s, 1000);
    tap(teacher->scoreEvaluateButton);
    ASSERT_EQ(teacher->windowType, u"ANALYZER"_s);
    ASSERT_EQ(teacher->analyzerCards.size(), 3u);
    for (const auto &card : teacher->analyzerCards)
        EXPECT_FALSE(shows(card->ownAnswer));
    EXPECT_TRUE(shows(teacher->analyzerPracticeButton));
    EXPECT_FALSE(teacher->analyzerPracticeButton.enabled);
    EXPECT_FALSE(shows(MyAppMainPanel::specMenu()));
    // The same game of a quiz list.
    teacher->categoryIsQuiz = u"Y"_s;
    teacher->loadGameAnalyzerLayout();
    teacher->state().setState();
    settle();
    EXPECT_FALSE(shows(teacher->analyzerPracticeButton));
}

TEST_F(GameStudent, APollAnsweredNoLoginBringsTheStudentBackToTheLoginWindow)
{
    auto student = studentOfAClosedTeachersGame();
    ASSERT_TRUE(student);
    server->injectFault({u"/sync/gamestat.php"_s, {}, {}}, Reply::ok("<error error_code=\"NO_LOGIN\" />"));
    scheduler.advance(10'000);
    EXPECT_FALSE(waitForAlert(u"You_have_not_logged_in_to_the_game_yet_or_your_previous_login_has_been_deleted_"_s)
                     .isEmpty());
    waitForWindow(*student, u"MAIN"_s);
    EXPECT_EQ(main->getLastStackSubPanel(), student) << "the page stays, ready for another game";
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
