#include "support/LoopbackHttpServer.h"
#include "support/SpinUntil.h"
#include "support/VirtualScheduler.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilHttp.h"

#include <QCoreApplication>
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
