// The teacher's windows after the creation, against the stand-in on virtual time: the join poll's
// schedule, its restarts and its end, removing a player, the start check, the error codes of a
// poll, the homework invitation, and what a closed page leaves behind. Students join by plain
// requests, as a second program would.

#include "GameFixture.h"

#include "db/MySysDataDbSQL.h"
#include "support/PlatformRecorders.h"
#include "util/MyDataStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GameJoin : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        showWindow();
        ownList(u"L1"_s, 3);
    }
    // A live game created by a press on "Create_game", its JOIN window loaded.
    std::shared_ptr<MyGameTeacherSubPanel> liveGame()
    {
        auto page = openGame(own(u"L1"_s));
        if (!page)
            return nullptr;
        tap(page->createGameButton);
        EXPECT_TRUE(spinUntil([&] {
            settle();
            return page->windowType == u"JOIN"_s;
        }));
        return page;
    }
    qsizetype polls() const { return gameRequestPaths().count(u"gamestat.php"_s); }
    // Moves virtual time on by ms and, when a poll falls due, waits until its reply is read.
    void advanceTo(MyGameTeacherSubPanel &page, int64_t ms)
    {
        const qsizetype before = polls();
        const int64_t counter = page.joinTimerCounter;
        scheduler.advance(ms);
        settle();
        if (polls() > before || spinUntil([&] { return polls() > before; }, 300))
            ASSERT_TRUE(spinUntil([&] {
                settle();
                return page.joinTimerCounter != counter;
            })) << "the poll's reply was not read";
    }
    QStringList shownPlayers(const MyGameTeacherSubPanel &page) const
    {
        QStringList names;
        for (const auto &item : page.playerItemTextViews)
            if (shows(*item))
                names << item->text.value_or(QString());
        return names;
    }
    void waitForPlayers(const MyGameTeacherSubPanel &page, const QStringList &names)
    {
        ASSERT_TRUE(spinUntil([&] {
            settle();
            return shownPlayers(page) == names;
        })) << shownPlayers(page).join(u", "_s).toStdString();
    }
};

TEST_F(GameJoin, TenPollsTenSecondsAfterTheStartThenEveryTwentyThenNone)
{
    auto page = liveGame();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->gamePlayerCountTextView.text, u"0"_s);
    EXPECT_EQ(page->gamePlayerCountTextTextView.text, u"_1_player"_s);
    EXPECT_FALSE(shows(page->gameResultCountLinearLayout));
    EXPECT_TRUE(shownPlayers(*page).isEmpty());
    EXPECT_EQ(page->joinTimerCounter, 10);
    const int64_t start = scheduler.nowMs();
    for (int poll = 1; poll <= 10; ++poll) {
        const int64_t due = start + 10'000 + (poll - 1) * 20'000;
        advanceTo(*page, due - 1 - scheduler.nowMs());
        ASSERT_EQ(polls(), poll - 1) << "poll " << poll << " came early";
        advanceTo(*page, 1);
        ASSERT_EQ(polls(), poll) << "poll " << poll << " did not come at " << due - start << " ms";
    }
    EXPECT_EQ(scheduler.nowMs() - start, 190'000);
    EXPECT_EQ(page->joinTimerCounter, -1);
    advanceTo(*page, 120'000);
    EXPECT_EQ(polls(), 10);
}

TEST_F(GameJoin, TwoJoinersBringTheNextPollInTenSecondsAndTenMorePolls)
{
    auto page = liveGame();
    ASSERT_TRUE(page);
    advanceTo(*page, 10'000);
    ASSERT_EQ(polls(), 1);
    join(*page->gamePin, u"Anna"_s);
    join(*page->gamePin, u"Bence"_s);
    advanceTo(*page, 20'000);
    ASSERT_EQ(polls(), 2);
    EXPECT_EQ(page->joinTimerCounter, 10);
    waitForPlayers(*page, {u"Anna"_s, u"Bence"_s});
    EXPECT_EQ(page->gamePlayerCountTextView.text, u"2"_s);
    EXPECT_EQ(page->gamePlayerCountTextTextView.text, u"_2_players"_s);
    advanceTo(*page, 10'000);
    EXPECT_EQ(polls(), 3);
    EXPECT_EQ(page->joinTimerCounter, 9);
}

TEST_F(GameJoin, ACoveredPageSendsNothingAndThePlayersBoxStartsANewChain)
{
    auto page = liveGame();
    ASSERT_TRUE(page);
    AppUIUtil::openLearnPlaySubPanel([] {});
    scheduler.advance(200);
    settle();
    ASSERT_NE(main->getLastStackSubPanel(), page);
    advanceTo(*page, 10'000);
    EXPECT_EQ(polls(), 0);
    EXPECT_EQ(page->joinTimerCounter, -1);

    main->goBack(false);
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        return main->getLastStackSubPanel() == page;
    }));
    join(*page->gamePin, u"Anna"_s);
    tap(page->gamePlayerCountLinearLayout);
    waitForPlayers(*page, {u"Anna"_s});
    EXPECT_EQ(polls(), 1);
    EXPECT_EQ(page->joinTimerCounter, 10);
    const int64_t restarted = scheduler.nowMs();
    advanceTo(*page, 10'000 - (scheduler.nowMs() - restarted));
    EXPECT_EQ(polls(), 2);
}

TEST_F(GameJoin, DeletingAPlayerAsksUnderItsNickname)
{
    auto page = liveGame();
    ASSERT_TRUE(page);
    join(*page->gamePin, u"Anna"_s);
    join(*page->gamePin, u"Bence"_s);
    tap(page->gamePlayerCountLinearLayout);
    waitForPlayers(*page, {u"Anna"_s, u"Bence"_s});
    const qsizetype before = gameRequests().size();

    tap(*page->playerItemTextViews[0]);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), u"Anna"_s);
    EXPECT_EQ(alertText(), u"Are_you_sure_you_want_to_delete_the_player_"_s);
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()), (QStringList{u"No"_s, u"Delete"_s}));
    pressInAlert(u"No"_s);
    spinUntil([] { return false; }, 50);
    EXPECT_EQ(qsizetype(gameRequests().size()), before);

    tap(*page->playerItemTextViews[0]);
    pressInAlert(u"Delete"_s);
    waitForPlayers(*page, {u"Bence"_s});
    const QStringList paths = gameRequestPaths().mid(before);
    EXPECT_EQ(paths, (QStringList{u"gamedeleteplayer.php"_s, u"gamestat.php"_s}));
    EXPECT_EQ(text(gameRequests()[before], u"delete_nickname"_s), u"Anna"_s);
}

TEST_F(GameJoin, TheGameCannotBeginWithNobodyJoined)
{
    auto page = liveGame();
    ASSERT_TRUE(page);
    tap(page->gameStartButton);
    waitForRequests(2);
    EXPECT_EQ(errorBoxText(),
              u"Not_a_single_player_has_joined__Please_tell_the_players_to_log_in_by_entering_the_code_"_s);
    spinUntil([] { return false; }, 50);
    EXPECT_EQ(gameRequestPaths(), (QStringList{u"gamecreate.php"_s, u"gamestat.php"_s}));
}

TEST_F(GameJoin, WithPlayersItAsksWithTheirCountAndStartsTheGame)
{
    auto page = liveGame();
    ASSERT_TRUE(page);
    join(*page->gamePin, u"Anna"_s);
    join(*page->gamePin, u"Bence"_s);
    tap(page->gameStartButton);
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return !AlertDriver::openAlerts().isEmpty();
    }));
    EXPECT_EQ(alertText(), u"Are_all_players_joined__Can_the_group_competition_start_\n2 _2_players"_s);
    pressInAlert(u"Yes"_s);
    waitForRequests(4);
    EXPECT_EQ(gameRequestPaths().last(), u"gamecanstart.php"_s);
    const auto status = server->state().rows(u"SELECT status FROM game"_s);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0][0], u"START"_s);
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return page->gameStatus == u"START"_s;
    }));
}

TEST_F(GameJoin, APollOfAnUnknownPinNamesThePinAndStillDrawsTheList)
{
    auto page = liveGame();
    ASSERT_TRUE(page);
    join(*page->gamePin, u"Anna"_s);
    tap(page->gamePlayerCountLinearLayout);
    waitForPlayers(*page, {u"Anna"_s});
    server->state().exec(u"DELETE FROM game"_s);
    const qsizetype before = gameRequests().size();
    tap(page->gamePlayerCountLinearLayout);
    waitForRequests(before + 1);
    EXPECT_EQ(errorBoxText(), u"Game_ID_does_not_exist_ ("_s + *page->gamePin + u')');
    waitForPlayers(*page, {});
    EXPECT_EQ(page->gamePlayerCountTextView.text, u"0"_s);
}

TEST_F(GameJoin, APollAnsweredNoLoginClosesTheTeachersPage)
{
    auto page = liveGame();
    ASSERT_TRUE(page);
    server->injectFault({u"/sync/gamestat.php"_s, {}, {}}, Reply::ok("<error error_code=\"NO_LOGIN\" />"));
    advanceTo(*page, 10'000);
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        return main->getLastStackSubPanel() != page;
    }));
    EXPECT_EQ(errorBoxText(),
              u"You_have_not_logged_in_to_the_game_yet_or_your_previous_login_has_been_deleted_"_s);
}

TEST_F(GameJoin, AClosedPageLeavesNoPollBehind)
{
    auto page = liveGame();
    ASSERT_TRUE(page);
    std::weak_ptr<MyGameTeacherSubPanel> gone = page;
    pressBack();
    pressInAlert(u"Yes"_s);
    page.reset();
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        return !std::dynamic_pointer_cast<MyGameTeacherSubPanel>(main->getLastStackSubPanel());
    }));
    scheduler.advance(200'000);
    settle();
    spinUntil([] { return false; }, 50);
    EXPECT_EQ(polls(), 0);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(GameJoin, HomeworkShowsItsPinToShareAndIsInTheHistory)
{
    RecordingShare &share = installRecordingShare();
    auto page = openGame(own(u"L1"_s), Date::fromDateAndTime(2024, 5, 11, 23, 59, 59));
    ASSERT_TRUE(page);
    tap(page->createGameButton);
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return page->windowType == u"INVITE"_s;
    }));
    EXPECT_EQ(main->title, u"Share"_s);
    EXPECT_FALSE(shows(page->gamePlayerCountLinearLayout));
    EXPECT_FALSE(shows(page->gameResultCountLinearLayout));
    EXPECT_EQ(page->gameStartButton.text, u"Close"_s);
    const QString pin = page->gamePin.value_or(QString());
    EXPECT_EQ(page->gamePinTextView.text, pin.left(3) + QChar(0x2009) + pin.mid(3));

    const auto stored = db->getLearnGames(page->gameId, true);
    ASSERT_EQ(stored->getRowCount(), 1);
    EXPECT_EQ(stored->getStringValueAt(0, u"game_pin"_s), pin);
    EXPECT_EQ(stored->getStringValueAt(0, u"name"_s), u"Colours"_s);
    EXPECT_EQ(stored->getStringValueAt(0, u"expirationdatetime"_s), u"2024-05-11 23:59:59"_s);
    EXPECT_EQ(stored->getLongValueAt(0, u"task_count"_s), 3);
    EXPECT_EQ(stored->getStringValueAt(0, u"game_xml"_s), storedDescription());
    EXPECT_EQ(stored->getStringValueAt(0, u"modify_date"_s), u"2024-05-01 10:00:00"_s);

    tap(page->gameInviteShareButton);
    ASSERT_EQ(share.shared.size(), 1);
    EXPECT_TRUE(share.shared[0].paths.isEmpty());
    EXPECT_EQ(share.shared[0].subject, u"New_challenge. Game_ID: "_s + pin);
    EXPECT_TRUE(share.shared[0].text.startsWith(u"You_have_been_challenged_to_play_a_Lexora_quiz_\nGame_ID: "_s + pin
                                                + u"\n\n"_s));

    scheduler.advance(200'000);
    settle();
    spinUntil([] { return false; }, 50);
    EXPECT_EQ(gameRequestPaths(), QStringList{u"gamecreate.php"_s});
}

} // namespace
