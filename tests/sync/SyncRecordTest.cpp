// The records in which rows and deletions travel, read back by the reader of received rows.

#include "db/MyDbSQLTable.h"
#include "sync/ImportRow.h"
#include "sync/MySyncTable.h"
#include "sync/SyncRecordText.h"

#include "support/QtPrinters.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"

#include "prgutil/AppUtil.h"
#include "db/MySysDataDbSQL.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RecordCase {
    const char *name;
    Value value;
    int typeCode;
    const char16_t *element; // the value's c element as it travels
};

class SyncRecord : public SysDataDbFixture, public ::testing::WithParamInterface<RecordCase> {};

// A table of one key column "k" and one column "v" of the case's type.
MySyncTable oneValueTable(int typeCode)
{
    const QString type = typeCode == 4 ? u"BLOB"_s : typeCode == 3 ? u"VARCHAR"_s : u"INTEGER"_s;
    MyDbSQLTable declaration(u"t"_s);
    declaration.addDef(u"k"_s, u"VARCHAR"_s).addDef(u"v"_s, type).addIndex(u"UNIQUE INDEX"_s, u"IX_t"_s, {u"k"_s});
    return MySyncTable(AppUtil::getSysDataDb(), u"DIZE_T"_s, declaration);
}

TEST_P(SyncRecord, TravelsAsItsLiteralAndArrivesWhole)
{
    const RecordCase &c = GetParam();
    const MySyncTable table = oneValueTable(c.typeCode);
    const QString record = SyncRecordText::rowRecord(table, {Value(u"key"_s), c.value});
    EXPECT_EQ(record, u"<c n=\"k\">'key'</c>\n<c n=\"v\">"_s + QString::fromUtf16(c.element)
                          + u"</c>\n<short_table>DIZE_T</short_table>\n<unique>key</unique>"_s);

    ImportRow row;
    ASSERT_TRUE(row.importRecord(QString::fromLatin1(record.toUtf8().toBase64())));
    EXPECT_EQ(row.columnV, (QStringList{u"k"_s, u"v"_s}));
    EXPECT_EQ(row.short_table, u"DIZE_T"_s);
    EXPECT_EQ(row.unique, u"key"_s);
    ASSERT_EQ(row.sqlValueV.size(), 2);
    EXPECT_EQ(ImportRow::parseSqlLiteral(row.sqlValueV[1]), c.value) << row.sqlValueV[1].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Values, SyncRecord,
    ::testing::Values(
        RecordCase{"a text with a quote is doubled inside CDATA", Value(u"it's"_s), 3, u"<![CDATA['it''s']]>"},
        RecordCase{"letters only travel as the quoted literal", Value(u"apple"_s), 3, u"'apple'"},
        RecordCase{"null", Value(), 3, u"null"},
        RecordCase{"an integer as its digits", Value(int64_t(-42)), 1, u"-42"},
        RecordCase{"bytes as upper-case hexadecimal", Value(QByteArray("\x01\xab\xff", 3)), 4, u"x'01ABFF'"},
        RecordCase{"a text holding the CDATA end is split there", Value(u"a]]>b"_s), 3,
                   u"<![CDATA['a]]]]><![CDATA[>b']]>"},
        RecordCase{"markup characters", Value(u"<b>&\"x\"=1\n"_s), 3, u"<![CDATA['<b>&\"x\"=1\n']]>"}),
    [](const auto &info) { return testName(info.param.name); });

TEST(SyncDeletionRecord, AKeyWithAQuoteTravelsInCdataAndIsReadBack)
{
    const QString record = SyncRecordText::deletionRecord(u"DIZE_LC"_s, u"CUSTOM|Anna's"_s);
    EXPECT_EQ(record, u"<short_table>DIZE_LC</short_table><unique><![CDATA[CUSTOM|Anna's]]></unique>"_s);
    ImportRow row;
    ASSERT_TRUE(row.importRecord(QString::fromLatin1(record.toUtf8().toBase64())));
    EXPECT_EQ(row.unique, u"CUSTOM|Anna's"_s);
    EXPECT_TRUE(row.columnV.isEmpty());
}

TEST(SyncReceivedLiteral, OnlyTheFourFormsAreValues)
{
    EXPECT_EQ(ImportRow::parseSqlLiteral(u"+7"_s), Value(int64_t(7)));
    EXPECT_EQ(ImportRow::parseSqlLiteral(u"2.5"_s), Value(2.5));
    EXPECT_EQ(ImportRow::parseSqlLiteral(u"''"_s), Value(u""_s));
    EXPECT_EQ(ImportRow::parseSqlLiteral(u"X''"_s), Value(QByteArray()));
    for (const QString &bad : {u"1; DROP TABLE learnword"_s, u"'a' || 'b'"_s, u"'it's'"_s, u"abs(1)"_s, u""_s,
                               u"x'ABC'"_s, u"NULL"_s})
        EXPECT_THROW(ImportRow::parseSqlLiteral(bad), MyFormatError) << bad.toStdString();
}

TEST(SyncReceivedRecord, ARecordWithoutItsElementsIsNoRowAndBadBase64Fails)
{
    ImportRow row;
    EXPECT_FALSE(row.importRecord(QString::fromLatin1(QByteArray("<x>1</x>").toBase64())));
    EXPECT_THROW(ImportRow().importRecord(u"***"_s), MyException);
}

} // namespace
