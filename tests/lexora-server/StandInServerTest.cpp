// The stand-in server's own conventions: how it reads the wire, what it records, and the faults it
// injects by route, against the program's real HTTP client.

#include "lexora-server/StandInRequest.h"
#include "lexora-server/StandInServer.h"

#include "dialogs/MyAppUpdateCheckThread.h"
#include "downloadshared/MySearchSharedThread.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

#include "support/AwaitTask.h"
#include "support/StandInFixture.h"
#include "support/TestName.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

struct WireCase {
    const char *name;
    const char *method;
    const char *query;
    const char *body;
    const char *value; // the value of "v", none for a request the server cannot read
    const char *text;  // the value of "v" read as a text value
};

class WireDecoding : public ::testing::TestWithParam<WireCase> {};

TEST_P(WireDecoding, ReadsEachValueOnceForAGetAndTwiceForAForm)
{
    const WireCase &c = GetParam();
    LoopbackHttpServer::Request raw{c.method, u"/sync/x.php"_s, QString::fromLatin1(c.query), c.body,
                                    "application/x-www-form-urlencoded"};
    if (!c.value) {
        EXPECT_THROW(StandInRequest{raw}, StandInRequest::WireError);
        return;
    }
    const StandInRequest request(raw);
    EXPECT_EQ(request.plain(u"v"_s), QString::fromUtf8(c.value));
    if (c.text)
        EXPECT_EQ(request.text(u"v"_s), QString::fromUtf8(c.text));
    else
        EXPECT_THROW(request.text(u"v"_s), StandInRequest::WireError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WireDecoding,
    ::testing::Values(
        WireCase{"a query value is decoded once", "GET", "v=a%252B%2F", "", "a%2B/", nullptr},
        WireCase{"a plus in a query stays a plus", "GET", "v=Pz8+", "", "Pz8+", "?\?>"},
        WireCase{"a form value is form decoded then decoded again", "POST", "", "v=Pz8%252B", "Pz8+", "?\?>"},
        WireCase{"a form plus is a space", "POST", "", "v=a+b", "a b", nullptr},
        WireCase{"padding is optional", "GET", "v=w7w", "", "w7w", "\xc3\xbc"},
        WireCase{"padded Base64", "GET", "v=w7w%3D", "", "w7w=", "\xc3\xbc"},
        WireCase{"the later pair wins and a form follows its query", "POST", "v=one", "v=two", "two", nullptr},
        WireCase{"a malformed escape is refused", "GET", "v=%zz", "", nullptr, nullptr},
        WireCase{"bytes that are not UTF-8 are refused", "GET", "v=%FF", "", nullptr, nullptr},
        WireCase{"a value that is not Base64 is no text", "GET", "v=%40%40", "", "@@", nullptr}),
    [](const auto &info) { return testName(info.param.name); });

class StandIn : public StandInFixture {
protected:
    // The reply body of a request through the program's HTTP client; none when it failed.
    std::optional<QString> fetch(const QString &pathAndQuery, bool post = false)
    {
        auto outcome = awaitTask(MyUtil::getHttpUrlData(server().siteUrl() + pathAndQuery, post));
        EXPECT_TRUE(outcome.done);
        failure = outcome.error;
        return outcome.value;
    }
    bool failedToConnect() const
    {
        try {
            if (failure)
                std::rethrow_exception(failure);
        } catch (const MyIoException &) {
            return true;
        } catch (...) {
        }
        return false;
    }

    std::exception_ptr failure;
    // A route no family answers.
    const StandInRoute check{u"/index.php"_s, u"prgtest"_s, u"ONE"_s};
    const QString checkQuery = u"/index.php?code=prgtest&operation=ONE&email=a%40b.hu"_s;
};

TEST_F(StandIn, TextValuesArriveAsTheProgramSentThemByGetAndByFormPost)
{
    // Their Base64 holds "+", "/" and one and two "=" of padding.
    const QStringList texts{u"?\?>"_s, u"?\u00fc?"_s, u"\u00fc?>>"_s, u"\u0151\u0171 \"&=%#"_s};
    QString query;
    for (qsizetype i = 0; i < texts.size(); ++i)
        query += u"&t%1="_s.arg(i) + MySearchSharedThread::encodeTextValue(texts[i]);
    fetch(u"/sync/values.php?n=1"_s + query);
    fetch(u"/sync/values.php?n=1"_s + query, true);

    const auto requests = server().recorded();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, u"GET"_s);
    EXPECT_EQ(requests[1].method, u"POST"_s);
    for (const auto &request : requests) {
        EXPECT_EQ(request.path, u"/sync/values.php"_s);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QString sent = request.value(u"t%1"_s.arg(i)).value_or(u"<missing>"_s);
            EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(sent.toLatin1())), texts[i]) << sent.toStdString();
            EXPECT_EQ(sent, requests[0].value(u"t%1"_s.arg(i))) << "the form keeps the padding";
        }
    }
}

TEST_F(StandIn, AFaultAnswersOnlyItsRouteAndOnlyAsOftenAsAsked)
{
    server().injectFault(check, Reply::drop());
    EXPECT_FALSE(fetch(checkQuery));
    EXPECT_TRUE(failedToConnect());
    EXPECT_EQ(server().recorded(check).size(), 3u) << "three tries";

    // Another operation of the same code is another route.
    const auto other = fetch(u"/index.php?code=prgtest&operation=TWO"_s);
    EXPECT_TRUE(other && other->startsWith(u"ERROR: unknown request"_s)) << other.value_or(u"<none>"_s).toStdString();

    server().clearFaults();
    server().injectFault(check, Reply::ok("503 Service Unavailable"), 1);
    server().injectFault(check, Reply::withStatus(500, "ERROR: broken\n"), 1);
    EXPECT_EQ(fetch(checkQuery), u"503 Service Unavailable"_s);
    EXPECT_EQ(fetch(checkQuery), u"ERROR: broken\n"_s);
    EXPECT_TRUE(fetch(checkQuery).value_or(QString()).startsWith(u"ERROR: unknown request"_s)) << "faults used up";
}

TEST_F(StandIn, PasswordFormsAreRecordedByNameOnlyAndEveryRequestIsRecorded)
{
    fetch(checkQuery + u"&pw=sEcReT1&newpw=sEcReT2&pwbc=hash"_s);
    fetch(u"/index.php?code=prgtest&operation=X&pw=sEcReT3"_s, true);
    fetch(u"/unreadable?v=%FF"_s);

    const auto requests = server().recorded();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].code, u"prgtest"_s);
    EXPECT_EQ(requests[0].operation, u"ONE"_s);
    EXPECT_EQ(requests[0].value(u"email"_s), u"a@b.hu"_s);
    EXPECT_EQ(requests[0].value(u"pwbc"_s), u"hash"_s);
    EXPECT_TRUE(requests[0].has(u"pw"_s) && requests[0].has(u"newpw"_s));
    EXPECT_EQ(requests[0].value(u"pw"_s), std::nullopt);
    EXPECT_EQ(requests[1].operation, u"X"_s);
    EXPECT_EQ(requests[2].path, u"/unreadable"_s);
    EXPECT_TRUE(requests[2].values.empty());

    QFile file(serverPath(QString::fromLatin1(StandInServer::stateFileName)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("sEcReT")) << "no password form in the state file";
}

TEST_F(StandIn, TheUpdateFileNamesTheProgramsOwnVersion)
{
    const auto reply = fetch(QString::fromLatin1(MyAppUpdateCheckThread::updatePath));
    ASSERT_TRUE(reply);
    EXPECT_EQ(MyAppUpdateCheckThread::parseUpdateFile(*reply, u"en"_s).version, u"10.0.0"_s);
}

} // namespace
