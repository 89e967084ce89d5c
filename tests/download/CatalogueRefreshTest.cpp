// The catalogue refresh against the stand-in server, whose catalogue parts are files the test
// writes and dates; the clock is the test's, so "today" and "the next day" are the test's days.

#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadSite.h"
#include "lexora-server/CatalogueConversations.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyStopInterface.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include "support/AlertDriver.h"
#include "support/AwaitTask.h"
#include "support/QtPrinters.h"
#include "support/SettableClock.h"
#include "support/SpinUntil.h"
#include "support/StandInFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const Date day1 = Date::fromDateAndTime(2024, 5, 10, 10, 0, 0);

QString module(const QString &code, const QString &title, const QString &moduleDate)
{
    return u"<module><moduleCode>"_s + code + u"</moduleCode><title>"_s + title
           + u"</title><type>wl</type><downloadUrl>"_s + code + u".zip</downloadUrl><downloadSize>1 MB</downloadSize>"
             "<moduleDate>"_s + moduleDate + u"</moduleDate></module>\n"_s;
}

class CatalogueRefresh : public StandInFixture {
protected:
    void SetUp() override
    {
        StandInFixture::SetUp();
        clock = &installSettableClock(day1.microsecondsSinceEpoch());
        ASSERT_TRUE(QDir().mkpath(serverPath(u"catalogue"_s)));
        MyDownloadSite::forgetSites();
    }
    void TearDown() override
    {
        MyDownloadSite::forgetSites();
        StandInFixture::TearDown();
    }

    // A part file of the stand-in, dated as given (its date in the start list).
    void writePart(const QString &name, const QString &modules, const QString &modified, bool withSource = true)
    {
        QFile file(serverPath(u"catalogue/"_s + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((withSource ? u"<source>\n"_s + modules + u"</source>\n"_s : modules).toUtf8());
        file.flush();
        const Date date = *MyUtilDate::getInstallDateTime(modified);
        ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(date.millisecondsSinceEpoch()),
                                     QFileDevice::FileModificationTime));
    }
    void writeFirstCatalogue()
    {
        writePart(u"p1.xml"_s, module(u"A"_s, u"Alpha"_s, u"2024-05-01"_s) + module(u"B"_s, u"Beta"_s, u"2024-05-01"_s),
                  u"2024-05-01 08:00:00"_s);
        writePart(u"p2 & more.xml"_s,
                  module(u"C"_s, u"Gamma"_s, u"2024-05-01"_s) + module(u"F"_s, u"Phi"_s, u"2024-05-01"_s)
                      + module(u"G"_s, u"Eta"_s, u"2024-05-01"_s) + module(u"N"_s, QString(), u"2024-05-01"_s),
                  u"2024-05-02 09:30:00"_s);
    }

    static std::shared_ptr<MyDownloadSite> site() { return MyDownloadSite::getDownloadSiteForModuleCode(u"MIN"_s); }
    // A new program run: the sites made so far are gone.
    void nextDay()
    {
        clock->advanceMilliseconds(24 * 3600 * 1000);
        MyDownloadSite::forgetSites();
    }
    TaskOutcome<void> refresh(bool forced) { return awaitTask(site()->downloadModuleXML(forced)); }
    void refreshOk(bool forced)
    {
        const auto outcome = refresh(forced);
        ASSERT_TRUE(outcome.done);
        ASSERT_FALSE(outcome.error) << MyUtil::getExceptionMessage(outcome.error).toStdString();
    }

    // The requests to the catalogue since the last call: the start list as "list", a part by its file.
    QStringList requests()
    {
        QStringList out;
        const auto all = server().recorded();
        for (size_t i = m_seen; i < all.size(); ++i) {
            const QString path = all[i].path;
            if (path == QLatin1String(CatalogueConversations::startListPath))
                out << u"list"_s;
            else
                out << QUrl::fromPercentEncoding(path.section(u'/', -1).toUtf8());
        }
        m_seen = all.size();
        return out;
    }
    // The stored records of the site with the day each was written: "A@10".
    static QStringList rows()
    {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        const auto details = db.getDownloadDetails(db.getDownloadId(MyHomePageUtil::getMyWWWHomePage()), 0);
        QStringList out;
        for (int64_t row = 0; row < details->getRowCount(); ++row)
            out << details->getStringValueAt(row, u"module_code"_s).value_or(QString()) + u'@'
                       + details->getStringValueAt(row, u"refresh_date"_s).value_or(QString()).mid(8, 2);
        return out;
    }
    // The site row: its refresh day and version.
    static QString siteRow()
    {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        const auto lists = db.getDownloads(db.getDownloadId(MyHomePageUtil::getMyWWWHomePage()), std::nullopt);
        if (lists->getRowCount() < 1)
            return u"none"_s;
        return lists->getStringValueAt(0, u"refresh_date"_s).value_or(QString()).mid(8, 2) + u' '
               + lists->getStringValueAt(0, u"refresh_prgversion"_s).value_or(QString());
    }

    SettableClock *clock = nullptr;

private:
    size_t m_seen = 0;
};

TEST_F(CatalogueRefresh, FirstUseIsForcedAndFetchesEveryPart)
{
    writeFirstCatalogue();
    refreshOk(false);
    EXPECT_EQ(requests(), (QStringList{u"list"_s, u"p1.xml"_s, u"p2 & more.xml"_s}));
    EXPECT_EQ(rows(), (QStringList{u"A@10"_s, u"B@10"_s, u"C@10"_s, u"F@10"_s, u"G@10"_s}))
        << "a record without a title is not stored";
    EXPECT_EQ(siteRow(), u"10 10.0.0"_s);
    EXPECT_TRUE(site()->isTodayFreshedModule());

    refreshOk(false);
    EXPECT_EQ(requests(), QStringList()) << "the same day nothing is sent";

    refreshOk(true);
    EXPECT_EQ(requests(), (QStringList{u"p1.xml"_s, u"p2 & more.xml"_s})) << "the start list once per run";
}

TEST_F(CatalogueRefresh, UnchangedDatesTheNextDayFetchNoPartAndWriteNoRecord)
{
    writeFirstCatalogue();
    refreshOk(false);
    AppUtil::getSysDataDb().markAllDownloadsToRefresh();
    nextDay();
    requests();
    refreshOk(false);
    EXPECT_EQ(requests(), QStringList{u"list"_s}) << "the stored part addresses equal the fetched ones";
    EXPECT_EQ(rows(), (QStringList{u"A@10"_s, u"B@10"_s, u"C@10"_s, u"F@10"_s, u"G@10"_s}));
    EXPECT_EQ(siteRow(), u"11 10.0.0"_s) << "date and version renewed";
}

TEST_F(CatalogueRefresh, OneChangedPartFetchesAllAndWritesOnlyWhatChanged)
{
    writeFirstCatalogue();
    refreshOk(false);
    nextDay();
    writePart(u"p2 & more.xml"_s,
              module(u"C"_s, u"Gamma"_s, u"2024-05-09"_s) + module(u"E"_s, u"Epsilon"_s, u"2024-05-09"_s)
                  + module(u"G"_s, QString(), u"2024-05-01"_s),
              u"2024-05-09 07:00:00"_s);
    requests();
    refreshOk(false);
    EXPECT_EQ(requests(), (QStringList{u"list"_s, u"p1.xml"_s, u"p2 & more.xml"_s}));
    EXPECT_EQ(rows(), (QStringList{u"A@10"_s, u"B@10"_s, u"C@11"_s, u"E@11"_s, u"F@10"_s}))
        << "changed and new records written, a record that lost its title deleted, one that left kept";

    refreshOk(true);
    EXPECT_EQ(rows(), (QStringList{u"A@11"_s, u"B@11"_s, u"C@11"_s, u"E@11"_s}))
        << "a forced refresh rewrites every record and drops the ones that left";
}

TEST_F(CatalogueRefresh, APartWithoutSourceStoresNothing)
{
    writeFirstCatalogue();
    refreshOk(false);
    nextDay();
    writePart(u"p2 & more.xml"_s, u"<html>Not found</html>"_s, u"2024-05-09 07:00:00"_s, false);
    const auto outcome = refresh(false);
    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(MyUtil::getExceptionMessage(outcome.error), u"Exception: Download error (module url)"_s);
    EXPECT_EQ(rows(), (QStringList{u"A@10"_s, u"B@10"_s, u"C@10"_s, u"F@10"_s, u"G@10"_s}));
    EXPECT_EQ(siteRow(), u"10 10.0.0"_s);
}

TEST_F(CatalogueRefresh, AStartListWithoutSourceEndsTheRefresh)
{
    server().injectFault({QString::fromLatin1(CatalogueConversations::startListPath)},
                         StandInServer::Reply::ok("<html>busy</html>"));
    const auto outcome = refresh(false);
    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(MyUtil::getExceptionMessage(outcome.error), u"Exception: Download error (start module url)"_s);
    EXPECT_EQ(siteRow(), u"none"_s);
}

TEST_F(CatalogueRefresh, AnEmptyFolderGivesAnEmptyCatalogueAndOnlyTheSiteRow)
{
    refreshOk(false);
    EXPECT_EQ(rows(), QStringList());
    EXPECT_EQ(siteRow(), u"10 10.0.0"_s);
    EXPECT_TRUE(site()->moduleUrlV.empty());
}

// Stops at the first record it hears of being written.
class StopAtFirstWrite : public MyStopInterface {
public:
    void displayMessage(const QString &kind, const QString &state, const QString &) override
    {
        if (kind == u"refreshDb")
            written << state;
    }
    bool isStoppedProcess() override { return !written.isEmpty(); }
    QStringList written;
};

TEST_F(CatalogueRefresh, AStopWhileStoringLeavesTheDatabaseAsItWas)
{
    writeFirstCatalogue();
    refreshOk(false);
    nextDay();
    writePart(u"p1.xml"_s, module(u"A"_s, u"Alpha"_s, u"2024-05-09"_s) + module(u"B"_s, u"Beta"_s, u"2024-05-09"_s),
              u"2024-05-09 07:00:00"_s);
    auto stop = std::make_shared<StopAtFirstWrite>();
    site()->stopInterface = stop;
    refreshOk(false);
    EXPECT_EQ(stop->written, QStringList{u"A"_s});
    EXPECT_EQ(rows(), (QStringList{u"A@10"_s, u"B@10"_s, u"C@10"_s, u"F@10"_s, u"G@10"_s}));
    EXPECT_EQ(siteRow(), u"10 10.0.0"_s) << "the site row keeps its old part dates";
    EXPECT_FALSE(site()->isTodayFreshedModule());

    site()->stopInterface.reset();
    requests();
    refreshOk(false);
    EXPECT_EQ(requests(), (QStringList{u"p1.xml"_s, u"p2 & more.xml"_s})) << "the lost records are fetched again";
    EXPECT_EQ(rows(), (QStringList{u"A@11"_s, u"B@11"_s, u"C@10"_s, u"F@10"_s, u"G@10"_s}));
}

// Stops as soon as a catalogue text is being read.
class StopWhileReading : public MyStopInterface {
public:
    void displayMessage(const QString &kind, const QString &, const QString &) override
    {
        stopped = stopped || kind == u"importXML";
    }
    bool isStoppedProcess() override { return stopped; }
    bool stopped = false;
};

TEST_F(CatalogueRefresh, AStopWhileReadingKeepsTheOldPartDates)
{
    writeFirstCatalogue();
    refreshOk(false);
    nextDay();
    writePart(u"p2 & more.xml"_s,
              module(u"C"_s, u"Gamma"_s, u"2024-05-09"_s) + module(u"F"_s, u"Phi"_s, u"2024-05-01"_s),
              u"2024-05-09 07:00:00"_s);
    auto stop = std::make_shared<StopWhileReading>();
    site()->stopInterface = stop;
    refreshOk(false);
    ASSERT_EQ(site()->downloadedModuleV.size(), 1) << "the reading ended after the first record";
    EXPECT_EQ(rows(), (QStringList{u"A@10"_s, u"B@10"_s, u"C@10"_s, u"F@10"_s, u"G@10"_s}));
    EXPECT_EQ(siteRow(), u"10 10.0.0"_s) << "the part that was not read still counts as changed";
}

TEST_F(CatalogueRefresh, AFailedStoreShowsTheModuleAndRollsBack)
{
    writePart(u"p1.xml"_s,
              module(u"A"_s, u"Alpha"_s, u"2024-05-01"_s)
                  + u"<module><moduleCode>NOSIZE</moduleCode><title>No size</title><downloadUrl>x.zip</downloadUrl>"
                    "</module>\n"_s,
              u"2024-05-01 08:00:00"_s);
    refreshOk(false);
    ASSERT_TRUE(spinUntil([] { return !AlertDriver::openAlerts().isEmpty(); }));
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).startsWith(u"NOSIZE\n"_s))
        << AlertDriver::message(AlertDriver::top()).toStdString();
    EXPECT_EQ(rows(), QStringList());
    EXPECT_EQ(siteRow(), u"none"_s);
    EXPECT_EQ(site()->id, -1);
}

TEST_F(CatalogueRefresh, TheSiteOfAModuleCode)
{
    writeFirstCatalogue();
    refreshOk(false);
    const auto byDefault = site();
    EXPECT_EQ(byDefault->name, MyHomePageUtil::getMyWWWHomePage());
    for (const QString &code : {u"A1"_s, u"TOURX"_s, QString(), u"C"_s})
        EXPECT_EQ(MyDownloadSite::getDownloadSiteForModuleCode(code), byDefault) << code.toStdString();
    EXPECT_EQ(MyDownloadSite::getDownloadSiteForModuleCode(u"UNKNOWN"_s), nullptr);

    // A site row named by a module code, as a refresh of that site leaves it.
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const int64_t id = db.setDownload(-1, u"EXTRA"_s,
                                      MyDownloadSite::getStartUrlXMLStr({u"http://x/p.xml"_s}, {day1},
                                                                        u"http://x/start?a=1&b=2"_s),
                                      day1);
    db.setDownloadDetail2(id, -1, {u"EXTRA"_s, u"en"_s, u"wl"_s, {}, {}, u"<module/>"_s, {}, day1});
    const auto extra = MyDownloadSite::getDownloadSiteForModuleCode(u"EXTRA"_s);
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->name, u"EXTRA"_s);
    EXPECT_EQ(extra->id, id);
    EXPECT_EQ(extra->startModuleUrl, u"http://x/start?a=1&b=2"_s);
    EXPECT_EQ(MyDownloadSite::getDownloadSiteForModuleCode(u"EXTRA"_s), extra) << "kept for the run";
}

} // namespace
