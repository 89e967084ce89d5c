#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyUtilDate.h"

#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Record {
    const char *code, *type, *group, *url, *size;
    const char *moduleDate;  // null: none
};

struct File {
    const char *name;
    const char *modified;  // local time, stored form
};

struct StatusCase {
    const char *name;
    std::vector<Record> records;
    std::vector<File> files;
    const char *expected;
};

class StatusFixture : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(MyDbUtil::getDatabasePath()));
    }

    static void place(const File &file)
    {
        QFile out(MyDbUtil::getDatabasePath() + u'/' + QString::fromLatin1(file.name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
        out.flush();  // a later flush would stamp the file again
        const Date modified = *MyUtilDate::getInstallDateTime(QString::fromLatin1(file.modified));
        ASSERT_TRUE(out.setFileTime(QDateTime::fromMSecsSinceEpoch(modified.millisecondsSinceEpoch()),
                                    QFileDevice::FileModificationTime));
    }

    static std::shared_ptr<MyDownloadSite> siteWith(const std::vector<Record> &records)
    {
        auto site = std::make_shared<MyDownloadSite>(-1, u"site"_s, QString());
        for (const Record &r : records) {
            auto m = std::make_shared<MyModule>(QString::fromLatin1(r.code));
            m->type = QString::fromLatin1(r.type);
            if (r.group)
                m->groupCode = QString::fromLatin1(r.group);
            m->downloadUrl = QString::fromLatin1(r.url);
            m->downloadSize = QString::fromLatin1(r.size);
            if (r.moduleDate)
                m->moduleDate = MyUtilDate::getInstallDateTime(QString::fromLatin1(r.moduleDate));
            site->downloadedModuleV.add(m);
        }
        return site;
    }

    // What the callers ask of a status, as one line.
    static QString describe(const MyDownloadStatus &s)
    {
        QStringList out;
        for (const QString &code : {u"MIN"_s, QString(), u"A1"_s, u"B1"_s})
            out << (code.isEmpty() ? u"dict"_s : code) + u' ' + QString::number(s.needToDownloadSize(code)) + u'/'
                       + QString::number(s.needToRefreshSize(code));
        out << u"other "_s + QString::number(s.needToDownloadSizeNotA1A2B1B2TOURECON());
        QStringList fetch;
        for (const auto &m : s.toDownloadModuleV)
            fetch << m->moduleCode;
        out << u"fetch ["_s + fetch.join(u',') + u']';
        out << u"any="_s + QString::number(s.isNeedToDownload()) + u" need(A1)="_s
                   + QString::number(s.isNeedToDownload(u"A1"_s)) + u" only(MIN)="_s
                   + QString::number(s.isNeedOnlyRefresh(u"MIN"_s)) + u" only(A1)="_s
                   + QString::number(s.isNeedOnlyRefresh(u"A1"_s)) + u" must(A1)="_s
                   + QString::number(s.mustDownload(u"A1"_s));
        return out.join(u" | "_s);
    }
};

class StatusTest : public StatusFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTest, ComparesTheCatalogueWithTheFolder)
{
    const StatusCase &c = GetParam();
    for (const File &file : c.files)
        place(file);
    EXPECT_EQ(describe(MyDownloadStatus(siteWith(c.records))), QString::fromLatin1(c.expected));
}

const Record a1{"A1", "wl", "G1", "A1.zip", "10 MB", "2024-03-05 12:00:00"};
const Record a1Audio{"A1_audio", "", "G1", "A1_audio.zip", "30 MB", "2024-03-05 12:00:00"};

INSTANTIATE_TEST_SUITE_P(Catalogues, StatusTest, ::testing::Values(
    StatusCase{"word list and its pack missing", {a1, a1Audio}, {},
               "MIN 10/0 | dict 0/0 | A1 30/0 | B1 0/0 | other 0 | fetch [A1,A1_audio] | "
               "any=1 need(A1)=1 only(MIN)=0 only(A1)=0 must(A1)=1"},
    StatusCase{"both files a day older", {a1, a1Audio},
               {{"A1.wl", "2024-03-04 12:00:00"}, {"A1_audio.audx", "2024-03-04 23:59:00"}},
               "MIN 10/10 | dict 0/0 | A1 30/30 | B1 0/0 | other 0 | fetch [A1,A1_audio] | "
               "any=1 need(A1)=1 only(MIN)=1 only(A1)=1 must(A1)=0"},
    StatusCase{"only the pack missing", {a1, a1Audio}, {{"A1.wl", "2024-03-06 08:00:00"}},
               "MIN 0/0 | dict 0/0 | A1 30/0 | B1 0/0 | other 0 | fetch [A1_audio] | "
               "any=1 need(A1)=1 only(MIN)=1 only(A1)=0 must(A1)=1"},
    StatusCase{"changed hours earlier on the same day", {a1}, {{"A1.wl", "2024-03-05 00:30:00"}},
               "MIN 0/0 | dict 0/0 | A1 0/0 | B1 0/0 | other 0 | fetch [] | "
               "any=0 need(A1)=0 only(MIN)=1 only(A1)=1 must(A1)=0"},
    StatusCase{"no module date is never out of date", {{"A1", "wl", "G1", "A1.zip", "10 MB", nullptr}},
               {{"A1.wl", "2020-01-01 10:00:00"}},
               "MIN 0/0 | dict 0/0 | A1 0/0 | B1 0/0 | other 0 | fetch [] | "
               "any=0 need(A1)=0 only(MIN)=1 only(A1)=1 must(A1)=0"},
    StatusCase{"wiktionary address makes a dictionary",
               {{"ENHU", "", nullptr, "dl/Wiktionary/enhu.zip", "5 MB", nullptr}}, {},
               "MIN 0/0 | dict 5/0 | A1 0/0 | B1 0/0 | other 0 | fetch [ENHU] | "
               "any=1 need(A1)=0 only(MIN)=1 only(A1)=1 must(A1)=0"},
    StatusCase{"dictionary file present", {{"ENHU", "wdic", nullptr, "enhu.zip", "5 MB", nullptr}},
               {{"ENHU.wdic", "2024-03-01 10:00:00"}},
               "MIN 0/0 | dict 0/0 | A1 0/0 | B1 0/0 | other 0 | fetch [] | "
               "any=0 need(A1)=0 only(MIN)=1 only(A1)=1 must(A1)=0"},
    StatusCase{"type dict in lower case ignored", {{"A1", "dict", "G1", "A1.zip", "10 MB", nullptr}}, {},
               "MIN 0/0 | dict 0/0 | A1 0/0 | B1 0/0 | other 0 | fetch [] | "
               "any=0 need(A1)=0 only(MIN)=1 only(A1)=1 must(A1)=0"},
    StatusCase{"types in capitals read as lower case",
               {{"B1", "WL", "G2", "B1.zip", "2 MB", nullptr}, {"B1P", "IMGX", "G2", "B1P.zip", "3 MB", nullptr}}, {},
               "MIN 2/0 | dict 0/0 | A1 0/0 | B1 3/0 | other 0 | fetch [B1,B1P] | "
               "any=1 need(A1)=0 only(MIN)=0 only(A1)=1 must(A1)=1"},
    StatusCase{"size that is no number adds 0", {{"A1", "wl", "G1", "A1.zip", "big", nullptr}}, {},
               "MIN 0/0 | dict 0/0 | A1 0/0 | B1 0/0 | other 0 | fetch [A1] | "
               "any=1 need(A1)=0 only(MIN)=1 only(A1)=1 must(A1)=0"},
    StatusCase{"pack of no word list", {a1, {"XP", "audx", "G9", "XP.zip", "4 MB", nullptr}},
               {{"A1.wl", "2024-03-06 08:00:00"}},
               "MIN 0/0 | dict 0/0 | A1 0/0 | B1 0/0 | other 4 | fetch [XP] | "
               "any=1 need(A1)=0 only(MIN)=1 only(A1)=1 must(A1)=0"},
    StatusCase{"pack of another word list", {{"TRAVEL", "wl", "G7", "T.zip", "1 MB", nullptr},
                                             {"TRAVEL_audio", "", "G7", "TA.zip", "6 MB", nullptr}},
               {{"TRAVEL.wl", "2024-03-06 08:00:00"}},
               "MIN 0/0 | dict 0/0 | A1 0/0 | B1 0/0 | other 6 | fetch [TRAVEL_audio] | "
               "any=1 need(A1)=0 only(MIN)=1 only(A1)=1 must(A1)=0"},
    StatusCase{"empty catalogue", {}, {},
               "MIN 1/0 | dict 0/0 | A1 0/0 | B1 0/0 | other 0 | fetch [] | "
               "any=1 need(A1)=0 only(MIN)=0 only(A1)=1 must(A1)=1"}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(StatusFixture, TheLaterWordListOfAGroupTakesItsPacks)
{
    const auto site = siteWith({{"A1", "wl", "G1", "A1.zip", "1 MB", nullptr},
                                {"A1_pics", "imgx", "G1", "P.zip", "2 MB", nullptr},
                                {"A2", "wl", "G1", "A2.zip", "1 MB", nullptr}});
    const MyDownloadStatus status(site);
    EXPECT_EQ(status.needToDownloadSize(u"A2"_s), 2);
    EXPECT_EQ(status.needToDownloadSize(u"A1"_s), 0);
    EXPECT_EQ(status.getAssociatedModuleCode(site->downloadedModuleV.get(1)), u"A2"_s);
}

struct DaylightCase {
    const char *name;
    const char *fileModified, *moduleDate;
    bool outOfDate;
};

class DaylightSavingTest : public StatusFixture, public ::testing::WithParamInterface<DaylightCase> {};

TEST_P(DaylightSavingTest, CalendarDaysDecideAcrossTheChange)
{
    const DaylightCase &c = GetParam();
    const ScopedTimeZone zone("Europe/Budapest");
    place({"A1.wl", c.fileModified});
    const MyDownloadStatus status(siteWith({{"A1", "wl", "G1", "A1.zip", "10 MB", c.moduleDate}}));
    EXPECT_EQ(status.isNeedToRefresh(u"MIN"_s), c.outOfDate);
    EXPECT_EQ(status.needToDownloadSize(u"MIN"_s), c.outOfDate ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(Budapest, DaylightSavingTest, ::testing::Values(
    DaylightCase{"spring day before", "2024-03-30 23:30:00", "2024-03-31 10:00:00", true},
    DaylightCase{"spring same day before the change", "2024-03-31 01:30:00", "2024-03-31 10:00:00", false},
    DaylightCase{"autumn day before", "2024-10-26 23:59:00", "2024-10-27 12:00:00", true},
    DaylightCase{"autumn same day before the change", "2024-10-27 01:30:00", "2024-10-27 12:00:00", false}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
