// The download road as a learner goes it, against the stand-in: the catalogue refresh page, the
// chooser, the download page, and the files installed in the databases folder.

#include "DownloadFixture.h"

#include "db/MyWordLearningDbFile.h"
#include "util/MyDataStore.h"
#include "download/MyDownloadStatus.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "lexora-server/LoopbackHttpServer.h"

#include "support/StoredCatalogue.h"
#include "support/TableFileFixture.h"

#include <QCoreApplication>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

// Runs a look at every event the application delivers while it lives.
class EventWatch : public QObject {
public:
    explicit EventWatch(std::function<void()> look) : m_look(std::move(look)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        m_look();
        return false;
    }

private:
    std::function<void()> m_look;
};

class ModuleDownloadRoad : public DownloadFixture {
protected:
    // The A1 and B2 word lists, A1's audio pack and B2's audio and picture packs; B2's word list
    // by an absolute address on the stand-in.
    void courseCatalogue()
    {
        archive(u"A1.zip"_s, u"A1.wl"_s, {u"A1-1"_s, u"A1-2"_s});
        archive(u"B2.zip"_s, u"B2.wl"_s);
        archive(u"A1_AUDIO.zip"_s, u"A1_AUDIO.audx"_s);
        archive(u"B2_AUDIO.zip"_s, u"B2_AUDIO.audx"_s);
        archive(u"B2_IMG.zip"_s, u"B2_IMG.imgx"_s);
        catalogue({record(u"A1"_s, u"wl"_s, u"modules/A1.zip"_s, 3, u"A1"_s),
                   record(u"B2"_s, u"wl"_s, server().siteUrl() + u"/modules/B2.zip"_s, 4, u"B2"_s),
                   record(u"A1_AUDIO"_s, u"audx"_s, u"modules/A1_AUDIO.zip"_s, 20, u"A1"_s),
                   record(u"B2_AUDIO"_s, u"audx"_s, u"modules/B2_AUDIO.zip"_s, 30, u"B2"_s),
                   record(u"B2_IMG"_s, u"imgx"_s, u"modules/B2_IMG.zip"_s, 10, u"B2"_s)});
    }
    void check(const QString &moduleCode)
    {
        AppUIUtil::runWithDownloadCheck([this] { ++done; }, [this] { ++cancelled; }, moduleCode, true);
    }
    // The shown rows of the chooser: label, "+" ticked or "-" not, "*" when it cannot be changed.
    QStringList chooserRows()
    {
        QStringList rows;
        const auto chooser = top<MyDownloadModuleChooserDialog>();
        for (const CheckBox &box : chooser->rows)
            for (QAbstractButton *b : main->window().findChildren<QAbstractButton *>())
                if (b->isVisible() && box.text && b->text() == *box.text)
                    rows << (box.isChecked() ? u"+"_s : u"-"_s) + (b->isEnabled() ? QString() : u"*"_s) + b->text();
        return rows;
    }
};

TEST_F(ModuleDownloadRoad, AFirstCourseStartRefreshesChoosesDownloadsAndRunsTheActionOnce)
{
    courseCatalogue();
    QStringList counterAtRequest;
    server().setRequestListener([&](const QString &line) {
        if (line.contains(u"/modules/"_s))
            if (const auto page = top<MyDownloadFileRefreshDialog>())
                counterAtRequest << *page->downloadProgressBarTextView.text;
    });
    check(u"A1"_s);
    ASSERT_TRUE(waitFor([&] { return top<MyDownloadXMLRefreshDialog>() != nullptr; })) << "the forced refresh page";
    ASSERT_TRUE(waitFor([&] { return top<MyDownloadModuleChooserDialog>() != nullptr; }));
    EXPECT_EQ(chooserRows(), (QStringList{u"+*Word_lists (7 MB)"_s, u"+*A1: Audio (20 MB)"_s, u"-B2: Audio (40 MB)"_s}));
    EXPECT_EQ(*top<MyDownloadModuleChooserDialog>()->totalTextView.text, u"Download_size: 27 MB"_s);
    EXPECT_EQ(button(tr(u"Cancel"_s)) != nullptr, true) << "A1 cannot be used without its files";

    tap(button(tr(u"Download"_s)));
    ASSERT_TRUE(waitFor([&] { return done + cancelled > 0; }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(counterAtRequest, (QStringList{u"1/3"_s, u"2/3"_s, u"3/3"_s}));
    EXPECT_EQ(archiveRequests(), (QStringList{u"A1.zip"_s, u"B2.zip"_s, u"A1_AUDIO.zip"_s}));
    EXPECT_EQ(countedNames(), (QStringList{u"A1.zip"_s, server().siteUrl() + u"/modules/B2.zip"_s, u"A1_AUDIO.zip"_s}));
    for (const QString &name : {u"A1.wl"_s, u"B2.wl"_s, u"A1_AUDIO.audx"_s})
        EXPECT_TRUE(QFile::exists(databaseFile(name))) << name.toStdString();
    EXPECT_FALSE(QFile::exists(MyDbUtil::getDataDirModePath() + u"/downloadtemp.temp"_s));
    const auto a1 = MyDbUtil::getWordDb(u"A1"_s);
    ASSERT_TRUE(a1) << "the registry was rescanned";
    EXPECT_EQ(a1->englishWordTable()->getRowCount(), 2);
    scheduler.advance(2000);
    EXPECT_EQ(done, 1) << "the action runs once";
}

TEST_F(ModuleDownloadRoad, UntickingTheDictionariesStoresNoAndFetchesNoDictionary)
{
    archive(u"A1.zip"_s, u"A1.wl"_s);
    archive(u"D1.zip"_s, u"D1.wdic"_s);
    catalogue({record(u"A1"_s, u"wl"_s, u"modules/A1.zip"_s, 3, u"A1"_s),
               record(u"D1"_s, u"wdic"_s, u"modules/D1.zip"_s, 5, QString())});
    check(u"A1"_s);
    ASSERT_TRUE(waitFor([&] { return top<MyDownloadModuleChooserDialog>() != nullptr; }));
    const auto chooser = top<MyDownloadModuleChooserDialog>();
    const auto status = chooser->status;
    tap(button(u"External_dictionary (5 MB)"_s));
    EXPECT_EQ(*chooser->totalTextView.text, u"Download_size: 3 MB"_s);
    tap(button(tr(u"Download"_s)));
    ASSERT_TRUE(waitFor([&] { return done + cancelled > 0; }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(status->canDownloadMap.at(QString()), false);
    EXPECT_EQ(archiveRequests(), QStringList{u"A1.zip"_s});
    EXPECT_FALSE(QFile::exists(databaseFile(u"D1.wdic"_s)));
}

TEST_F(ModuleDownloadRoad, FirstStartWithoutANetworkShowsTheRefreshErrorAndRunsTheCancelActionOnce)
{
    AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting),
                                           u"http://127.0.0.1:"_s + QString::number(LoopbackHttpServer::closedPort()));
    check(u"B1"_s);
    ASSERT_TRUE(waitFor([&] { return !AlertDriver::openAlerts().isEmpty(); }));
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), tr(u"Refresh"_s));
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).startsWith(tr(u"An_error_has_occurred_while_downloading_this_file_"_s)));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(pageCount(), 1u);
}

TEST_F(ModuleDownloadRoad, WithoutANetworkThePlainRefreshGoesOnWithTheStoredCatalogue)
{
    AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting),
                                           u"http://127.0.0.1:"_s + QString::number(LoopbackHttpServer::closedPort()));
    QDir().mkpath(MyDbUtil::getDatabasePath());
    writeTableFile(databaseFile(u"A1.wl"_s), moduleDescription(u"A1"_s, {u"A1-1"_s}));
    MyDbUtil::openDatabases();
    storeCatalogueOfTheInstalledFiles();
    // Without a network the page goes on as soon as its fetch fails, which can be within one wait's
    // turn of the event loop: it is looked for at every event.
    bool refreshShown = false;
    const EventWatch watch([&] { refreshShown = refreshShown || top<MyDownloadXMLRefreshDialog>() != nullptr; });
    check(u"A1"_s);
    ASSERT_TRUE(waitFor([&] { return done + cancelled > 0; }));
    EXPECT_TRUE(refreshShown) << "the catalogue is old";
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << "the plain refresh shows no connection error";
}

TEST_F(ModuleDownloadRoad, TheRefreshPageIgnoresTheBackCommandAndTheDownloadPageCancelsOnIt)
{
    courseCatalogue();
    server().injectFault({QString::fromLatin1("/download/module/hu_files.xml")}, LoopbackHttpServer::Reply::silent(), 1);
    check(u"A1"_s);
    ASSERT_TRUE(waitFor([&] { return top<MyDownloadXMLRefreshDialog>() != nullptr; }));
    UserInput::key(&main->window(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(top<MyDownloadXMLRefreshDialog>()) << "back does nothing while the catalogue is refreshed";
    // The silent start list times out and is asked again.
    ASSERT_TRUE(waitFor([&] { return top<MyDownloadModuleChooserDialog>() != nullptr; }));
    server().injectFault({u"/modules/A1.zip"_s}, LoopbackHttpServer::Reply::silent(), 1);
    tap(button(tr(u"Download"_s)));
    ASSERT_TRUE(waitFor([&] { return top<MyDownloadFileRefreshDialog>() != nullptr; }));
    UserInput::key(&main->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return cancelled > 0; }));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(pageCount(), 1u);
}

} // namespace
