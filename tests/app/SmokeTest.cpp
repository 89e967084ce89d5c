#include "db/MySysDataDbSQL.h"
#include "prgutil/MyHomePageUtil.h"

#include "lexora-server/LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Starts the real program offscreen in an empty home and waits until its main window shows the
// module page; the site address points at a closed local port, so nothing leaves the machine.
TEST(SmokeTest, TheProgramStartsIntoTheModulePage)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/lexora");
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "the program is not built beside the tests";
    QTemporaryDir home;
    const quint16 port = LoopbackHttpServer::closedPort();
    ASSERT_NE(port, 0);

    // The program finds the site address in its settings store.
    const QString config = home.filePath(QStringLiteral("Verbalo/CONFIG"));
    ASSERT_TRUE(QDir().mkpath(config));
    {
        MySysDataDbSQL db(config + QStringLiteral("/MySysData.db"), true);
        db.createDb();
        db.setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting),
                          QStringLiteral("http://127.0.0.1:") + QString::number(port));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("HOMEPATH"));
    environment.remove(QStringLiteral("USERPROFILE"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(10'000));
    QByteArray output;
    while (!output.contains("Main window open at /module") && process.waitForReadyRead(20'000))
        output += process.readAll();
    EXPECT_TRUE(output.contains("Main window open at /module")) << output.toStdString();
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("Verbalo/CONFIG"))).isDir());
    process.terminate();
    if (!process.waitForFinished(10'000))
        process.kill();
}

} // namespace
