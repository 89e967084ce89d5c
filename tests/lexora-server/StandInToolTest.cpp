// lexora-server run as a person runs it: its first line, one line per request, and nothing of a
// request's values in its output.

#include "util/MyUtil.h"

#include "support/AwaitTask.h"
#include "support/SpinUntil.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class StandInTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        tool = QCoreApplication::applicationDirPath() + u"/../tools/lexora-server"_s;
        if (!QFileInfo(tool).isExecutable())
            GTEST_SKIP() << "lexora-server is not built";
    }
    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10'000);
        }
    }
    // The address of the first line, once it came.
    QString start(const QStringList &args)
    {
        process.start(tool, args);
        spinUntil([&] {
            out += QString::fromUtf8(process.readAllStandardOutput());
            return out.contains(u'\n') || process.state() == QProcess::NotRunning;
        });
        static const QRegularExpression first(u"^listening on (http://127\\.0\\.0\\.1:\\d+)\n"_s);
        const auto match = first.match(out);
        return match.hasMatch() ? match.captured(1) : QString();
    }
    QStringList lines()
    {
        out += QString::fromUtf8(process.readAllStandardOutput());
        return out.split(u'\n', Qt::SkipEmptyParts);
    }

    QString tool, out;
    QProcess process;
    QTemporaryDir dir;
};

TEST_F(StandInTool, AnswersAnEmailCheckAndPrintsOneLinePerRequestWithoutItsValues)
{
    const QString address = start({u"--data"_s, dir.filePath(u"data"_s)});
    ASSERT_FALSE(address.isEmpty()) << out.toStdString();

    const auto reply = awaitTask(MyUtil::getHttpUrlData(
        address + u"/index.php?option=com_qtrcontent&code=prgreg&operation=REG_CHECK_EMAIL&email=anna%40example.org&pwbc=HASHVALUE"_s));
    ASSERT_TRUE(reply.done && reply.value);
    EXPECT_EQ(*reply.value, u"<email email=\"anna@example.org\" password=\"\"/>\n"_s) << "no such account yet";
    ASSERT_TRUE(spinUntil([&] { return lines().size() >= 2; })) << out.toStdString();
    EXPECT_EQ(lines().at(1), u"GET /index.php code=prgreg operation=REG_CHECK_EMAIL"_s);
    for (const char *value : {"com_qtrcontent", "anna", "example.org", "HASHVALUE"})
        EXPECT_FALSE(out.contains(QString::fromLatin1(value))) << value;
}

TEST_F(StandInTool, ListensOnTheGivenPortAndRefusesABadArgument)
{
    QProcess bad;
    bad.start(tool, {u"--port"_s, u"70000"_s, u"--data"_s, dir.path()});
    ASSERT_TRUE(bad.waitForFinished(30'000));
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_TRUE(bad.readAllStandardError().contains("not a port"));

    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    EXPECT_EQ(start({u"--data"_s, dir.path(), u"--port"_s, QString::number(port)}),
              u"http://127.0.0.1:%1"_s.arg(port));
}

} // namespace
