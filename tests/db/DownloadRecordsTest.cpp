#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "support/QtPrinters.h"
#include "support/RawSqlite.h"
#include "support/SysDataDbFixture.h"
#include "util/MyDataStore.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilDate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Date stored(const QString &text) { return *MyUtilDate::getInstallDateTime(text); }

class DownloadRecordsTest : public SysDataDbFixture {
protected:
    static MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

    int64_t addDetail(int64_t downloadId, const QString &moduleCode, int64_t id = -1)
    {
        MySysDataDbSQL::DownloadDetailValues values;
        values.moduleCode = moduleCode;
        values.lang = u"en"_s;
        values.xmlContent = u"<module code=\""_s + moduleCode + u"\"/>"_s;
        values.moduleDate = stored(u"2024-03-01 08:00:00"_s);
        values.refreshDate = stored(u"2024-05-01 10:00:00"_s);
        return db().setDownloadDetail2(downloadId, id, values);
    }
};

TEST_F(DownloadRecordsTest, ListsKeepTheStartTextScrambled)
{
    const QString startText = u"<download><url date=\"2024-05-01\">https://example.org/a?x='1'</url></download>"_s;
    db().setDownload(-1, u"https://example.org/a"_s, startText, stored(u"2024-05-01 10:00:00"_s));  // id 1
    db().setDownload(0, u"https://example.org/b"_s, u"<b/>"_s, std::nullopt);  // id 2
    db().setDownload(7, u"https://example.org/c"_s, std::nullopt, std::nullopt);

    RawSqlite raw(sysDataDbPath());
    const QString storedText = raw.scalar(u"SELECT xml_url FROM download WHERE id=1"_s);
    EXPECT_NE(storedText, startText);
    EXPECT_FALSE(storedText.contains(u"example.org"_s));
    EXPECT_EQ(raw.scalar(u"SELECT xml_url FROM download WHERE id=7"_s), u"NULL"_s);
    EXPECT_EQ(raw.scalar(u"SELECT refresh_date FROM download WHERE id=1"_s), u"2024-05-01 10:00:00"_s);

    const auto lists = db().getDownloads(-1, std::nullopt);
    ASSERT_EQ(lists->getRowCount(), 3);
    EXPECT_EQ(lists->getStringValueAt(0, u"xml_url"_s), startText);
    EXPECT_EQ(lists->getStringValueAt(1, u"xml_url"_s), u"<b/>"_s);
    EXPECT_EQ(lists->getStringValueAt(2, u"xml_url"_s), std::nullopt);
    EXPECT_EQ(lists->getIntegerValueAt(2, u"id"_s), 7);

    const auto one = db().getDownloads(2, u"https://example.org/b"_s);
    ASSERT_EQ(one->getRowCount(), 1);
    EXPECT_EQ(one->getStringValueAt(0, u"refresh_prgversion"_s), u"10.0.0"_s);
    EXPECT_EQ(db().getDownloads(2, u"https://example.org/a"_s)->getRowCount(), 0);
}

TEST_F(DownloadRecordsTest, AnotherKeySettingStillReadsWhatItWrote)
{
    db().setProperty(QString::fromLatin1(MySysDataDbSQL::downloadUrlKeySetting), u"abcdefghijklm"_s);
    db().setDownload(-1, u"L"_s, u"<start/>"_s, std::nullopt);
    EXPECT_EQ(db().getDownloads(1, std::nullopt)->getStringValueAt(0, u"xml_url"_s), u"<start/>"_s);
    EXPECT_NE(db().getEncryptedDownloadUrlXML(u"<start/>"_s),
              MyUtilBase64::stringToEncryptedBase64String(u"<start/>"_s, MySysDataDbSQL::defaultDownloadUrlKey()));
}

TEST_F(DownloadRecordsTest, ANewIdWithAKnownNameReplacesThatList)
{
    db().setDownload(-1, u"A"_s, u"1"_s, std::nullopt);
    db().setDownload(-1, u"A"_s, u"2"_s, std::nullopt);
    const auto lists = db().getDownloads(0, std::nullopt);
    ASSERT_EQ(lists->getRowCount(), 1);
    EXPECT_EQ(lists->getIntegerValueAt(0, u"id"_s), 2);
}

TEST_F(DownloadRecordsTest, LookUpsOfMissingRowsGiveMinusOneNullOrEmpty)
{
    EXPECT_EQ(db().getDownloadId(u"nowhere"_s), -1);
    EXPECT_EQ(db().getDownloadId(std::nullopt), -1);
    EXPECT_EQ(db().getDownloadRefreshPrgVersion(1), std::nullopt);
    EXPECT_EQ(db().getDownloadRefreshDate(1), std::nullopt);
    EXPECT_EQ(db().getDownloadIdByModuleCode(u"A1"_s), -1);
    EXPECT_EQ(db().getDownloadNameByModuleCode(u"A1"_s), u""_s);
    EXPECT_EQ(db().getDownloadDetailId(0, u"A1"_s), -1);
    EXPECT_EQ(db().getDownloadDetailModuleDate(1), std::nullopt);

    db().setDownload(-1, u"A"_s, u"x"_s, stored(u"2024-05-01 10:00:00"_s));
    EXPECT_EQ(db().getDownloadRefreshPrgVersion(0), std::nullopt);
    EXPECT_EQ(db().getDownloadRefreshDate(-1), std::nullopt);
}

TEST_F(DownloadRecordsTest, ListLookUpsAndTheRefreshMark)
{
    db().setDownload(-1, u"B"_s, u"x"_s, stored(u"2024-05-01 10:00:00"_s));
    db().setDownload(-1, u"A"_s, u"y"_s, stored(u"2024-05-02 11:30:00"_s));
    EXPECT_EQ(db().getDownloadId(u"B"_s), 1);
    EXPECT_EQ(db().getDownloadId(u""_s), 2);  // no condition: the first list by name
    EXPECT_EQ(db().getDownloadRefreshDate(2), stored(u"2024-05-02 11:30:00"_s));

    db().markAllDownloadsToRefresh();
    EXPECT_EQ(db().getDownloadRefreshPrgVersion(1), u"0.0.0"_s);
    EXPECT_EQ(db().getDownloadRefreshPrgVersion(2), u"0.0.0"_s);
    db().setDownload(1, u"B"_s, u"x"_s, std::nullopt);
    EXPECT_EQ(db().getDownloadRefreshPrgVersion(1), u"10.0.0"_s);

    db().deleteDownloads();
    EXPECT_EQ(db().setDownload(-1, u"C"_s, u"z"_s, std::nullopt), 1);
}

TEST_F(DownloadRecordsTest, EntriesAreSelectedByListOrIdAndNeverAllAtOnce)
{
    db().setDownload(3, u"L3"_s, u"x"_s, std::nullopt);
    db().setDownload(4, u"L4"_s, u"y"_s, std::nullopt);
    addDetail(3, u"B2"_s);  // ids 1, 2, 3 and 10
    addDetail(3, u"A1"_s);
    addDetail(4, u"A1"_s);
    addDetail(4, u"C3"_s, 10);

    EXPECT_EQ(db().getDownloadDetails(0, 0)->getRowCount(), 0);
    const auto ofList3 = db().getDownloadDetails(3, -1);
    ASSERT_EQ(ofList3->getRowCount(), 2);
    EXPECT_EQ(ofList3->getStringValueAt(0, u"module_code"_s), u"A1"_s);
    EXPECT_EQ(ofList3->getStringValueAt(1, u"module_code"_s), u"B2"_s);
    EXPECT_EQ(ofList3->getStringValueAt(0, u"module_date"_s), u"2024-03-01 08:00:00"_s);
    EXPECT_EQ(db().getDownloadDetails(3, 3)->getRowCount(), 0);
    EXPECT_EQ(db().getDownloadDetails(-1, 3)->getIntegerValueAt(0, u"download_id"_s), 4);

    EXPECT_EQ(db().getDownloadDetailId(0, u"A1"_s), 2);
    EXPECT_EQ(db().getDownloadDetailId(4, u"A1"_s), 3);
    EXPECT_EQ(db().getDownloadDetailModuleDate(10), stored(u"2024-03-01 08:00:00"_s));
    EXPECT_EQ(db().getDownloadIdByModuleCode(u"C3"_s), 4);
    EXPECT_EQ(db().getDownloadNameByModuleCode(u"C3"_s), u"L4"_s);

    RawSqlite raw(sysDataDbPath());
    EXPECT_EQ(raw.scalar(u"SELECT count(*) FROM download_detail WHERE small_image IS NULL and large_image IS NULL"_s),
              u"4"_s);

    db().deleteDownloadDetails();
    EXPECT_EQ(db().getDownloadDetailMaxId(), 0);
}

} // namespace
