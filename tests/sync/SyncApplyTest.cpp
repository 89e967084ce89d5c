// The download passes and how received rows are applied: filters, bound values, failures.

#include "SyncFixture.h"

#include "sync/MySync.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Columns = std::vector<std::pair<const char16_t *, const char16_t *>>;

// A received row: its columns with their literals, its table and key text.
QByteArray row(const char16_t *shortTable, const Columns &columns, bool deletion = false)
{
    QString record;
    QStringList key;
    for (const auto &[name, literal] : columns)
        record += u"<c n=\""_s + QString::fromUtf16(name) + u"\"><![CDATA["_s + QString::fromUtf16(literal)
                  + u"]]></c>\n"_s;
    record += u"<short_table>"_s + QString::fromUtf16(shortTable) + u"</short_table>\n<unique>k</unique>"_s;
    return ScriptedSyncServer::xmlData(record, deletion);
}

QByteArray reply(const QList<QByteArray> &rows, bool mustContinue = false)
{
    return "<sync>" + rows.join() + (mustContinue ? "<mustcontinue/>" : "") + "</sync>";
}

struct ApplyCase {
    const char *name;
    QStringList local;       // statements that make the local rows
    QList<QByteArray> rows;  // the one download reply's rows
    const char16_t *query;   // one text column per row
    QStringList expected;
    const char16_t *box = nullptr;  // the error box the run shows, if any
    bool fails = false;             // the failure goes on to the runner
    QStringList changed = {};       // the tables reported as changed, when the case checks them
};

class SyncApply : public SyncFixture, public ::testing::WithParamInterface<ApplyCase> {
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        synchronisedBefore();
    }
    QStringList texts(const QString &query)
    {
        QStringList found;
        for (const auto &r : db->queryRows(query, {}))
            found << r.value(0).toString();
        return found;
    }
};

TEST_P(SyncApply, ReceivedRowsChangeOnlyWhatTheyMay)
{
    const ApplyCase &c = GetParam();
    for (const QString &statement : c.local)
        sql(statement);
    // Rows of this device are stamped before the download, so the local rows are not due.
    server.downloadReplies = {reply(c.rows)};
    runSync();
    EXPECT_EQ(bool(failure), c.fails);
    EXPECT_EQ(texts(QString::fromUtf16(c.query)), c.expected);
    EXPECT_EQ(boxes(), c.box ? QStringList{u"Synchronization: "_s + QString::fromUtf16(c.box)} : QStringList());
    if (!c.changed.isEmpty())
        EXPECT_EQ(display->details(u"CHANGEDTABLE"_s), c.changed);
    EXPECT_EQ(MyDbSQL::openedTransactions(), 0);
    const bool ended = !c.fails && !c.box;
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), ended ? u"12"_s : u"10"_s);
}

const QString lw = u"INSERT INTO learnword (word_code, module_code, displayed) VALUES "_s;

INSTANTIATE_TEST_SUITE_P(
    Rows, SyncApply,
    ::testing::Values(
        ApplyCase{"a deletion of a module word is ignored and of an own word applied",
                  {lw + u"('123', 'A1', 1), ('W==a==b', 'CUSTOM', 1)"_s},
                  {row(u"DIZE_LW", {{u"word_code", u"'123'"}}, true),
                   row(u"DIZE_LW", {{u"word_code", u"'W==a==b'"}}, true)},
                  u"SELECT word_code FROM learnword",
                  {u"123"_s}},
        ApplyCase{"a module word is updated when here and never inserted",
                  {lw + u"('123', 'A1', 1)"_s},
                  {row(u"DIZE_LW", {{u"word_code", u"'123'"}, {u"displayed", u"5"}}),
                   row(u"DIZE_LW", {{u"word_code", u"'456'"}, {u"displayed", u"5"}})},
                  u"SELECT word_code || ' ' || module_code || ' ' || displayed FROM learnword",
                  {u"123 A1 5"_s}},
        ApplyCase{"an own word from the server gets its module by the storage rule",
                  {},
                  {row(u"DIZE_LW", {{u"word_code", u"'W==q==r'"}, {u"displayed", u"2"}, {u"mod_up_id", u"8"}})},
                  u"SELECT word_code || ' ' || module_code || ' ' || displayed || ' ' || mod_up_id FROM learnword",
                  {u"W==q==r CUSTOM 2 8"_s}},
        ApplyCase{"a module list is updated when here and never inserted, and still reported",
                  {u"INSERT INTO learncategory (module_code, category_code, name) VALUES ('A1', 'C1', 'old')"_s},
                  {row(u"DIZE_LC", {{u"module_code", u"'A1'"}, {u"category_code", u"'C1'"}, {u"name", u"'new'"}}),
                   row(u"DIZE_LC", {{u"module_code", u"'A1'"}, {u"category_code", u"'C2'"}, {u"name", u"'x'"}}),
                   row(u"DIZE_LCD", {{u"module_code", u"'A1'"}, {u"category_code", u"'C2'"}, {u"word_code", u"'1'"}})},
                  u"SELECT module_code || '/' || category_code || ' ' || name FROM learncategory",
                  {u"A1/C1 new"_s},
                  nullptr,
                  false,
                  {u"learncategory"_s, u"learncategory_detail"_s}},
        ApplyCase{"a module code that merely contains CUSTOM is no own list",
                  {},
                  {row(u"DIZE_LC", {{u"module_code", u"'XCUSTOMX'"}, {u"category_code", u"'L1'"}}),
                   row(u"DIZE_LC", {{u"module_code", u"'CUSTOM'"}, {u"category_code", u"'L2'"}, {u"name", u"'An''s'"}})},
                  u"SELECT module_code || '/' || category_code || ' ' || name FROM learncategory",
                  {u"CUSTOM/L2 An's"_s}},
        ApplyCase{"an entry of a module list is found but not updated",
                  {u"INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num)"
                   u" VALUES ('A1', 'C1', '123', 1)"_s},
                  {row(u"DIZE_LCD",
                       {{u"module_code", u"'A1'"}, {u"category_code", u"'C1'"}, {u"word_code", u"'123'"}, {u"order_num", u"9"}})},
                  u"SELECT word_code || ' ' || order_num FROM learncategory_detail",
                  {u"123 1"_s}},
        ApplyCase{"a null key finds the row whose key is null",
                  {u"INSERT INTO learncategory (module_code, category_code, name) VALUES ('CUSTOM', NULL, 'a')"_s},
                  {row(u"DIZE_LC", {{u"module_code", u"'CUSTOM'"}, {u"category_code", u"null"}, {u"name", u"'b'"}})},
                  u"SELECT ifnull(category_code, 'null') || ' ' || name FROM learncategory",
                  {u"null b"_s}},
        ApplyCase{"hostile texts are stored as texts",
                  {},
                  {row(u"DIZE_LWX", {{u"word_code", u"'W==x==y'"}, {u"word1", u"'x''); DROP TABLE learnword; --'"},
                                     {u"image_url", u"x'00FF'"}})},
                  u"SELECT word1 || ' ' || hex(image_url) FROM learnwordext",
                  {u"x'); DROP TABLE learnword; -- 00FF"_s}},
        ApplyCase{"an unknown column is refused and the rows before it stay",
                  {},
                  {row(u"DIZE_LWX", {{u"word_code", u"'W==a==x'"}, {u"word1", u"'one'"}}),
                   row(u"DIZE_LWX", {{u"word_code", u"'W==b==x'"}, {u"word1=word1||'", u"'x'"}, {u"word2", u"'two'"}}),
                   row(u"DIZE_LWX", {{u"word_code", u"'W==c==x'"}, {u"word1", u"'three'"}})},
                  u"SELECT word_code || ' ' || word1 FROM learnwordext",
                  {u"W==a==x one"_s},
                  nullptr,
                  true},
        ApplyCase{"a value of another form is refused",
                  {},
                  {row(u"DIZE_LWX", {{u"word_code", u"'W==a==x'"}, {u"word1", u"(SELECT 1)"}})},
                  u"SELECT word_code FROM learnwordext",
                  {},
                  nullptr,
                  true},
        ApplyCase{"a row without its key is refused",
                  {u"INSERT INTO learnwordext (word_code, word1) VALUES ('W==a==x', 'one')"_s},
                  {row(u"DIZE_LWX", {{u"word1", u"'changed'"}}, true)},
                  u"SELECT word1 FROM learnwordext",
                  {u"one"_s},
                  nullptr,
                  true},
        ApplyCase{"an unknown table ends the run with a box and keeps the rows before it",
                  {},
                  {row(u"dize_lwx", {{u"word_code", u"'W==a==x'"}, {u"word1", u"'one'"}}),
                   row(u"DIZE_NONE", {{u"word_code", u"'W==b==x'"}})},
                  u"SELECT word_code FROM learnwordext",
                  {u"W==a==x"_s},
                  u"ERROR: missing short_table in imported row"}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(SyncApply, PassesFollowMustContinueWithTheLastKeyAndCountTheRowsAcrossThem)
{
    server.downloadReplies = {
        reply({row(u"DIZE_LWX", {{u"word_code", u"'W==a==x'"}}), row(u"DIZE_LWX", {{u"word_code", u"'W==b==x'"}})},
              true),
        reply({}, true), reply({row(u"DIZE_LST", {{u"learn_date", u"'2024-05-01'"}, {u"module_code", u"'A1'"},
                                                 {u"category_code", u"''"}})})};
    runSync();
    ASSERT_FALSE(failure);
    const auto downloads = server.calls(u"DOWNLOAD"_s);
    ASSERT_EQ(downloads.size(), 3);
    EXPECT_FALSE(downloads[0].values.contains(u"last_table_unique_code"_s));
    EXPECT_EQ(downloads[0].values.value(u"server_up_id"_s), u"12"_s);
    EXPECT_EQ(downloads[0].values.value(u"programtype"_s), u"DIZE"_s);
    for (int i : {1, 2}) {
        EXPECT_EQ(downloads[i].values.value(u"last_short_table_name"_s), u"DIZE_LWX"_s);
        EXPECT_EQ(downloads[i].values.value(u"last_table_unique_code"_s), u"k"_s);
    }
    EXPECT_EQ(display->details(u"DOWNLOAD"_s), (QStringList{u"2"_s, u"3"_s}));
    EXPECT_EQ(display->messages.last(), u"END"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM learnwordext"_s) + count(u"SELECT COUNT(*) FROM learn_stat"_s), 3);
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"12"_s);
    EXPECT_EQ(server.calls().last().path, u"sync/searchinit.php"_s);
}

TEST_F(SyncApply, RowsOfOneTableAndColumnsShareTheirPreparedStatements)
{
    const auto words = [](int from, int n) {
        QList<QByteArray> rows;
        for (int i = from; i < from + n; ++i)
            rows << ScriptedSyncServer::xmlData(u"<c n=\"word_code\">'W==w%1==x'</c>\n<c n=\"word1\">'a'</c>\n"
                                                u"<short_table>DIZE_LWX</short_table>\n<unique>W==w%1==x</unique>"_s.arg(i));
        return reply(rows);
    };
    QList<int64_t> prepared;
    for (const auto &[from, n] : {std::pair{0, 5}, std::pair{100, 10}, std::pair{200, 40}}) {
        server.connectReplies = {ScriptedSyncServer::accepted(3, 12)};
        server.downloadReplies = {words(from, n)};
        const int64_t before = db->preparedStatementCount();
        runSync();
        ASSERT_FALSE(failure);
        prepared << db->preparedStatementCount() - before;
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM learnwordext"_s), 55);
    EXPECT_EQ(prepared[1], prepared[2]) << "40 rows prepare no more statements than 10";
}

TEST_F(SyncApply, AServerThatKeepsAskingToContinueWithoutRowsEndsTheRun)
{
    server.downloadReplies = std::deque<QByteArray>(20, reply({}, true));
    runSync();
    ASSERT_FALSE(failure);
    EXPECT_EQ(server.calls(u"DOWNLOAD"_s).size(), MySync::maxPassesWithoutRows);
    EXPECT_EQ(boxes(), QStringList{u"Synchronization: ERROR: the server asks to continue without sending rows"_s});
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"10"_s);
}

TEST_F(SyncApply, AnErrorReplyOrAnUndecodableRowEndsThePassBeforeItsRows)
{
    server.downloadReplies = {"<sync><xml_data>" + QByteArray("<row>'W==a==x'</row>").toBase64()
                              + "</xml_data><error error=\"Busy\"/></sync>"};
    runSync();
    EXPECT_EQ(boxes(), QStringList{u"Synchronization: xml_data parse error\nBusy"_s});

    server.connectReplies = {ScriptedSyncServer::accepted(3, 13)};
    server.downloadReplies = {"<sync>" + row(u"DIZE_LWX", {{u"word_code", u"'W==a==x'"}}) + "<xml_data>%%%</xml_data></sync>"};
    runSync();
    EXPECT_TRUE(failure);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM learnwordext"_s), 0);
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"10"_s);
}

TEST_F(SyncApply, TheEndRequestsErrorIsShownAndTheRunStillEnds)
{
    server.endReply = "<sync><error error=\"End failed\"/></sync>";
    runSync();
    ASSERT_FALSE(failure);
    EXPECT_EQ(boxes(), QStringList{u"Synchronization: End failed"_s});
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"12"_s);
    EXPECT_NE(setting(u"LAST_SYNC_DATETIME"_s), u"<none>"_s);
}

} // namespace
