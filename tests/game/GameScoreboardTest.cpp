// The scoreboard over its edge list: the best five of a live game with consecutive places, every
// player of a game opened from the history, a student's own row below the five, a player without
// a result left out, and the game stored once however often the board loads.

#include "GameFixture.h"

#include "db/MySysDataDbSQL.h"
#include "support/TestName.h"
#include "util/MyDataStore.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A statistics reply with one finished player per score; a negative score is a player who
// joined without a result.
QString statistics(const std::vector<std::pair<QString, int>> &players)
{
    QString text = u"<gamestatus game_status=\"END\" />\n"_s;
    for (const auto &[name, score] : players)
        text += u"<gamestatlogin nickname=\"%1\" game_score=\"%2\" />\n"_s.arg(StandInServer::base64(name)).arg(score);
    return text;
}

const std::vector<std::pair<QString, int>> seven{{u"Ann"_s, 700}, {u"Bob"_s, 850}, {u"Cid"_s, 100}, {u"Dan"_s, 900},
                                                 {u"Eve"_s, 650}, {u"Fay"_s, 850}, {u"Gus"_s, 600}};

struct BoardCase {
    const char *name;
    bool student;
    const char16_t *own;
    bool fromHistory;
    QStringList rows; // place, name, and "*" for the own row
};

class GameScoreboard : public GameFixture, public ::testing::WithParamInterface<BoardCase> {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        showWindow();
        ownList(u"L1"_s, 3);
    }
    std::shared_ptr<MyGameTeacherSubPanel> boardOf(const std::vector<std::pair<QString, int>> &players, bool student,
                                                   const QString &own, bool fromHistory)
    {
        auto page = openGame(GameFixture::own(u"L1"_s));
        if (!page)
            return nullptr;
        page->isStudent = student;
        page->nickname = own.isEmpty() ? std::nullopt : std::optional<QString>(own);
        page->openedFromHistory = fromHistory;
        page->gameId = 41;
        page->gamePin = u"123456"_s;
        page->importGameStatisticsXML(statistics(players));
        page->loadScoreboardLayout();
        return page;
    }
    static QStringList rowsOf(const MyGameTeacherSubPanel &page)
    {
        QStringList rows;
        for (const auto &row : page.scoreRows)
            rows << row.place + u' ' + row.name + (row.own ? u" *"_s : QString());
        return rows;
    }
};

TEST_P(GameScoreboard, RanksAsTheBoardShows)
{
    const BoardCase &c = GetParam();
    auto page = boardOf(seven, c.student, QString::fromUtf16(c.own), c.fromHistory);
    ASSERT_TRUE(page);
    QStringList rows = rowsOf(*page);
    // The two 850s take places 2 and 3 in whichever order the sort leaves them.
    for (QString &row : rows)
        row.replace(QRegularExpression(u"\\b(Bob|Fay)\\b"_s), u"Bob/Fay"_s);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(page->windowType, u"SCORE"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, GameScoreboard,
    ::testing::Values(
        BoardCase{"the teachers live game", false, u"", false,
                  {u"1. Dan"_s, u"2. Bob/Fay"_s, u"3. Bob/Fay"_s, u"4. Ann"_s, u"5. Eve"_s}},
        BoardCase{"opened from the history", false, u"", true,
                  {u"1. Dan"_s, u"2. Bob/Fay"_s, u"3. Bob/Fay"_s, u"4. Ann"_s, u"5. Eve"_s, u"6. Gus"_s, u"7. Cid"_s}},
        BoardCase{"a student sixth", true, u"Gus", false,
                  {u"1. Dan"_s, u"2. Bob/Fay"_s, u"3. Bob/Fay"_s, u"4. Ann"_s, u"5. Eve"_s, u"6. Gus *"_s}},
        BoardCase{"a student first", true, u"Dan", false,
                  {u"1. Dan *"_s, u"2. Bob/Fay"_s, u"3. Bob/Fay"_s, u"4. Ann"_s, u"5. Eve"_s}}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(GameScoreboard, APlayerWithoutAResultIsNotOnTheBoard)
{
    auto page = boardOf({{u"Ann"_s, 700}, {u"Bob"_s, -1}, {u"Cid"_s, 0}}, false, QString(), false);
    ASSERT_TRUE(page);
    EXPECT_EQ(rowsOf(*page), (QStringList{u"1. Ann"_s, u"2. Cid"_s}));
}

TEST_F(GameScoreboard, LoadingTwiceKeepsOneHistoryRow)
{
    auto page = boardOf({{u"Ann"_s, 700}}, false, QString(), false);
    ASSERT_TRUE(page);
    page->loadScoreboardLayout();
    const auto stored = db->getLearnGames(41, false);
    ASSERT_EQ(stored->getRowCount(), 1);
    EXPECT_EQ(db->getLearnGames(0, false)->getRowCount(), 1);
}

} // namespace
