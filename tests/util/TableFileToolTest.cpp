#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tool is built beside the tests; these cases drive it as a user would.
class TableFileToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tool = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/lexora-tablefile");
        if (!QFileInfo(tool).isExecutable())
            GTEST_SKIP() << "lexora-tablefile is not built";
    }
    int run(const QStringList &args)
    {
        QProcess p;
        p.start(tool, args);
        p.waitForFinished(30'000);
        out = QString::fromUtf8(p.readAllStandardOutput());
        err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QString file(const QString &name, const QByteArray &content = {})
    {
        const QString path = dir.filePath(name);
        if (!content.isNull()) {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(content);
        }
        return path;
    }

    QString tool, out, err;
    QTemporaryDir dir;
};

TEST_F(TableFileToolTest, WritesAFileAndDumpsItThroughTheReader)
{
    const QString description = file(QStringLiteral("m.txt"), R"(table
property DATASTORE_TYPE "ENGLISHWORD"
integer-code short
columns WORD_CODE US_WORD
row "100" "apple"
row "101" ustr:"k\u00f6rte"
order 1 0
)");
    ASSERT_EQ(run({QStringLiteral("write"), description, file(QStringLiteral("m.wl"))}), 0) << err.toStdString();
    ASSERT_EQ(run({QStringLiteral("dump"), file(QStringLiteral("m.wl"))}), 0) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("property DATASTORE_TYPE = \"ENGLISHWORD\""))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("row 1: [\"101\", \"k\u00f6rte\"]"))) << out.toStdString();
}

TEST_F(TableFileToolTest, ADamagedFileExitsWithTheReadersMessage)
{
    EXPECT_EQ(run({QStringLiteral("dump"), file(QStringLiteral("bad.wl"), "SU\x01\x7F")}), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("EOF"))) << err.toStdString();
}

TEST_F(TableFileToolTest, ABadDescriptionNamesItsLine)
{
    const QString description = file(QStringLiteral("bad.txt"), "table\ncolumns A\nrow nonsense:1\n");
    EXPECT_EQ(run({QStringLiteral("write"), description, file(QStringLiteral("x.wl"))}), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("Line 3: unknown field kind nonsense"))) << err.toStdString();
    EXPECT_EQ(run({QStringLiteral("--help")}), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("integer-code"))) << "the description syntax is documented";
}

} // namespace
