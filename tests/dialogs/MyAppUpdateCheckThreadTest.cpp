#include "db/MySysDataDbSQL.h"
#include "dialogs/MyAppUpdateCheckThread.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "support/AlertDriver.h"
#include "support/ConsoleCapture.h"
#include "support/FixedEnvironment.h"
#include "support/PlatformRecorders.h"
#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"
#include "support/SettableClock.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "support/VirtualScheduler.h"

#include <QDialog>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Reply = LoopbackHttpServer::Reply;

// 2023-11-14 22:13:20 UTC; the tests count calendar days from the stored reminder.
constexpr int64_t nowMicros = 1'700'000'000'000'000;

class UpdateCheckTest : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        installSettableClock(nowMicros);
        m_scheduler = &installVirtualScheduler();
        m_browser = &installRecordingUrlLauncher();
        pointSiteAt(m_server.url(u""_qs));
        MyLanguageUtil::resetLocaleLanguage();
        MyUtil::setErrorLogName(tempPath(u"errorlog.txt"_qs));
    }
    void TearDown() override
    {
        MyLanguageUtil::resetLocaleLanguage();
        SysDataDbFixture::TearDown();
    }
    void pointSiteAt(const QString &address)
    {
        AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting), address);
    }

    // Runs one check to its end, then lets the error box come up.
    void runCheck(const QByteArray &updateFile)
    {
        m_server.script({Reply::ok(updateFile)});
        runCheck();
    }
    void runCheck()
    {
        bool done = false;
        detach([](bool &finished) -> QCoro::Task<> {
            co_await MyAppUpdateCheckThread().start();
            finished = true;
        }(done));
        spinUntil([&] { return done; });
        ASSERT_TRUE(done);
        m_scheduler->advance(500);
    }
    static QByteArray offer(const char *version)
    {
        return QByteArray("<xml><app version=\"") + version
               + "\"/><description lang=\"en|HU\">Faster start</description></xml>";
    }
    QString errorLog() const
    {
        QFile file(tempPath(u"errorlog.txt"_qs));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    LoopbackHttpServer m_server;
    VirtualScheduler *m_scheduler = nullptr;
    RecordingUrlLauncher *m_browser = nullptr;
};

struct OfferCase {
    const char *name;
    const char *version;
    bool asks;
};

class UpdateOfferTest : public UpdateCheckTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(UpdateOfferTest, AsksOnlyForAHigherVersion)
{
    const auto &c = GetParam();
    runCheck(offer(c.version));
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests()[0].path, QString::fromLatin1(MyAppUpdateCheckThread::updatePath));
    EXPECT_EQ(AlertDriver::openAlerts().size(), c.asks ? 1 : 0);
    EXPECT_EQ(storedProperty(u"QUESTION_APPUPDATE"_qs), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Versions, UpdateOfferTest,
    ::testing::Values(OfferCase{"equal version", "10.0.0", false},
                      OfferCase{"equal with fewer parts", "10.0", false},
                      OfferCase{"lower version", "9.9.0", false},
                      OfferCase{"higher minor by number not text", "10.10.0", true},
                      OfferCase{"higher patch", "10.0.1", true},
                      OfferCase{"higher major", "11.0.0", true}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(UpdateCheckTest, TheQuestionOffersTheDownloadOrAReminder)
{
    const ScopedTimeZone zone("UTC");
    runCheck(offer("10.1.0"));
    QDialog *box = AlertDriver::top();
    EXPECT_EQ(AlertDriver::title(box), u"A new app version can be downloaded");
    EXPECT_EQ(AlertDriver::message(box), u"Faster start");
    EXPECT_EQ(AlertDriver::buttons(box), (QStringList{u"Remind later"_qs, u"Download"_qs}));
    AlertDriver::press(box, u"Download"_qs);
    ASSERT_EQ(m_browser->opened.size(), 1);
    EXPECT_EQ(m_browser->opened[0].toString(), MyHomePageUtil::getMyHomePage());
    EXPECT_EQ(storedProperty(u"QUESTION_APPUPDATE"_qs), std::nullopt);

    runCheck(offer("10.1.0"));
    AlertDriver::press(AlertDriver::top(), u"Remind later"_qs);
    EXPECT_EQ(storedProperty(u"QUESTION_APPUPDATE"_qs), u"2023-11-14 22:13:20"_qs) << "now, in local time";
    runCheck(offer("10.1.0"));
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

TEST_F(UpdateCheckTest, TheLaterAcceptedDescriptionOfTheLanguageIsShown)
{
    environment().setLocaleName(u"de_DE"_qs);
    const auto info = MyAppUpdateCheckThread::parseUpdateFile(
        u"<app version=\"10.2.0\"/><description lang=\"hu\">Magyar</description>"
        "<description>Any</description><description lang=\"en|de\">Deutsch</description>"
        "<description lang=\"sk\">Slovensky</description>"_qs,
        MyLanguageUtil::getMainLanguage());
    EXPECT_EQ(info.version, u"10.2.0"_qs);
    EXPECT_EQ(info.description, u"Deutsch"_qs);
}

struct FailureCase {
    const char *name;
    QByteArray reply;
    QString message;
};

class UpdateFailureTest : public UpdateCheckTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UpdateFailureTest, ABadReplyGivesOneErrorBox)
{
    const auto &c = GetParam();
    runCheck(c.reply);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), u"Error");
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).contains(c.message));
    EXPECT_EQ(storedProperty(u"QUESTION_APPUPDATE"_qs), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Replies, UpdateFailureTest,
    ::testing::Values(FailureCase{"no app element", "<html>Not found</html>", u"Download error (start url)"_qs},
                      FailureCase{"app without version", "<app/><description>New</description>",
                                  u"names no program version"_qs},
                      FailureCase{"unreadable version", "<app version=\"ten\"/>", u"unreadable program version: ten"_qs}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(UpdateCheckTest, WithoutANetworkTheCheckWritesOneLineWithItsReasonAndShowsNothing)
{
    const quint16 port = LoopbackHttpServer::closedPort();
    ASSERT_NE(port, 0);
    pointSiteAt(u"http://127.0.0.1:"_qs + QString::number(port));
    ConsoleCapture console;
    runCheck();
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(errorLog(), QString());
    ASSERT_EQ(console.lines().size(), 1) << console.lines().join(u'\n').toStdString();
    EXPECT_TRUE(console.lines().front().startsWith(u"Update check failed: IOException: "_qs))
        << console.lines().front().toStdString();
    EXPECT_FALSE(console.lines().front().contains(u'\n'));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool underAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool underAddressSanitizer = false;
#endif

// The peak resident memory since the last reset, in kB (the kernel's high-water mark).
qint64 residentPeakKb()
{
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return -1;
}

void resetResidentPeak()
{
    QFile clear(u"/proc/self/clear_refs"_qs);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

TEST_F(UpdateCheckTest, AHugeReplyFailsAsDamagedWithoutBeingHeldInMemory)
{
    constexpr qint64 replyBytes = qint64(64) << 20;
    m_server.script({Reply::stream(replyBytes)});
    resetResidentPeak();
    const qint64 before = residentPeakKb();
    ASSERT_GT(before, 0);
    runCheck();
    const qint64 grownKb = residentPeakKb() - before;
    // The address sanitizer holds freed blocks back for a while, so there every chunk read counts.
    const qint64 boundKb = replyBytes / 1024 / (underAddressSanitizer ? 1 : 4);
    EXPECT_LT(grownKb, boundKb) << "the reply must not be read into memory";
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).contains(u"Damaged reply from"_qs));
    EXPECT_TRUE(errorLog().contains(u"Damaged reply from "_qs + m_server.url(u""_qs) +
                                    QString::fromLatin1(MyAppUpdateCheckThread::updatePath) + u": larger than "_qs +
                                    QString::number(MyAppUpdateCheckThread::maxUpdateFileBytes) + u" bytes"_qs))
        << errorLog().toStdString();
}

struct SnoozeCase {
    const char *name;
    std::optional<QString> value;
    bool due;
};

class UpdateSnoozeTest : public UpdateCheckTest, public ::testing::WithParamInterface<SnoozeCase> {};

TEST_P(UpdateSnoozeTest, ARemindLaterHoldsTheQuestionForTheRestOfTheDayAndTheNext)
{
    const auto &c = GetParam();
    const ScopedTimeZone utc("UTC");
    if (c.value)
        AppUtil::getSysDataDb().setDbParameter(u"QUESTION_APPUPDATE"_qs, c.value);
    EXPECT_EQ(MyAppUpdateCheckThread::isQuestionDue(), c.due);
}

// The clock stands at 2023-11-14 22:13:20 UTC.
INSTANTIATE_TEST_SUITE_P(Stored, UpdateSnoozeTest,
    ::testing::Values(SnoozeCase{"missing", std::nullopt, true},
                      SnoozeCase{"yes", u"YES"_qs, true},
                      SnoozeCase{"reminded today", u"2023-11-14 08:00:00"_qs, false},
                      SnoozeCase{"reminded yesterday", u"2023-11-13 23:59:59"_qs, false},
                      SnoozeCase{"reminded three days ago", u"2023-11-11 12:00:00"_qs, true},
                      SnoozeCase{"unreadable", u"later please"_qs, true},
                      SnoozeCase{"empty", u""_qs, true}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
