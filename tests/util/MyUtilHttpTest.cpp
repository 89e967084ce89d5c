#include "lexora-server/LoopbackHttpServer.h"
#include "platform/ProgramModule.h"
#include "support/QtPrinters.h"
#include "support/SpinUntil.h"
#include "support/TestName.h"
#include "support/VirtualScheduler.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilHttp.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Runs the task on the real event loop; the outcome is a value or the exception's text form.
struct Outcome {
    std::optional<QByteArray> body;
    QString error;
    bool ioError = false;
    bool done = false;
};

Outcome run(QCoro::Task<QByteArray> task)
{
    Outcome outcome;
    detach(
        [](QCoro::Task<QByteArray> t, Outcome &out) -> QCoro::Task<> {
            try {
                out.body = co_await t;
            } catch (const MyIoException &e) {
                out.ioError = true;
                out.error = e.toString();
            } catch (const MyException &e) {
                out.error = e.toString();
            }
            out.done = true;
        }(std::move(task), outcome));
    spinUntil([&] { return outcome.done; });
    return outcome;
}

} // namespace

TEST(MyUtilHttp, GetSucceedsOnTheThirdTryAfterTwoDroppedConnections)
{
    LoopbackHttpServer server;
    server.script({Reply::drop(), Reply::drop(), Reply::ok("third")});
    const Outcome outcome = run(MyUtil::getHttpUrlFile(server.url(u"/news?lang=hu"_s)));
    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(outcome.body, QByteArray("third")) << outcome.error.toStdString();
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests()[2].method, "GET");
    EXPECT_EQ(server.requests()[2].path, u"/news"_s);
    EXPECT_EQ(server.requests()[2].query, u"lang=hu"_s);
}

TEST(MyUtilHttp, ThreeDroppedConnectionsFailAsAnIoErrorWithoutTheQuery)
{
    LoopbackHttpServer server;
    server.setDefaultReply(Reply::drop());
    const Outcome outcome = run(MyUtil::getHttpUrlFile(server.url(u"/login?email=a%40b.hu&pw=secret"_s)));
    EXPECT_TRUE(outcome.ioError);
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_TRUE(outcome.error.contains(u"check your internet connection"_s)) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains(server.url(u"/login"_s)));
    EXPECT_FALSE(outcome.error.contains(u"secret"_s)) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.error.contains(u"email"_s));
}

TEST(MyUtilHttp, RetriesZeroFailsAtOnce)
{
    LoopbackHttpServer server;
    server.script({Reply::drop(), Reply::ok("too late")});
    const Outcome outcome = run(MyUtilHttp::getHttpUrlFile(server.url(), false, 0));
    EXPECT_TRUE(outcome.ioError);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(MyUtilHttp, ConnectionRefusedIsAnIoErrorWithTheInternetText)
{
    const QString url = u"http://127.0.0.1:%1/x?pw=secret"_s.arg(LoopbackHttpServer::closedPort());
    const Outcome outcome = run(MyUtilHttp::getHttpUrlFile(url, false, 1));
    EXPECT_TRUE(outcome.ioError);
    EXPECT_TRUE(outcome.error.startsWith(u"IOException: Please check your internet connection"_s))
        << outcome.error.toStdString();
    EXPECT_FALSE(outcome.error.contains(u"secret"_s));
}

// The transport is a module beside the program: without it a request fails with an error naming
// it, is not retried as a connection failure, and nothing reaches the server.
TEST(MyUtilHttp, AMissingOrForeignNetworkModuleFailsTheRequestWithAnErrorNamingIt)
{
    LoopbackHttpServer server;
    server.setDefaultReply(Reply::ok("never"));
    QTemporaryDir folder;
    ProgramModule::setFolder(folder.path());
    const QString path = folder.filePath(QStringLiteral(LEXORA_NET_MODULE));
    Outcome outcome = run(MyUtilHttp::getHttpUrlFile(server.url(), false, 2));
    EXPECT_FALSE(outcome.ioError);
    EXPECT_EQ(outcome.error,
              u"Bad state: The network module "_s + path + u" is missing: downloads and online searches are off"_s);

    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    outcome = run(MyUtilHttp::getHttpUrlFile(server.url(), false, 2));
    EXPECT_TRUE(outcome.error.startsWith(u"Bad state: The network module could not be loaded: "_s))
        << outcome.error.toStdString();
    EXPECT_TRUE(server.requests().empty());
}

TEST(MyUtilHttp, ErrorStatusReturnsItsBody)
{
    LoopbackHttpServer server;
    server.script({Reply::withStatus(500, "<html>Fatal error</html>")});
    const Outcome outcome = run(MyUtil::getHttpUrlFile(server.url()));
    EXPECT_EQ(outcome.body, QByteArray("<html>Fatal error</html>"));
    EXPECT_EQ(server.requests().size(), 1) << "an answer is no failure and is not retried";
}

TEST(MyUtilHttp, PostSendsTheQueryPairsExactlyAsFormFields)
{
    LoopbackHttpServer server;
    server.script({Reply::ok("done")});
    const QString query = u"a=1&b=x%20y&flag&k=abc==&a=2&note="_s +
                          MyUtilHttp::getURLEncoded(u"Tom & Jerry = 100% #1 +"_s);
    const Outcome outcome = run(MyUtil::getHttpUrlFile(server.url(u"/up?"_s + query), true));
    EXPECT_EQ(outcome.body, QByteArray("done"));
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, u"/up"_s);
    EXPECT_TRUE(request.query.isEmpty());
    EXPECT_TRUE(request.contentType.startsWith("application/x-www-form-urlencoded"));

    QUrlQuery form(QString::fromUtf8(request.body));
    const auto field = [&](const QString &name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
    EXPECT_EQ(field(u"a"_s), u"2"_s) << "a later pair replaces an earlier one";
    EXPECT_EQ(field(u"b"_s), u"x%20y"_s) << "values are sent as they stand in the URL";
    EXPECT_TRUE(form.hasQueryItem(u"flag"_s));
    EXPECT_EQ(field(u"flag"_s), u""_s);
    EXPECT_EQ(field(u"k"_s), u"abc=="_s) << "Base64 padding survives";
    EXPECT_EQ(MyUtilHttp::getURLDecoded(field(u"note"_s)), u"Tom & Jerry = 100% #1 +"_s);
    EXPECT_EQ(form.queryItems().size(), 5);
}

TEST(MyUtilHttp, PostWithoutQuerySendsAnEmptyFormToTheWholeUrl)
{
    LoopbackHttpServer server;
    server.script({Reply::ok("")});
    run(MyUtil::getHttpUrlFile(server.url(u"/plain"_s), true));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path, u"/plain"_s);
    EXPECT_TRUE(server.requests()[0].body.isEmpty());
}

TEST(MyUtilHttp, ServerThatNeverAnswersFailsAfterSixtySecondsWithoutData)
{
    auto &scheduler = installVirtualScheduler();
    LoopbackHttpServer server;
    server.setDefaultReply(Reply::silent());
    Outcome outcome;
    detach(
        [](QString url, Outcome &out) -> QCoro::Task<> {
            try {
                out.body = co_await MyUtilHttp::getHttpUrlFile(url, false, 1);
            } catch (const MyIoException &e) {
                out.ioError = true;
                out.error = e.toString();
            }
            out.done = true;
        }(server.url(u"/slow?pw=secret"_s), outcome));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        spinUntil([&] { return server.requests().size() == attempt; });
        ASSERT_EQ(server.requests().size(), attempt);
        scheduler.advance(MyUtilHttp::noDataTimeoutMs - 1);
        QCoreApplication::processEvents();
        EXPECT_FALSE(outcome.done);
        scheduler.advance(1);
    }
    spinUntil([&] { return outcome.done; });
    EXPECT_TRUE(outcome.ioError) << "a time-out is a connection failure and was retried once";
    EXPECT_FALSE(outcome.error.contains(u"secret"_s));
}

TEST(MyUtilHttp, DataIsUtf8TextAndInvalidUtf8Fails)
{
    LoopbackHttpServer server;
    server.script({Reply::ok("h\xC3\xA1z"), Reply::ok("bad \xC3\x28")});
    QString text;
    QString error;
    bool done = false;
    detach(
        [](QString good, QString bad, QString &t, QString &e, bool &d) -> QCoro::Task<> {
            t = co_await MyUtil::getHttpUrlData(good);
            try {
                co_await MyUtil::getHttpUrlData(bad);
            } catch (const MyFormatError &x) {
                e = x.toString();
            }
            d = true;
        }(server.url(u"/a"_s), server.url(u"/b?pw=secret"_s), text, error, done));
    spinUntil([&] { return done; });
    EXPECT_EQ(text, u"ház"_s);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.contains(u"secret"_s));
}

TEST(MyUtilHttp, EncodesValuesAsUriComponentsAndDecodesStrictly)
{
    EXPECT_EQ(MyUtilHttp::getURLEncoded(u"a b&c=d+e#f/g?h"_s), u"a%20b%26c%3Dd%2Be%23f%2Fg%3Fh"_s);
    EXPECT_EQ(MyUtilHttp::getURLEncoded(u"AZaz09-_.~"_s), u"AZaz09-_.~"_s);
    EXPECT_EQ(MyUtilHttp::getURLEncoded(u"é"_s), u"%C3%A9"_s);
    EXPECT_EQ(MyUtilHttp::getURLDecoded(u"a+b%20c%C3%A9"_s), u"a+b cé"_s);
    EXPECT_THROW(MyUtilHttp::getURLDecoded(u"50%"_s), MyFormatError);
    EXPECT_THROW(MyUtilHttp::getURLDecoded(u"%zz"_s), MyFormatError);
    EXPECT_THROW(MyUtilHttp::getURLDecoded(u"%C3"_s), MyFormatError);
}

struct LimitCase {
    const char *name;
    Reply reply;
    int64_t limit;
    qsizetype bodySize; // -1: fails as a damaged reply
};

class ReplyLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ReplyLimitTest, AReplyPastItsLimitFailsAsDamagedAndIsNotRetried)
{
    const auto &c = GetParam();
    LoopbackHttpServer server;
    server.setDefaultReply(c.reply);
    HttpReplyLimits limits;
    limits.maxReplyBytes = c.limit;
    const Outcome outcome = run(MyUtilHttp::getHttpUrlFile(server.url(u"/big?pw=secret"_s), false, 2, limits));
    ASSERT_TRUE(outcome.done);
    if (c.bodySize >= 0) {
        ASSERT_TRUE(outcome.body) << outcome.error.toStdString();
        EXPECT_EQ(outcome.body->size(), c.bodySize);
        return;
    }
    EXPECT_FALSE(outcome.ioError);
    EXPECT_EQ(outcome.error, u"FormatException: Damaged reply from "_s + server.url(u"/big"_s) + u": larger than "_s +
                                 QString::number(c.limit) + u" bytes"_s);
    EXPECT_EQ(server.requests().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Limits, ReplyLimitTest,
    ::testing::Values(LimitCase{"declared length at the limit", Reply::ok(QByteArray(1000, 'a')), 1000, 1000},
                      LimitCase{"declared length past the limit", Reply::ok(QByteArray(1001, 'a')), 1000, -1},
                      LimitCase{"undeclared length within the limit", Reply::stream(300'000), 300'000, 300'000},
                      LimitCase{"undeclared length past the limit", Reply::stream(8 << 20), 300'000, -1}),
    [](const auto &info) { return testName(info.param.name); });

// One byte every few milliseconds keeps the no-data rule quiet forever; the deadline ends it.
TEST(MyUtilHttp, ADripFedReplyEndsAtTheRequestDeadline)
{
    auto &scheduler = installVirtualScheduler();
    LoopbackHttpServer server;
    server.setDefaultReply(Reply::drip(QByteArray(100'000, 'd'), 5));
    Outcome outcome;
    detach(
        [](QString url, Outcome &out) -> QCoro::Task<> {
            try {
                out.body = co_await MyUtil::getHttpUrlFile(url);
            } catch (const MyIoException &e) {
                out.ioError = true;
                out.error = e.toString();
            }
            out.done = true;
        }(server.url(u"/drip?pw=secret"_s), outcome));
    constexpr int64_t step = 20'000;
    for (int64_t elapsed = step; elapsed <= HttpReplyLimits::defaultDeadlineMs && !outcome.done; elapsed += step) {
        spinUntil([] { return false; }, 40);
        scheduler.advance(step);
        spinUntil([&] { return outcome.done; }, 40);
        EXPECT_EQ(outcome.done, elapsed == HttpReplyLimits::defaultDeadlineMs) << elapsed;
    }
    ASSERT_TRUE(outcome.done);
    EXPECT_TRUE(outcome.ioError);
    EXPECT_TRUE(outcome.error.contains(u"no complete reply within 300 seconds"_s)) << outcome.error.toStdString();
    EXPECT_EQ(server.requests().size(), 1) << "a request past its deadline is not tried again";
}

struct AddressCase {
    const char *name;
    const char16_t *url;
    const char16_t *shown;
};

class ShownAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ShownAddressTest, DropsUserInfoQueryAndFragment)
{
    EXPECT_EQ(MyUtilHttp::withoutSecrets(QString::fromUtf16(GetParam().url)), QString::fromUtf16(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Addresses, ShownAddressTest,
    ::testing::Values(AddressCase{"plain", u"http://host/a/b", u"http://host/a/b"},
                      AddressCase{"query and fragment", u"https://host/x?pw=1#top", u"https://host/x"},
                      AddressCase{"user and password", u"http://anna:s3cret@host:8080/x?q=1", u"http://host:8080/x"},
                      AddressCase{"user without path", u"http://anna@host", u"http://host"},
                      AddressCase{"at sign in the path stays", u"http://host/mail@x", u"http://host/mail@x"},
                      AddressCase{"at sign in the query", u"http://host/x?email=a@b.hu", u"http://host/x"},
                      AddressCase{"no scheme", u"host/x?y", u"host/x"}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyUtilHttp, TheErrorLogShowsNeitherTheUserNameNorThePasswordOfAnAddress)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(u"errorlog.txt"_s);
    MyUtil::setErrorLogName(log);
    const QString url = u"http://anna:s3cret@127.0.0.1:%1/login?pw=secret"_s.arg(LoopbackHttpServer::closedPort());
    detach([](QString address) -> QCoro::Task<> {
        try {
            co_await MyUtilHttp::getHttpUrlFile(address, false, 0);
        } catch (...) {
            MyUtil::errorLog(std::current_exception());
        }
    }(url));
    spinUntil([&] { return QFile::exists(log); });
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(u"http://127.0.0.1:"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"anna"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"s3cret"_s));
    MyUtil::setErrorLogName(QString());
}
