// Stamping, the deletion upload and the row upload with their batches.

#include "SyncFixture.h"

#include "sync/MySync.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SyncUpload : public SyncFixture {
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        synchronisedBefore();
    }
    // n own words whose texts make each record about `letters` characters long.
    void addOwnWords(int n, int letters)
    {
        for (int i = 0; i < n; ++i)
            db->execSQL(u"INSERT INTO learnwordext (word_code, word1) VALUES (?, ?)"_s,
                        {u"W==w%1==x"_s.arg(i, 5, 10, QChar(u'0')), QString(letters, u'a')});
    }
};

TEST_F(SyncUpload, StampingMarksRowsChangedHereAndLeavesNeverSentRows)
{
    sql(u"INSERT INTO learnword (word_code, module_code, mod_up_id, mod_dev_id) VALUES"
        u" ('W==new==x', 'CUSTOM', 0, 0), ('W==ahead==x', 'CUSTOM', 99, 5), ('123', 'A1', -100, 0),"
        u" ('W==old==x', 'CUSTOM', 7, 4)"_s);
    sql(u"INSERT INTO learncategory_detail (module_code, category_code, word_code, mod_up_id) VALUES"
        u" ('A1', 'C1', '123', 0), ('CUSTOM', 'L1', 'W==new==x', 0)"_s);
    runSync();
    ASSERT_FALSE(failure);
    const auto rows = db->queryRows(u"SELECT word_code, mod_up_id, mod_dev_id FROM learnword ORDER BY word_code"_s, {});
    QStringList marks;
    for (const auto &row : rows)
        marks << row[0].toString() + u' ' + row[1].toString() + u' ' + row[2].toString();
    EXPECT_EQ(marks, (QStringList{u"123 -100 3"_s, u"W==ahead==x 12 5"_s, u"W==new==x 12 3"_s, u"W==old==x 7 4"_s}));
    EXPECT_EQ(count(u"SELECT mod_up_id FROM learncategory_detail WHERE module_code='A1'"_s), 0)
        << "only own entries are stamped";
    const auto uploads = server.calls(u"UPLOAD"_s);
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads[0].records.size(), 3) << "the two stamped words and the own entry";
    EXPECT_EQ(uploads[0].values.value(u"server_up_id"_s), u"12"_s);
    EXPECT_EQ(uploads[0].values.value(u"server_up_id_random"_s), u"r12"_s);
    EXPECT_EQ(setting(u"DEV_ID"_s), u"3"_s);
}

TEST_F(SyncUpload, NothingDueSendsNothing)
{
    sql(u"INSERT INTO learnword (word_code, module_code, mod_up_id) VALUES ('W==old==x', 'CUSTOM', 9)"_s);
    runSync();
    ASSERT_FALSE(failure);
    EXPECT_TRUE(server.calls(u"UPLOAD"_s).isEmpty());
    EXPECT_TRUE(server.calls(u"DELETE_UPLOAD"_s).isEmpty());
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"12"_s);
}

TEST_F(SyncUpload, RowsGoInBatchesAbove39999CharactersAcrossTablesAndTheLastRowClosesTheBatch)
{
    // Records of about 1100 characters: a batch takes 28 of them; 60 own words and one
    // statistics row make three requests, the last closed by the statistics row itself.
    addOwnWords(60, 700);
    sql(u"INSERT INTO learn_stat (learn_date, module_code, category_code) VALUES ('2024-05-01', 'CUSTOM', 'L1')"_s);
    runSync();
    ASSERT_FALSE(failure);
    const auto uploads = server.calls(u"UPLOAD"_s);
    ASSERT_EQ(uploads.size(), 3);
    qsizetype records = 0;
    for (qsizetype i = 0; i < uploads.size(); ++i) {
        records += uploads[i].records.size();
        if (i + 1 < uploads.size()) {
            EXPECT_GT(uploads[i].batchCharacters, MySync::uploadBatchCharacters);
            const qsizetype lastRecord = QString::fromLatin1(uploads[i].records.last().toUtf8().toBase64()).size() + 1;
            EXPECT_LE(uploads[i].batchCharacters - lastRecord, MySync::uploadBatchCharacters)
                << "over the limit by its last record only";
        }
    }
    EXPECT_EQ(records, 61);
    EXPECT_TRUE(uploads.last().records.last().contains(u"<short_table>DIZE_LST</short_table>"_s));
    EXPECT_EQ(display->details(u"UPLOAD"_s), (QStringList{u"28/60"_s, u"56/60"_s, u"1/1"_s}));
}

TEST_F(SyncUpload, ARemainderAfterTheLastTableGoesAsOneMoreBatch)
{
    addOwnWords(3, 20);
    runSync();
    const auto uploads = server.calls(u"UPLOAD"_s);
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads[0].records.size(), 3);
    EXPECT_EQ(display->details(u"UPLOAD"_s), QStringList{u"3"_s});
}

TEST_F(SyncUpload, TombstonesGoPerTableInBatchesFrom10000CharactersAndAreDeletedWhenAccepted)
{
    // A deletion record of about 260 characters in Base64: a batch takes 39 of them.
    for (int i = 0; i < 50; ++i)
        db->addSyncDeleted(u"learnword"_s, u"W==gone%1=="_s.arg(i) + QString(150, u'z'));
    db->addSyncDeleted(u"learncategory"_s, u"CUSTOM|Anna's list"_s);
    db->addSyncDeleted(u"learngame"_s, u"42"_s);
    runSync();
    ASSERT_FALSE(failure);
    const auto deletions = server.calls(u"DELETE_UPLOAD"_s);
    ASSERT_EQ(deletions.size(), 3);
    EXPECT_GE(deletions[0].batchCharacters, MySync::deletionBatchCharacters);
    EXPECT_EQ(deletions[0].records.size() + deletions[1].records.size(), 50);
    EXPECT_LT(deletions[1].batchCharacters, MySync::deletionBatchCharacters) << "the table's rest";
    EXPECT_EQ(deletions[2].records,
              QStringList{u"<short_table>DIZE_LC</short_table><unique><![CDATA[CUSTOM|Anna's list]]></unique>"_s});
    EXPECT_EQ(display->details(u"DELETE"_s), (QStringList{u"50"_s, u"1"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM sync_deleted"_s), 1) << "only the game's tombstone is left";
}

TEST_F(SyncUpload, ARefusedBatchEndsTheRunAndKeepsItsTombstonesAndTheUploadNumber)
{
    for (int i = 0; i < 50; ++i)
        db->addSyncDeleted(u"learnword"_s, u"W==gone%1=="_s.arg(i) + QString(150, u'z'));
    addOwnWords(1, 10);
    server.uploadReplies = {"", "<sync><error error=\"Disk full\" /></sync>"};
    runSync();
    ASSERT_FALSE(failure);
    EXPECT_EQ(boxes(), QStringList{u"Synchronization: Disk full"_s});
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM sync_deleted"_s), 50 - server.calls(u"DELETE_UPLOAD"_s)[0].records.size());
    EXPECT_TRUE(server.calls(u"UPLOAD"_s).isEmpty());
    EXPECT_TRUE(server.calls(u"DOWNLOAD"_s).isEmpty());
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"10"_s) << "the stamped rows are due again next time";
}

} // namespace
