// The game history against the stand-in on virtual time: the comment of an empty history, the
// games newest first, a stored game opened again from its card (a homework refreshed from the
// server and stored again, a live game shown from what is stored, in its role), and deleting a
// game through the long press's menu.

#include "GameFixture.h"
#include "StoredGames.h"

#include "db/MySysDataDbSQL.h"
#include "game/MyGameHistorySubPanel.h"
#include "prgutil/SpecUtil.h"
#include "support/RawSqlite.h"
#include "support/StoredCatalogue.h"
#include "support/TestName.h"
#include "uiutilandroid/ImageView.h"
#include "util/MyDataStore.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

class GameHistory : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        showWindow();
        ownList(u"L1"_s, 3);
        // The openers' module check then finds nothing to download.
        storeCatalogueOfTheInstalledFiles();
    }

    std::shared_ptr<MyGameHistorySubPanel> openHistory()
    {
        AppUIUtil::openAndLoadGameHistorySubPanel();
        std::shared_ptr<MyGameHistorySubPanel> page;
        EXPECT_TRUE(spinUntil([&] {
            scheduler.advance(100);
            settle();
            page = std::dynamic_pointer_cast<MyGameHistorySubPanel>(main->getLastStackSubPanel());
            return page != nullptr;
        }));
        return page;
    }
    // The cards on the screen, top first.
    std::vector<TwinFrame *> cards() const
    {
        std::vector<TwinFrame *> shown;
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() && frame->model()->id == u"gameHistoryCard"_s && frame->isVisible())
                shown.push_back(frame);
        std::sort(shown.begin(), shown.end(), [this](TwinFrame *a, TwinFrame *b) {
            return a->mapTo(&main->window(), QPoint()).y() < b->mapTo(&main->window(), QPoint()).y();
        });
        return shown;
    }
    static QStringList textsOf(QWidget *card)
    {
        QStringList texts;
        for (const QLabel *label : card->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        return texts;
    }
    // The name in bold on each card, top first.
    QStringList cardNames() const
    {
        QStringList names;
        for (TwinFrame *card : cards())
            for (const QLabel *label : card->findChildren<QLabel *>())
                if (label->isVisible() && label->font().bold() && !label->text().startsWith(u'<')
                    && !label->text().at(0).isDigit())
                    names << label->text();
        return names;
    }
    // The picture of the kind of game on the card; none when it is not shown.
    static std::optional<QString> modePicture(QWidget *card)
    {
        for (TwinFrame *frame : card->findChildren<TwinFrame *>()) {
            const auto *view = dynamic_cast<const ImageView *>(frame->model());
            const std::optional<QString> key = view && view->image ? view->image->assetKey() : std::nullopt;
            if (frame->isVisible() && key && (key->contains(u"homework"_s) || key->contains(u"hosted"_s)))
                return key->section(u'/', -1);
        }
        return std::nullopt;
    }
    std::shared_ptr<MyGameTeacherSubPanel> openCard(TwinFrame *card)
    {
        UserInput::tap(card);
        std::shared_ptr<MyGameTeacherSubPanel> game;
        EXPECT_TRUE(spinUntil([&] {
            scheduler.advance(100);
            settle();
            game = std::dynamic_pointer_cast<MyGameTeacherSubPanel>(main->getLastStackSubPanel());
            return game && game->windowType == u"SCORE"_s;
        }));
        return game;
    }
    void longPress(TwinFrame *card)
    {
        UserInput::longPress(card, scheduler);
        settle();
    }
    QStringList syncDeleted() const
    {
        RawSqlite raw(sysDataDbPath());
        return raw.column(u"SELECT table_name || '/' || table_unique_code FROM sync_deleted"_s);
    }
    static QStringList boardNames(const MyGameTeacherSubPanel &page)
    {
        QStringList names;
        for (const auto &row : page.scoreRows)
            names << row.place + u' ' + row.name + (row.own ? u" (own)"_s : QString());
        return names;
    }
    QString comment() const
    {
        const auto page = MyGameHistorySubPanel::kept();
        return page && shows(page->commentTextView) ? page->commentTextView.getText().value_or(QString()) : QString();
    }
};

TEST_F(GameHistory, TheCommentShowsWhileNoGameIsStoredAndTheGamesComeNewestFirst)
{
    auto page = openHistory();
    ASSERT_TRUE(page);
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(comment(),
              tr(u"You_have_no_completed_group_games_yet_"_s) + u"\n\n"_s
                  + tr(u"First__a_group_game_must_be_created_on_the_game_s_launch__teacher__tablet_phone__by_selecting_any_word_list___to_which_players__students__can_join_in_"_s));
    pressBack();

    // Neither in the order of storing nor in the order of the ids.
    StoredGames::storeGame(*db, 3, u"Middle"_s, u"2024-03-02 09:00:00"_s, std::nullopt);
    StoredGames::storeGame(*db, 8, u"Newest"_s, u"2024-03-05 18:30:00"_s, std::nullopt);
    StoredGames::storeGame(*db, 5, u"Oldest"_s, u"2024-02-27 07:15:00"_s, std::nullopt);
    main->mustRefreshAll();
    ASSERT_EQ(openHistory(), page) << "the kept page comes back";
    EXPECT_EQ(cardNames(), (QStringList{u"Newest"_s, u"Middle"_s, u"Oldest"_s}));
    EXPECT_EQ(comment(), QString());
}

TEST_F(GameHistory, AHomeworkIsRefreshedFromTheServerStoredAgainAndShowsEveryPlayer)
{
    auto teacher = openGame(own(u"L1"_s), Date::fromDateAndTime(2024, 5, 11, 23, 59, 59));
    ASSERT_TRUE(teacher);
    tap(teacher->createGameButton);
    waitForWindow(*teacher, u"INVITE"_s);
    const int64_t id = teacher->gameId;
    const QString pin = teacher->gamePin.value_or(QString());
    ASSERT_EQ(db->getLearnGames(id, false)->getRowCount(), 1) << "stored with the invitation";
    pressBack();
    pressInAlert(tr(u"Yes"_s));
    join(pin, u"Ann"_s);
    join(pin, u"Bob"_s);
    join(pin, u"Cyd"_s);
    postResult(*teacher, u"Ann"_s, 700);
    postResult(*teacher, u"Bob"_s, 900);

    auto history = openHistory();
    ASSERT_TRUE(history);
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_EQ(modePicture(cards()[0]), u"icon_homework.png"_s);
    EXPECT_TRUE(textsOf(cards()[0]).contains(u"2024.05.01. 10:00:00 - \n2024.05.11. 23:59:59"_s))
        << textsOf(cards()[0]).join(u" | "_s).toStdString();

    clock->advanceMilliseconds(3'600'000);
    const qsizetype before = gameRequests().size();
    auto game = openCard(cards()[0]);
    ASSERT_TRUE(game);
    ASSERT_EQ(qsizetype(gameRequests().size()), before + 1);
    EXPECT_EQ(gameRequests().back().path, u"/sync/gamestat.php"_s);
    EXPECT_FALSE(game->isStudent) << "the teacher's homework";
    EXPECT_EQ(boardNames(*game), (QStringList{u"1. Bob"_s, u"2. Ann"_s}));
    const auto stored = db->getLearnGames(id, true);
    ASSERT_EQ(stored->getRowCount(), 1);
    EXPECT_TRUE(stored->getStringValueAt(0, u"game_result_xml"_s).value_or(QString()).contains(StoredGames::b64(u"Bob"_s)))
        << "stored again with the fresh results";
    EXPECT_EQ(stored->getStringValueAt(0, u"modify_date"_s), u"2024-05-01 10:00:00"_s) << "with the first date";

    pressBack();
    EXPECT_EQ(main->getLastStackSubPanel(), history) << "no question on leaving a game of the history";
}

struct LiveCase {
    const char *name;
    std::optional<QString> nickname;
    std::optional<QString> modePicture;
    bool student;
    QStringList board;
};

class GameHistoryLive : public GameHistory, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(GameHistoryLive, OpensFromWhatIsStoredInItsRoleWithoutARequest)
{
    const LiveCase &c = GetParam();
    StoredGames::storeGame(*db, 41, u"Colours"_s, u"2024-04-20 14:00:00"_s, c.nickname,
              {{u"Ann"_s, 900}, {u"Bob"_s, 850}, {u"Cyd"_s, 850}, {u"Dan"_s, 700}, {u"Eve"_s, 650}, {u"Fay"_s, 600},
               {u"Gus"_s, 100}});
    ASSERT_TRUE(openHistory());
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_EQ(modePicture(cards()[0]), c.modePicture);
    EXPECT_TRUE(textsOf(cards()[0]).contains(u'<' + u"100"_s + QChar(0x2009) + u"041"_s + u'>'));

    auto game = openCard(cards()[0]);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->isStudent, c.student);
    // Every player of a stored game; the two of 850 in either order.
    QStringList board = boardNames(*game);
    ASSERT_EQ(board.size(), c.board.size()) << board.join(u", "_s).toStdString();
    for (const int tie : {1, 2})
        board[tie] = board[tie].left(3) + u"B/C"_s + board[tie].mid(6);
    EXPECT_EQ(board, c.board);
    EXPECT_TRUE(gameRequests().empty()) << gameRequestPaths().join(u", "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Roles, GameHistoryLive,
    ::testing::Values(LiveCase{"a student's game",
                               u"Dan"_s,
                               std::nullopt,
                               true,
                               {u"1. Ann"_s, u"2. B/C"_s, u"3. B/C"_s, u"4. Dan (own)"_s, u"5. Eve"_s, u"6. Fay"_s,
                                u"7. Gus"_s}},
                      LiveCase{"the teachers game",
                               std::nullopt,
                               u"icon_hosted_game.png"_s,
                               false,
                               {u"1. Ann"_s, u"2. B/C"_s, u"3. B/C"_s, u"4. Dan"_s, u"5. Eve"_s, u"6. Fay"_s,
                                u"7. Gus"_s}}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(GameHistory, DeletingTheOnlyGameAsksTwiceShowsTheCommentAndLeavesATombstone)
{
    StoredGames::storeGame(*db, 17, u"Colours & <shapes>"_s, u"2024-04-20 14:00:00"_s, u"Ann"_s, {{u"Ann"_s, 700}});
    ASSERT_TRUE(openHistory());
    ASSERT_EQ(cards().size(), 1u);

    longPress(cards()[0]);
    ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), tr(u"Please_select_an_operation"_s));
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()), (QStringList{tr(u"Delete"_s), tr(u"Cancel"_s)}));
    pressInAlert(tr(u"Cancel"_s));
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());

    longPress(cards()[0]);
    pressInAlert(tr(u"Delete"_s));
    EXPECT_EQ(alertText(), tr(u"Are_you_sure_you_want_to_delete_this_item_"_s) + u" (Colours & <shapes>)"_s);
    pressInAlert(tr(u"No"_s));
    EXPECT_EQ(cards().size(), 1u);
    EXPECT_EQ(db->getLearnGames(17, false)->getRowCount(), 1);

    // A right click does what a long press does.
    UserInput::rightClick(cards()[0]);
    settle();
    pressInAlert(tr(u"Delete"_s));
    pressInAlert(tr(u"Yes"_s));
    EXPECT_TRUE(cards().empty());
    EXPECT_FALSE(comment().isEmpty()) << "the comment at once";
    EXPECT_EQ(db->getLearnGames(0, false)->getRowCount(), 0);
    EXPECT_EQ(syncDeleted(), QStringList{u"learngame/17"_s});
}

TEST_F(GameHistory, AReplyThatComesAfterTheReopenedGameIsGoneStoresNothing)
{
    StoredGames::storeGame(*db, 23, u"Colours"_s, u"2024-04-20 14:00:00"_s, std::nullopt, {{u"Ann"_s, 700}},
                           u"2024-05-11 23:59:59"_s);
    // The fresh results come slowly, a byte every few milliseconds.
    LoopbackHttpServer slow(5, 60'000);
    slow.script({Reply::drip(StoredGames::statistics({{u"Ann"_s, 700}, {u"Bob"_s, 900}}).toUtf8(), 3)});
    db->setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), slow.url(u"/"_s));
    auto history = openHistory();
    ASSERT_TRUE(history);
    ASSERT_EQ(cards().size(), 1u);
    UserInput::tap(cards()[0]);
    std::weak_ptr<MyGameTeacherSubPanel> game;
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        game = std::dynamic_pointer_cast<MyGameTeacherSubPanel>(main->getLastStackSubPanel());
        return !game.expired() && !slow.requests().isEmpty();
    }));
    pressBack();
    ASSERT_EQ(main->getLastStackSubPanel(), history);
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return slow.openConnections() == 0;
    }));
    spinUntil([] { return false; }, 50);
    scheduler.advance(MyErrorPath::boxDelayMs);
    settle();
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << alertText().toStdString();
    EXPECT_FALSE(db->getLearnGames(23, true)->getStringValueAt(0, u"game_result_xml"_s).value_or(QString()).contains(
        StoredGames::b64(u"Bob"_s)));
    EXPECT_EQ(main->getLastStackSubPanel(), history);
}

} // namespace
