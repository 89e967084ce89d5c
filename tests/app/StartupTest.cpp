#include "MyAppMainPanel.h"
#include "SplashApp.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/ProgramState.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"
#include "support/FixedEnvironment.h"
#include "support/PaintRecorder.h"
#include "support/PlatformRecorders.h"
#include "support/QtPrinters.h"
#include "support/RecordingWindowManager.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class StartupTest : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        m_scheduler = &installVirtualScheduler();
        m_window = &installRecordingWindowManager();
        m_saved = AppUIUtil::startChecks();
        AppUIUtil::StartChecks &checks = AppUIUtil::startChecks();
        checks.newsCheck = [this] { m_ran.append(u"news"_qs); };
        checks.recommendationCheck = [this] {
            m_ran.append(u"recommendation"_qs);
            throw MyException(u"cannot start"_qs);
        };
        checks.updateCheck = [this] { m_ran.append(u"update"_qs); };
        checks.syncCheck = [this] { m_ran.append(u"sync"_qs); };
    }
    void TearDown() override
    {
        closeMainApp();
        AppUIUtil::startChecks() = m_saved;
        ProgramState::setProgramStarted(false);
        MyHomePageUtil::setRunServerAddress(QString());
        SysDataDbFixture::TearDown();
    }
    // Starts the program and waits until the splash gave way to the main window or failed.
    void start()
    {
        startSplashApp();
        spinUntil([] { return myAppMainPanel || currentSplashApp()->errorMessage(); });
        m_scheduler->runDue();
        // The recording window manager only notes the size; the window takes it here, so its
        // alerts fit in it as they do for a user.
        if (myAppMainPanel)
            myAppMainPanel->window().resize(800, 600);
    }
    // A first start that reaches the main window, then the program ends.
    void startAndEnd()
    {
        start();
        ASSERT_NE(myAppMainPanel, nullptr);
        closeMainApp();
        ProgramState::setProgramStarted(false);
    }
    // The settings step of the start once more, on the database as the test left it.
    void initialiseAgain()
    {
        AppUtil::closeSysDataDb();
        m_scheduler->advance(2000);
        AppUIUtil::initAppMain([] {});
        m_scheduler->advance(500);
    }
    static QStringList routeNames()
    {
        QStringList names;
        for (const MyPageRoute *route : myAppMainPanel->navigator().pageRoutes())
            names.append(route->name());
        return names;
    }

    VirtualScheduler *m_scheduler = nullptr;
    RecordingWindowManager *m_window = nullptr;
    AppUIUtil::StartChecks m_saved;
    QStringList m_ran;
};

TEST_F(StartupTest, AFirstStartGoesFromTheSplashToTheModulePage)
{
    EXPECT_EQ(MyUtil::fordit2(u"Yes"_qs), u"Yes");
    start();
    ASSERT_NE(myAppMainPanel, nullptr);
    EXPECT_EQ(currentSplashApp(), nullptr);
    EXPECT_EQ(routeNames(), QStringList{u"/module"_qs});
    EXPECT_EQ(MyUtil::fordit2(u"Yes"_qs), u"Igen");
    for (const QString &folder : {MyDbUtil::getConfigPath(), MyDbUtil::getImagePath(), MyDbUtil::getImageCachePath()})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_TRUE(storedProperty(u"RANDOM"_qs)) << "the machine's identity is made at the first start";
    EXPECT_EQ(storedProperty(u"LANGUAGE"_qs), u"hu"_qs);
    EXPECT_EQ(storedProperty(u"INSTALL_VERSION"_qs), u"10.0.0"_qs);
    EXPECT_EQ(storedProperty(u"TOOLBARBUTTONSVISIBILITY"_qs), u"MY"_qs);
    EXPECT_EQ(MyUtil::getErrorLogName(), MyDbUtil::getDataDirModePath() + u"/errorlog.txt"_qs);
    EXPECT_EQ(m_window->calls, (QStringList{u"ready 800x600 centred"_qs, u"show"_qs, u"focus"_qs}));
    EXPECT_EQ(m_window->listeners.size(), 1u);
}

TEST_F(StartupTest, TheServerNamedInTheEnvironmentServesThisRunAndIsNotStored)
{
    environment().setVariable(QString::fromLatin1(MyHomePageUtil::runServerVariable), u"http://127.0.0.1:4711"_qs);
    start();
    ASSERT_NE(myAppMainPanel, nullptr);
    EXPECT_EQ(MyHomePageUtil::getMyHomePage(), u"http://127.0.0.1:4711");
    EXPECT_EQ(MyHomePageUtil::getSyncServerAddress(), u"http://127.0.0.1:4711/");
    EXPECT_EQ(storedProperty(QString::fromLatin1(MyHomePageUtil::siteAddressSetting)), std::nullopt);
    EXPECT_EQ(storedProperty(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting)), std::nullopt);
}

TEST_F(StartupTest, TheSplashIsPaintedBeforeTheDatabaseIsOpened)
{
    startSplashApp();
    QWidget &splash = currentSplashApp()->window();
    QList<bool> databaseAtPaint;
    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the first splash for a person to look at.
    const QString pictures = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR");
    PaintRecorder recorder(splash, [this, &databaseAtPaint, &splash, pictures] {
        databaseAtPaint.append(QFile::exists(sysDataDbPath()));
        if (!pictures.isEmpty() && databaseAtPaint.size() == 1)
            QMetaObject::invokeMethod(
                &splash, [&splash, pictures] { splash.grab().save(QDir(pictures).filePath(u"splash.png"_qs)); },
                Qt::QueuedConnection);
    });
    ASSERT_TRUE(spinUntil([] { return myAppMainPanel || currentSplashApp()->errorMessage(); }));
    ASSERT_FALSE(databaseAtPaint.isEmpty()) << "the splash was never painted";
    EXPECT_FALSE(databaseAtPaint.front()) << "the database was open before the splash showed";
    EXPECT_TRUE(QFile::exists(sysDataDbPath()));
    EXPECT_NE(myAppMainPanel, nullptr);
}

TEST_F(StartupTest, TheSplashShowsATurningCircleInItsMiddle)
{
    // Not started: the splash stays as it first shows.
    SplashApp splash([] {});
    splash.window().resize(800, 600);
    splash.window().show();
    auto *circle = splash.window().findChild<QWidget *>(u"SplashProgress"_qs);
    ASSERT_NE(circle, nullptr);
    ASSERT_TRUE(spinUntil([circle] { return circle->isVisible(); }));
    EXPECT_EQ(circle->geometry().center(), splash.window().rect().center());
    const QImage first = circle->grab().toImage();
    EXPECT_NE(first.pixel(first.width() / 2, 4), first.pixel(first.width() / 2, first.height() / 2))
        << "the circle is drawn";
    QElapsedTimer waited;
    waited.start();
    QImage later = first;
    while (later == first && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        later = circle->grab().toImage();
    }
    EXPECT_NE(later, first) << "the circle does not turn";
}

TEST_F(StartupTest, TheStartTasksRunOneSecondAfterTheMainWindowStands)
{
    start();
    ASSERT_NE(myAppMainPanel, nullptr);
    m_scheduler->advance(999);
    EXPECT_TRUE(m_ran.isEmpty());
    m_scheduler->advance(1);
    // The failing recommendation check does not stop the update check.
    EXPECT_EQ(m_ran, (QStringList{u"news"_qs, u"recommendation"_qs, u"update"_qs, u"sync"_qs}));
    m_scheduler->advance(10'000);
    EXPECT_EQ(m_ran.count(u"sync"_qs), 1);
}

TEST_F(StartupTest, TheStartTasksSkipWhenTheMainWindowIsGone)
{
    start();
    ASSERT_NE(myAppMainPanel, nullptr);
    closeMainApp();
    m_scheduler->advance(1000);
    EXPECT_TRUE(m_ran.isEmpty());
}

TEST_F(StartupTest, AFolderThatCannotBeMadeLeavesTheErrorOnTheSplash)
{
    QDir().mkpath(QFileInfo(MyDbUtil::getDataDirModePath()).path());
    QFile blocker(MyDbUtil::getDataDirModePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    start();
    EXPECT_EQ(myAppMainPanel, nullptr);
    SplashApp *splash = currentSplashApp();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->errorMessage());
    const auto *error = splash->window().findChild<QLabel *>(u"SplashError"_qs);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text(), u"ERROR: "_qs + *splash->errorMessage());
    m_scheduler->advance(2000);
    EXPECT_TRUE(m_ran.isEmpty());
}

TEST_F(StartupTest, AFailingGuardedStepGivesOneBoxAndTheStartGoesOn)
{
    // An own list without a code goes at every start; a trigger that refuses it fails that step.
    ASSERT_NO_FATAL_FAILURE(startAndEnd());
    AppUtil::getSysDataDb().execSQL(u"INSERT INTO learncategory (module_code, category_code, name) "
                                    u"VALUES ('CUSTOM', '', 'L')"_qs);
    AppUtil::getSysDataDb().execSQL(u"CREATE TRIGGER refuse BEFORE DELETE ON learncategory "
                                    u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    initialiseAgain();
    EXPECT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(storedProperty(u"TOOLBARBUTTONSVISIBILITY"_qs), u"MY"_qs);
    EXPECT_TRUE(ProgramState::programStarted());
}

TEST_F(StartupTest, EveryStartDropsTheOwnListsWithoutACodeOnly)
{
    ASSERT_NO_FATAL_FAILURE(startAndEnd());
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.execSQL(u"INSERT INTO learncategory (module_code, category_code, name) VALUES "
               u"('CUSTOM', NULL, 'a'), ('CUSTOM', '', 'b'), ('CUSTOM', ' ', 'c'), ('CUSTOM', 'L1', 'd'), "
               u"('M1', '', 'e'), ('M1', NULL, 'f')"_qs);
    initialiseAgain();
    const auto left = AppUtil::getSysDataDb().query(u"SELECT group_concat(name, '') FROM "
                                                    u"(SELECT name FROM learncategory ORDER BY name)"_qs);
    EXPECT_EQ(left->getStringValueAt2(0, 0), u"cdef"_qs);
}

// Choosing the interface language stores it, forgets the held code and what was fetched in the
// old language, then offers to end the program; the question is already in the new language.
TEST_F(StartupTest, ChoosingTheLanguageStoresItAndOffersToExit)
{
    RecordingProcessExit &exit = installRecordingProcessExit();
    start();
    ASSERT_NE(myAppMainPanel, nullptr);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setDbParameter(u"RECOMM_REFRESH_PRGVERSION"_qs, u"10.0.0"_qs);
    db.setDownload(0, u"www.lexora.example"_qs, u"start"_qs, std::nullopt);
    db.execSQL(u"UPDATE download SET refresh_prgversion='10.0.0'"_qs);

    for (const bool exitsNow : {false, true}) {
        AppUIUtil::languageChooser();
        m_scheduler->advance(500);
        QDialog *chooser = AlertDriver::top();
        EXPECT_EQ(AlertDriver::title(chooser), exitsNow ? u"Interface language"_qs : u"Kezelőfelület nyelve"_qs);
        EXPECT_EQ(AlertDriver::buttons(chooser).mid(0, 2), (QStringList{u"Magyar (Hungarian)"_qs, u"English"_qs}));
        AlertDriver::press(chooser, u"English"_qs);
        m_scheduler->advance(500);
        EXPECT_EQ(storedProperty(u"LANGUAGE"_qs), u"en"_qs);
        EXPECT_EQ(storedProperty(u"RECOMM_REFRESH_PRGVERSION"_qs), std::nullopt);
        EXPECT_EQ(db.getDownloadRefreshPrgVersion(db.getDownloadId(u"www.lexora.example"_qs)), u"0.0.0"_qs);
        QDialog *question = AlertDriver::top();
        EXPECT_EQ(AlertDriver::message(question),
                  u"Please restart the program for the changes to take effect.\n\nAre you sure that you want to exit?"_qs);
        AlertDriver::press(question, exitsNow ? u"Yes"_qs : u"No"_qs);
        m_scheduler->advance(500);
        EXPECT_EQ(exit.codes, exitsNow ? QList<int>{0} : QList<int>{});
    }
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"en"_qs);
}

struct GeometryCase {
    const char *name;
    std::vector<std::pair<QString, QString>> settings;
    QStringList calls;
};

class WindowGeometryTest : public StartupTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(WindowGeometryTest, RestoresTheStoredWindow)
{
    const auto &c = GetParam();
    for (const auto &[name, value] : c.settings)
        AppUtil::getSysDataDb().setDbParameter(name, value);
    AppUIUtil::restoreWindow();
    EXPECT_EQ(m_window->calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(Stored, WindowGeometryTest,
    ::testing::Values(
        GeometryCase{"nothing stored", {}, {u"ready 800x600 centred"_qs, u"show"_qs, u"focus"_qs}},
        GeometryCase{"width and height only",
                     {{u"WINDOW_WIDTH"_qs, u"1000.0"_qs}, {u"WINDOW_HEIGHT"_qs, u"700.0"_qs}},
                     {u"ready 1000x700"_qs, u"size 1000x700"_qs, u"position 0,0"_qs, u"show"_qs, u"focus"_qs}},
        GeometryCase{"negative edges become zero",
                     {{u"WINDOW_WIDTH"_qs, u"900.5"_qs}, {u"WINDOW_HEIGHT"_qs, u"650.0"_qs},
                      {u"WINDOW_X"_qs, u"-20.0"_qs}, {u"WINDOW_Y"_qs, u"-5.0"_qs}},
                     {u"ready 900.5x650"_qs, u"size 900.5x650"_qs, u"position 0,0"_qs, u"show"_qs, u"focus"_qs}},
        GeometryCase{"position without width",
                     {{u"WINDOW_X"_qs, u"100.0"_qs}, {u"WINDOW_Y"_qs, u"50.0"_qs}},
                     {u"ready 800x600"_qs, u"size 800x600"_qs, u"position 100,50"_qs, u"show"_qs, u"focus"_qs}},
        GeometryCase{"off every screen is centred",
                     {{u"WINDOW_WIDTH"_qs, u"800.0"_qs}, {u"WINDOW_HEIGHT"_qs, u"600.0"_qs},
                      {u"WINDOW_X"_qs, u"3000.0"_qs}, {u"WINDOW_Y"_qs, u"100.0"_qs}},
                     {u"ready 800x600 centred"_qs, u"show"_qs, u"focus"_qs}},
        GeometryCase{"maximised after size and position",
                     {{u"WINDOW_WIDTH"_qs, u"1000.0"_qs}, {u"WINDOW_HEIGHT"_qs, u"700.0"_qs},
                      {u"WINDOW_X"_qs, u"10.0"_qs}, {u"WINDOW_Y"_qs, u"20.0"_qs}, {u"WINDOW_ISMAXIMUM"_qs, u"YES"_qs}},
                     {u"ready 1000x700"_qs, u"size 1000x700"_qs, u"position 10,20"_qs, u"maximize"_qs, u"show"_qs,
                      u"focus"_qs}},
        GeometryCase{"unreadable width gives the default",
                     {{u"WINDOW_WIDTH"_qs, u"wide"_qs}}, {u"ready 800x600 centred"_qs, u"show"_qs, u"focus"_qs}}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(StartupTest, TheListenerStoresNormalBoundsOnly)
{
    AppUIUtil::restoreWindow();
    m_window->userResizesTo(QRectF(30, 40, 1000, 700));
    EXPECT_EQ(storedProperty(u"WINDOW_WIDTH"_qs), u"1000.0"_qs);
    EXPECT_EQ(storedProperty(u"WINDOW_HEIGHT"_qs), u"700.0"_qs);
    EXPECT_EQ(storedProperty(u"WINDOW_X"_qs), u"30.0"_qs);
    m_window->userMovesTo(QPointF(50, 60));
    EXPECT_EQ(storedProperty(u"WINDOW_X"_qs), u"50.0"_qs);
    EXPECT_EQ(storedProperty(u"WINDOW_Y"_qs), u"60.0"_qs);
    EXPECT_EQ(storedProperty(u"WINDOW_WIDTH"_qs), u"1000.0"_qs);
    m_window->userMaximizes(true);
    EXPECT_EQ(storedProperty(u"WINDOW_ISMAXIMUM"_qs), u"YES"_qs);
    m_window->userResizesTo(QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(storedProperty(u"WINDOW_WIDTH"_qs), u"1000.0"_qs);
    m_window->userMaximizes(false);
    EXPECT_EQ(storedProperty(u"WINDOW_ISMAXIMUM"_qs), u"NO"_qs);
}

} // namespace

// A window manager that draws a frame reports the frame's corner as the position and the client
// area as the bounds; what is stored must be what the next start places, or the window creeps.
TEST_F(StartupTest, TheWindowKeepsItsPlaceOverStartsUnderAFrame)
{
    AppUtil::getSysDataDb().setDbParameter(u"WINDOW_WIDTH"_qs, u"1000.0"_qs);
    AppUtil::getSysDataDb().setDbParameter(u"WINDOW_HEIGHT"_qs, u"700.0"_qs);
    AppUtil::getSysDataDb().setDbParameter(u"WINDOW_X"_qs, u"2.0"_qs);
    AppUtil::getSysDataDb().setDbParameter(u"WINDOW_Y"_qs, u"102.0"_qs);
    for (int start = 1; start <= 5; ++start) {
        RecordingWindowManager &window = installRecordingWindowManager();
        window.frameOffset = QPointF(2, 24);
        AppUIUtil::restoreWindow();
        window.desktopShows();
        EXPECT_EQ(storedProperty(u"WINDOW_X"_qs), u"2.0"_qs) << "start " << start;
        EXPECT_EQ(storedProperty(u"WINDOW_Y"_qs), u"102.0"_qs) << "start " << start;
        EXPECT_EQ(storedProperty(u"WINDOW_WIDTH"_qs), u"1000.0"_qs) << "start " << start;
    }
}

// A first start stopped while it created the database leaves an empty file (and journal).
// A database file that is no database: the start offers to keep it aside and begin anew, or to quit.
class DamagedDatabaseStart : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        exit = &installRecordingProcessExit();
        QDir().mkpath(QFileInfo(sysDataDbPath()).path());
        QFile file(sysDataDbPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    QDialog *offer()
    {
        start();
        EXPECT_EQ(myAppMainPanel, nullptr);
        EXPECT_TRUE(spinUntil([] { return !AlertDriver::openAlerts().isEmpty(); }));
        QDialog *box = AlertDriver::top();
        EXPECT_EQ(AlertDriver::title(box), u"Damaged database"_qs);
        EXPECT_TRUE(AlertDriver::message(box).simplified().contains(sysDataDbPath()));
        EXPECT_EQ(AlertDriver::buttons(box), (QStringList{u"Quit"_qs, u"Start with a new database"_qs}));
        // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the box for a person to look at.
        if (const QString pictures = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !pictures.isEmpty())
            box->grab().save(QDir(pictures).filePath(u"damaged-database.png"_qs));
        return box;
    }
    QStringList keptAside() const
    {
        return QDir(QFileInfo(sysDataDbPath()).path())
            .entryList({QFileInfo(sysDataDbPath()).fileName() + u".damaged-*"_qs});
    }
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    const QByteArray damaged = QByteArray(4096, 'x');
    RecordingProcessExit *exit = nullptr;
};

TEST_F(DamagedDatabaseStart, QuitEndsTheProgramAndKeepsTheFile)
{
    AlertDriver::press(offer(), u"Quit"_qs);
    EXPECT_EQ(exit->codes, QList<int>{1});
    EXPECT_EQ(fileBytes(sysDataDbPath()), damaged);
    EXPECT_TRUE(keptAside().isEmpty());
}

TEST_F(DamagedDatabaseStart, ANewDatabaseStartsAndTheDamagedOneIsKeptAsideWithItsDate)
{
    AlertDriver::press(offer(), u"Start with a new database"_qs);
    ASSERT_TRUE(spinUntil([] { return myAppMainPanel != nullptr; }));
    EXPECT_TRUE(exit->codes.isEmpty());
    const QStringList aside = keptAside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QRegularExpression(u"\\.damaged-\\d{4}-\\d\\d-\\d\\d-\\d{6}$"_qs).match(aside.first()).hasMatch())
        << aside.first().toStdString();
    EXPECT_EQ(fileBytes(QFileInfo(sysDataDbPath()).path() + u'/' + aside.first()), damaged);
    EXPECT_EQ(AppUtil::getSysDataDb().getStruVersion(), u"3.9"_qs);
}

TEST_F(StartupTest, AnEmptySystemDatabaseStartsAsAFirstStart)
{
    QDir().mkpath(QFileInfo(sysDataDbPath()).path());
    for (const QString &path : {sysDataDbPath(), sysDataDbPath() + u"-journal"_qs}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    start();
    ASSERT_NE(myAppMainPanel, nullptr);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    for (const MyDbSQLTable &table : db.getTableDefs())
        EXPECT_TRUE(db.isTableExist(table.getTableName())) << table.getTableName().toStdString();
    EXPECT_EQ(storedProperty(u"DICT_TYPE"_qs), u"MySysData"_qs);
    EXPECT_EQ(storedProperty(u"MODULE_NAME"_qs), u"MySysData"_qs);
    EXPECT_EQ(storedProperty(u"STRU_VERSION"_qs), db.getDefStruVersion());
    EXPECT_EQ(storedProperty(u"INSTALL_VERSION"_qs), u"10.0.0"_qs);
    EXPECT_EQ(storedProperty(u"LANGUAGE"_qs), u"hu"_qs);
    EXPECT_EQ(storedProperty(u"TOOLBARBUTTONSVISIBILITY"_qs), u"MY"_qs);
}

TEST_F(StartupTest, ADroppedTableIsMadeAgainAndTheRestIsKept)
{
    ASSERT_NO_FATAL_FAILURE(startAndEnd());
    MySysDataDbSQL &before = AppUtil::getSysDataDb();
    before.setDbParameter(u"WINDOW_WIDTH"_qs, u"1000.0"_qs);
    before.execSQL(u"INSERT INTO learnword (word_code, module_code) VALUES ('W1', 'A1')"_qs);
    before.execSQL(u"DROP TABLE blog"_qs);
    AppUtil::closeSysDataDb();
    start();
    ASSERT_NE(myAppMainPanel, nullptr);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    EXPECT_TRUE(db.isTableExist(u"blog"_qs));
    EXPECT_EQ(db.query(u"SELECT count(*) FROM blog"_qs, {1})->getLongValueAt2(0, 0), 0);
    EXPECT_EQ(db.query(u"SELECT count(*) FROM learnword WHERE word_code='W1'"_qs, {1})->getLongValueAt2(0, 0), 1);
    EXPECT_EQ(storedProperty(u"WINDOW_WIDTH"_qs), u"1000.0"_qs);
}

// Opening a FIFO for reading waits for a writer. Should the start block on it, a writer comes
// after a few seconds, so the test fails on its time instead of hanging.
TEST_F(StartupTest, AFifoNamedLikeAModuleIsSkippedAndLogged)
{
    QDir().mkpath(MyDbUtil::getDatabasePath());
    const QString fifo = MyDbUtil::getDatabasePath() + u"/X.wl"_qs;
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::atomic<bool> started = false;
    std::thread rescue([&] {
        for (int waited = 0; !started; waited += 20) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (waited < 5000)
                continue;
            const int fd = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                close(fd);
        }
    });
    QElapsedTimer clock;
    clock.start();
    start();
    const qint64 elapsed = clock.elapsed();
    started = true;
    rescue.join();
    ASSERT_NE(myAppMainPanel, nullptr);
    EXPECT_LT(elapsed, 2000) << "a start takes well under a second; the margin is for loaded machines";
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    QFile log(MyUtil::getErrorLogName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(u"Not a regular file, skipped: "_qs + fifo));
}

// The data folder holds the account's e-mail and password hash: nothing in it is for other users.
TEST_F(StartupTest, AFirstStartCreatesItsFilesForItsOwnerOnly)
{
    const mode_t saved = umask(022);
    start();
    ASSERT_NE(myAppMainPanel, nullptr);
    MyUtil::errorLog(std::make_exception_ptr(MyException(u"logged"_qs)));
    umask(saved);
    const auto mode = [](const QString &path) {
        struct stat info {};
        return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    for (const QString &folder : {MyDbUtil::getDataDirModePath(), MyDbUtil::getConfigPath(), MyDbUtil::getImagePath(),
                                  MyDbUtil::getImagePathForSync(true), MyDbUtil::getCachePath(),
                                  MyDbUtil::getImageCachePath(), MyDbUtil::getDatabasePath()})
        EXPECT_EQ(mode(folder), 0700) << folder.toStdString();
    for (const QString &file : {sysDataDbPath(), MyUtil::getErrorLogName()})
        EXPECT_EQ(mode(file), 0600) << file.toStdString();
}
