#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "support/QtPrinters.h"
#include "support/RawSqlite.h"
#include "support/SysDataDbFixture.h"
#include "util/MyDataStore.h"
#include "util/MyUtilDate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GameHistoryTest : public SysDataDbFixture {
protected:
    static MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

    static void storeGame(int64_t id, const QString &name, const QString &modified)
    {
        MySysDataDbSQL::LearnGameValues v;
        v.gamePin = u"PIN"_s + QString::number(id);
        v.name = name;
        v.isQuiz = u"N"_s;
        v.taskCount = 10;
        v.playerCount = 3;
        v.gameXml = u"<game/>"_s;
        v.gameResultXml = u"<result/>"_s;
        v.modifyDate = MyUtilDate::getInstallDateTime(modified);
        db().setLearnGame(id, v);
    }
};

TEST_F(GameHistoryTest, GamesAreListedNewestFirstWithTheXmlOnlyWhenAsked)
{
    storeGame(11, u"Animals"_s, u"2024-05-01 10:00:00"_s);
    storeGame(12, u"Colours"_s, u"2024-05-03 10:00:00"_s);
    storeGame(13, u"Numbers"_s, u"2024-05-02 10:00:00"_s);

    const auto all = db().getLearnGames(0, false);
    ASSERT_EQ(all->getRowCount(), 3);
    EXPECT_EQ(all->getColumnCount(), 15);
    EXPECT_EQ(all->getStringValueAt(0, u"name"_s), u"Colours"_s);
    EXPECT_EQ(all->getStringValueAt(1, u"name"_s), u"Numbers"_s);
    EXPECT_EQ(all->getLongValueAt(2, u"game_id"_s), 11);
    EXPECT_EQ(all->getStringValueAt(2, u"expirationdatetime"_s), std::nullopt);
    EXPECT_EQ(all->getLongValueAt(2, u"mod_up_id"_s), 0);
    EXPECT_EQ(db().getLearnGames(std::nullopt, false)->getRowCount(), 3);

    const auto one = db().getLearnGames(13, true);
    ASSERT_EQ(one->getRowCount(), 1);
    EXPECT_EQ(one->getColumnCount(), 17);
    EXPECT_EQ(one->getStringValueAt(0, u"game_pin"_s), u"PIN13"_s);
    EXPECT_EQ(one->getIntegerValueAt(0, u"player_count"_s), 3);
    EXPECT_EQ(one->getStringValueAt(0, u"game_result_xml"_s), u"<result/>"_s);
}

TEST_F(GameHistoryTest, StoringAGameAgainReplacesItsRow)
{
    storeGame(11, u"Animals"_s, u"2024-05-01 10:00:00"_s);
    storeGame(11, u"Pets"_s, u"2024-05-01 10:00:00"_s);
    const auto all = db().getLearnGames(0, false);
    ASSERT_EQ(all->getRowCount(), 1);
    EXPECT_EQ(all->getStringValueAt(0, u"name"_s), u"Pets"_s);
}

TEST_F(GameHistoryTest, DeletingAGameLeavesItsTombstoneAndAnUnknownIdChangesNothing)
{
    storeGame(11, u"Animals"_s, u"2024-05-01 10:00:00"_s);
    storeGame(12, u"Colours"_s, u"2024-05-03 10:00:00"_s);
    db().deleteLearnGame(99);
    RawSqlite raw(sysDataDbPath());
    EXPECT_EQ(raw.scalar(u"SELECT count(*) FROM sync_deleted"_s), u"0"_s);

    db().deleteLearnGame(11);
    EXPECT_EQ(raw.column(u"SELECT table_name || '/' || table_unique_code FROM sync_deleted"_s),
              QStringList{u"learngame/11"_s});
    const auto left = db().getLearnGames(0, false);
    ASSERT_EQ(left->getRowCount(), 1);
    EXPECT_EQ(left->getLongValueAt(0, u"game_id"_s), 12);
}

} // namespace
