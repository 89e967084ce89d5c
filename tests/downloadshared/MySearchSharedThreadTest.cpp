// The conventions of every sync-server request: the device tail and the test of a reply.

#include "downloadshared/MySearchSharedThread.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "support/AlertDriver.h"
#include "support/FixedEnvironment.h"
#include "support/QtPrinters.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "support/VirtualScheduler.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilHttp.h"

#include <QDir>
#include <QStringList>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DeviceTail : public SysDataDbFixture {};

// key=value pairs of the tail, each value decoded back to its text.
QStringList decodedTail(const QString &tail)
{
    QStringList pairs;
    for (const QString &pair : tail.mid(1).split(u'&')) {
        const qsizetype eq = pair.indexOf(u'=');
        pairs << pair.left(eq) + u'=' + MyUtilBase64::officialBase64ToString(MyUtilHttp::getURLDecoded(pair.mid(eq + 1)));
    }
    return pairs;
}

TEST_F(DeviceTail, NineKeysInOrderAndAMissingEmailStillSendsItsKey)
{
    const QString tail = MySearchSharedThread::getDeviceIdentifiersForURL();
    ASSERT_TRUE(tail.startsWith(u"&pt="_s));
    const QStringList pairs = decodedTail(tail);
    QStringList keys;
    for (const QString &pair : pairs)
        keys << pair.section(u'=', 0, 0);
    EXPECT_EQ(keys, (QStringList{u"pt"_s, u"em"_s, u"h1"_s, u"h2"_s, u"la"_s, u"hl"_s, u"pm"_s, u"pv"_s, u"cr"_s}));
    EXPECT_EQ(pairs[0], u"pt=DIZE"_s);
    EXPECT_EQ(pairs[1], u"em="_s);
    EXPECT_TRUE(tail.contains(u"&em=&h1="_s));
    EXPECT_EQ(pairs[6], u"pm=PC"_s);
    EXPECT_EQ(pairs[7], u"pv=10.0.0"_s);

    AppUtil::getSysDataDb().setDbParameter(u"USEREMAIL"_s, u"anna+b@example.org"_s);
    EXPECT_EQ(decodedTail(MySearchSharedThread::getDeviceIdentifiersForURL())[1], u"em=anna+b@example.org"_s);
}

TEST_F(DeviceTail, IsOneExactTextForAFixedEnvironmentWithoutADatabase)
{
    // The system database cannot open: no account e-mail, no stable device name.
    ASSERT_TRUE(QDir().mkpath(sysDataDbPath()));
    environment().setHostName(u"desk-7"_s);
    environment().setLocaleName(u"hu_HU"_s);
    EXPECT_EQ(MySearchSharedThread::getDeviceIdentifiersForURL(),
              u"&pt=RElaRQ%3D%3D&em=&h1=Tk9IT1NU&h2=ZGVzay03&la=ZW4%3D&hl=aHU%3D&pm=UEM%3D&pv=MTAuMC4w&cr=ZGVzay03"_s);
}

TEST(EncodeTextValue, Base64ThenEveryCharacterButTheUnreservedOnesEscaped)
{
    // "??>" is "Pz8+" in Base64 and "???" is "Pz8/": the "+" and "/" must not reach the query raw.
    EXPECT_EQ(MySearchSharedThread::encodeTextValue(u"?\?>"_s), u"Pz8%2B"_s);
    EXPECT_EQ(MySearchSharedThread::encodeTextValue(u"?\??"_s), u"Pz8%2F"_s);
    EXPECT_EQ(MySearchSharedThread::encodeTextValue(u"a"_s), u"YQ%3D%3D"_s);
    EXPECT_EQ(MySearchSharedThread::encodeTextValue(std::nullopt), u""_s);
}

struct ReplyCase {
    const char *name;
    const char16_t *reply;
    const char16_t *message;  // null: the reply may be read
};

class ReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyTest, ErrorRepliesAreShownAndOthersPass)
{
    const ReplyCase &c = GetParam();
    VirtualScheduler &time = installVirtualScheduler();
    const auto message = MySearchSharedThread::errorMessage(QString::fromUtf16(c.reply));
    if (!c.message) {
        EXPECT_FALSE(message) << message->toStdString();
        EXPECT_FALSE(MySearchSharedThread::displayErrorMsgError(QString::fromUtf16(c.reply)));
        time.advance(1000);
        EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
        return;
    }
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, QString::fromUtf16(c.message));
    EXPECT_TRUE(MySearchSharedThread::displayErrorMsgError(QString::fromUtf16(c.reply)));
    time.advance(1000);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), QString::fromUtf16(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTest,
    ::testing::Values(
        ReplyCase{"plain reply", u"<previewimage id=\"1\"/>", nullptr},
        ReplyCase{"fatal error without php is no error page", u"Fatal error somewhere", nullptr},
        ReplyCase{"lower-case error is no error", u"Error: x\nerror: y", nullptr},
        ReplyCase{"php error page", u"<b>Fatal error</b> in x.php",
                  u"Please check your internet connection and try it again.\n\nFatal error in x.php"},
        ReplyCase{"php parse error page", u"Parse error: syntax error in /www/index.php on line 3",
                  u"Please check your internet connection and try it again.\n\nParse error: syntax error in /www/index.php on line 3"},
        ReplyCase{"parse error without php is no error page", u"Parse error", nullptr},
        ReplyCase{"error document page",
                  u"Additionally, a 404 Not Found error was encountered while trying to use an ErrorDocument to handle the request.",
                  u"Please check your internet connection and try it again.\n\nAdditionally, a 404 Not Found error was encountered while trying to use an ErrorDocument to handle the request."},
        ReplyCase{"request too long", u"<title>414 Request-URI Too Long</title>",
                  u"Please check your internet connection and try it again.\n\n414 Request-URI Too Long"},
        ReplyCase{"service unavailable", u"503 Service Unavailable",
                  u"Please check your internet connection and try it again.\n\n503 Service Unavailable"},
        ReplyCase{"first error line only", u"ok\nERROR: no such list\nERROR: second", u"ERROR: no such list"},
        ReplyCase{"error line at the end", u"ok\nERROR: last", u"ERROR: last"}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
