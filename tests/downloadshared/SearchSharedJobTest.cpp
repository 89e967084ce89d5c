// One page of a shared-list search against a real loopback server: the request it sends, how the
// reply becomes rows, errors, and replies that come after a newer search or a closed page.

#include "downloadshared/MySearchSharedThread.h"
#include "downloadshared/MySearchSharedThreadInterface.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "util/MyTask.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilHttp.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "support/AlertDriver.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

constexpr int patienceMs = 30'000;

QString b64(const QString &text) { return MyUtilBase64::officialStringToBase64(text); }

// Each row as "column=value" pairs of its non-null cells.
QStringList describe(const MySearchSharedDataStore &table)
{
    QStringList rows;
    for (int64_t row = 0; row < table.getRowCount(); ++row) {
        QStringList cells;
        for (int64_t column = 0; column < MySearchSharedDataStore::columnCount; ++column)
            if (const Value value = table.getValueAt2(row, column); !value.isNull())
                cells << MySearchSharedDataStore::columnName(column) + u'=' + value.toString();
        rows << (cells.isEmpty() ? u"(nulls)"_s : cells.join(u", "_s));
    }
    return rows;
}

struct Receiver : MySearchSharedThreadInterface {
    void initSearchSharedResults(const MySearchSharedDataStorePtr &page, int64_t fromRow) override
    {
        pages << describe(*page).join(u" / "_s) + u" @"_s + QString::number(fromRow);
    }
    QStringList pages;
};

class SearchSharedJob : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting),
                                               server.url(u"/"_s));
    }
    void TearDown() override
    {
        for (QDialog *alert : AlertDriver::openAlerts())
            AlertDriver::escape(alert);
        SysDataDbFixture::TearDown();
    }
    std::shared_ptr<MySearchSharedThread> start(const QString &query, int64_t fromRow,
                                                const std::shared_ptr<MySearchSharedThreadInterface> &to)
    {
        auto job = std::make_shared<MySearchSharedThread>();
        job->myInit(query, fromRow, to);
        detach(job->start());
        return job;
    }
    static bool ended(const std::shared_ptr<MySearchSharedThread> &job)
    {
        return spinUntil([&] { return job->stopped; }, patienceMs);
    }
    // The query pairs of a request in their order, text values decoded back.
    QStringList pairs(qsizetype request) const
    {
        QStringList decoded;
        for (const QString &pair : server.requests().at(request).query.split(u'&')) {
            const qsizetype eq = pair.indexOf(u'=');
            const QString key = pair.left(eq);
            const QString value = MyUtilHttp::getURLDecoded(pair.mid(eq + 1));
            decoded << key + u'=' + (key == u"fromrow"_s || key == u"count"_s ? value : MyUtilBase64::officialBase64ToString(value));
        }
        return decoded.mid(0, 4);
    }

    LoopbackHttpServer server;
    std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
};

TEST_F(SearchSharedJob, ATrimmedLowerCasedQueryAsksForFiftyRowsFromTheFirstRowAndHandsThePageOn)
{
    server.setDefaultReply(Reply::ok("<result></result>"));
    const auto job = start(u"  Birds OF Prey \t"_s, 100, receiver);
    ASSERT_TRUE(ended(job));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path, u"/sync/search.php"_s);
    EXPECT_EQ(pairs(0), (QStringList{u"search=birds of prey"_s, u"program_type=DIZE"_s, u"fromrow=100"_s, u"count=50"_s}));
    EXPECT_TRUE(server.requests()[0].query.contains(u"&pt="_s));
    // A reply without lists is an empty page, still handed on.
    EXPECT_EQ(receiver->pages, QStringList{u" @100"_s});
    ASSERT_TRUE(job->result);
    EXPECT_EQ(job->result->getRowCount(), 0);
}

TEST_F(SearchSharedJob, EveryCategoryTagIsARowOfDecodedTextsAndPlainNumbers)
{
    const QString reply =
        u"<result><info NAME=\"%1\"/>"
        "<category PROGRAM_TYPE=\"%2\" REG_EMAIL_ID=\"17\" TABLE_UNIQUE_CODE=\"%3\" NAME=\"%4\" IS_QUIZ=\"%5\" WORD_COUNT=\"12\"/>"
        "<category/>"
        "<category name=\"%6\" lang1=\"%7\" word_count=\"many\" description=\"\"/>"
        "<CATEGORY FOLDER_NAME=\"%8\"></CATEGORY></result>"_s.arg(b64(u"not a list"_s), b64(u"DIZE"_s), b64(u"CUSTOM|CODE1_3"_s),
                                                             b64(u"Vögel & Bäume"_s), b64(u"Y"_s), b64(u"small"_s),
                                                             b64(u"de"_s), b64(u"Zoo"_s));
    EXPECT_EQ(describe(*MySearchSharedThread::importSearchSharedXML(reply)),
              (QStringList{u"PROGRAM_TYPE=DIZE, REG_EMAIL_ID=17, TABLE_UNIQUE_CODE=CUSTOM|CODE1_3, IS_QUIZ=Y, "
                           "NAME=Vögel & Bäume, WORD_COUNT=12"_s,
                           u"(nulls)"_s, u"LANG1=de, NAME=small, WORD_COUNT=0"_s, u"FOLDER_NAME=Zoo"_s}));
}

TEST_F(SearchSharedJob, AnErrorReplyIsShownAndHandsNothingOn)
{
    server.setDefaultReply(Reply::ok("<result>\nERROR: the search is resting\n</result>"));
    const auto job = start(u"owl"_s, 0, receiver);
    ASSERT_TRUE(ended(job));
    ASSERT_TRUE(spinUntil([] { return !AlertDriver::openAlerts().isEmpty(); }, patienceMs));
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"ERROR: the search is resting"_s);
    EXPECT_FALSE(job->result);
    EXPECT_TRUE(receiver->pages.isEmpty());
}

TEST_F(SearchSharedJob, ABrokenConnectionIsShownAsOneAndHandsNothingOn)
{
    server.setDefaultReply(Reply::drop());
    const auto job = start(u"owl"_s, 0, receiver);
    ASSERT_TRUE(ended(job));
    ASSERT_TRUE(spinUntil([] { return !AlertDriver::openAlerts().isEmpty(); }, patienceMs));
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).startsWith(u"Please_check_your_internet_connection_and_try_it_again_\n\n"_s))
        << AlertDriver::message(AlertDriver::top()).toStdString();
    EXPECT_TRUE(receiver->pages.isEmpty());
}

TEST_F(SearchSharedJob, AReplyThatComesAfterANewerSearchOrAfterItsPageClosedLandsNowhere)
{
    // The first search's reply comes slowly; the second's at once.
    const QByteArray late = "<result><category NAME=\"" + b64(u"late"_s).toUtf8() + "\"/></result>";
    const QByteArray soon = "<result><category NAME=\"" + b64(u"soon"_s).toUtf8() + "\"/></result>";
    server.setResponder([&](const LoopbackHttpServer::Request &request) -> std::optional<Reply> {
        return request.query.contains(u"search="_s + b64(u"first"_s)) ? Reply::drip(late, 5) : Reply::ok(soon);
    });
    auto first = start(u"first"_s, 0, receiver);
    // The screen replaces the first job by the newer one and drops it; the job lives on until its
    // reply came.
    first->stopped = true;
    const std::weak_ptr<MySearchSharedThread> firstRunning = first;
    first.reset();
    const auto second = start(u"second"_s, 0, receiver);
    ASSERT_TRUE(ended(second));
    EXPECT_EQ(receiver->pages, QStringList{u"NAME=soon @0"_s});
    ASSERT_TRUE(spinUntil([&] { return firstRunning.expired(); }, patienceMs));
    EXPECT_EQ(receiver->pages, QStringList{u"NAME=soon @0"_s});

    // A page that closed gets neither its page nor an error box.
    server.setResponder([](const LoopbackHttpServer::Request &) -> std::optional<Reply> { return Reply::drop(); });
    auto closing = std::make_shared<Receiver>();
    const auto orphan = start(u"owl"_s, 0, closing);
    closing.reset();
    ASSERT_TRUE(ended(orphan));
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

} // namespace
