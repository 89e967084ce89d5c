// The program itself, started offscreen in an empty home and pointed at a stand-in server run by
// this test: at start-up it stores the recommended lists and the news, and pops up the message
// that is due, which it marks read. The server answers on this test's event loop, so the test
// waits by running that loop, never by blocking on the program.

#include "lexora-server/StandInServer.h"
#include "prgutil/MyHomePageUtil.h"

#include "support/RawSqlite.h"
#include "support/SpinUntil.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Starting a whole program takes long on a machine busy with a parallel test run.
constexpr int programPatienceMs = 90'000;

void writePart(const QString &path, const QString &body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((u"<source>\n"_s + body + u"</source>\n"_s).toUtf8());
}

TEST(ProgramStart, AnEmptyHomeStoresTheRecommendationsAndTheNewsAndPopsUpTheDueMessage)
{
    QTemporaryDir serverDir, home;
    const QString yesterday = QDate::currentDate().addDays(-1).toString(u"yyyy-MM-dd"_s) + u" 08:00:00"_s;
    writePart(serverDir.filePath(u"recomms/a.xml"_s),
              u"<recomm group_name=\"Travel\"><item name=\"Airport\" task_count=\"12\" lang1=\"en\" lang2=\"hu\"/>"
              "<item name=\"Hotel\"/></recomm>\n"_s);
    writePart(serverDir.filePath(u"news/a.xml"_s),
              u"<blog><code>due</code><title>Summer words</title><popup_from_datetime>%1</popup_from_datetime></blog>\n"
              "<blog><code>other</code><title>Older news</title></blog>\n"_s.arg(yesterday));
    StandInServer server({.dataDir = serverDir.path(), .maxRequests = 200, .lifetimeMs = programPatienceMs + 30'000});

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *windowsVariable : {"HOMEDRIVE", "HOMEPATH", "USERPROFILE", "XDG_DOWNLOAD_DIR"})
        environment.remove(QString::fromLatin1(windowsVariable));
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(QString::fromLatin1(MyHomePageUtil::runServerVariable), server.siteUrl());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(LEXORA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(programPatienceMs));

    // The test reads a copy of the program's database: a connection of its own would lock the file
    // while the program makes it, and the program, which has no reason to wait for another
    // process, would end its start-up with "database is locked" before any check ran.
    const QString database = home.filePath(u"Verbalo/CONFIG/MySysData.db"_s);
    const QString snapshot = serverDir.filePath(u"snapshot.db"_s);
    QString seen;
    QElapsedTimer sinceLastLook;
    sinceLastLook.start();
    const auto stored = [&] {
        if (seen == u"2 2 yes"_s)
            return true;
        if (sinceLastLook.elapsed() < 250)
            return false;
        sinceLastLook.restart();
        QFile::remove(snapshot);
        if (!QFile::copy(database, snapshot))
            return false;
        try {
            RawSqlite db(snapshot);
            seen = db.scalar(u"SELECT (SELECT COUNT(*) FROM recomm) || ' ' || (SELECT COUNT(*) FROM blog) || ' ' || "
                             "(SELECT is_read FROM blog WHERE code = 'due')"_s);
        } catch (const std::runtime_error &) {
            // Copied while the program was making its database, or in the middle of a write.
            return false;
        }
        return seen == u"2 2 yes"_s;
    };
    // The server runs on this loop: it answers while the test waits.
    const bool done = spinUntil([&] { return stored() || program.state() == QProcess::NotRunning; }, programPatienceMs);
    program.kill();
    program.waitForFinished(10'000);

    EXPECT_TRUE(done && stored()) << "recommendations, messages, the due one read: " << seen.toStdString();

    QStringList paths;
    for (const auto &request : server.recorded())
        paths << request.path;
    EXPECT_TRUE(paths.contains(u"/download/module/recomms.xml"_s)) << paths.join(u' ').toStdString();
    EXPECT_TRUE(paths.contains(u"/download/module/blogs.xml"_s)) << paths.join(u' ').toStdString();
}

} // namespace
