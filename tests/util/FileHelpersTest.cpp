#include "support/TestName.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyUtilFile.h"
#include "util/RandomAccessFile_.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char *name;
    const char16_t *input;
    QString (*split)(const QString &);
    const char16_t *expected;
};

class PathSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PathSplitTest, SplitsAsTheTwoSeparatorRuleSays)
{
    const auto &c = GetParam();
    EXPECT_EQ(c.split(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PathSplitTest,
    ::testing::Values(
        SplitCase{"name after back-slash", u"C:\\a\\b.txt", &MyUtilFile::getFileNameFromPath, u"b.txt"},
        SplitCase{"name after slash", u"a/b.txt", &MyUtilFile::getFileNameFromPath, u"b.txt"},
        SplitCase{"name without separator", u"b.txt", &MyUtilFile::getFileNameFromPath, u"b.txt"},
        SplitCase{"back-slash wins over a later slash", u"x\\y/z.txt", &MyUtilFile::getFileNameFromPath, u"y/z.txt"},
        SplitCase{"folder before back-slash", u"C:\\a\\b.txt", &MyUtilFile::getDirectoryNameFromFileName, u"C:\\a"},
        SplitCase{"folder before slash", u"/home/u/Downloads", &MyUtilFile::getDirectoryNameFromFileName, u"/home/u"},
        SplitCase{"no folder", u"b.txt", &MyUtilFile::getDirectoryNameFromFileName, u""},
        SplitCase{"extension keeps case", u"photo.JPG", &MyUtilFile::getExtension, u"JPG"},
        SplitCase{"last extension only", u"archive.tar.gz", &MyUtilFile::getExtension, u"gz"},
        SplitCase{"no extension", u"README", &MyUtilFile::getExtension, u""},
        SplitCase{"dot in a folder counts", u"a.d/README", &MyUtilFile::getExtension, u"d/README"},
        SplitCase{"without extension keeps the folder", u"C:\\x\\pic.png", &MyUtilFile::getFileNameWithoutExtension,
                  u"C:\\x\\pic"},
        SplitCase{"without extension of a bare name", u"README", &MyUtilFile::getFileNameWithoutExtension,
                  u"README"}),
    [](const auto &info) { return testName(info.param.name); });

class FileHelpers : public ::testing::Test {
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FileHelpers, SaveStringAppendsAndSaveToFileReplaces)
{
    const QString file = path("log.txt");
    MyUtilFile::saveStringToFile(QStringLiteral("erste "), file);
    MyUtilFile::saveStringToFile(QStringLiteral("zweite ő"), file);
    EXPECT_EQ(MyUtilFile::getFileInString(file), QStringLiteral("erste zweite ő"));
    MyUtilFile::saveToFile("new", file);
    EXPECT_EQ(MyUtilFile::getFileInByte(file), QByteArray("new"));
    MyUtilFile::copyFile(file, path("copy.txt"));
    EXPECT_EQ(MyUtilFile::getFileInByte(path("copy.txt")), QByteArray("new"));
}

TEST_F(FileHelpers, ReadingFailsForAMissingFileAndForBytesThatAreNotUtf8)
{
    EXPECT_THROW(MyUtilFile::getFileInByte(path("missing")), MyFileSystemError);
    MyUtilFile::saveToFile(QByteArray("ok \xC3\x28"), path("bad.txt"));
    EXPECT_THROW(MyUtilFile::getFileInString(path("bad.txt")), MyFormatError);
}

TEST_F(FileHelpers, FileObjectOperations)
{
    const QString folder = path("a/b/c");
    EXPECT_FALSE(File_::existsCompat(folder));
    EXPECT_EQ(File_::lastModifiedCompat(folder), 0);
    EXPECT_TRUE(File_::deleteCompat(folder)) << "nothing there is no error";
    EXPECT_TRUE(File_::mkdirs(folder));
    EXPECT_TRUE(File_::mkdirs(folder)) << "an existing folder is no error";
    EXPECT_TRUE(File_::existsCompat(folder));
    EXPECT_TRUE(File_::isDirectory(folder));
    EXPECT_GT(File_::lastModifiedCompat(folder), 0);

    const QString file = folder + QStringLiteral("/f.txt");
    MyUtilFile::saveToFile("x", file);
    EXPECT_TRUE(File_::existsCompat(file));
    EXPECT_FALSE(File_::isDirectory(file));
    EXPECT_EQ(File_::list(folder), QStringList{QStringLiteral("f.txt")});
    EXPECT_THROW(File_::deleteCompat(folder), MyFileSystemError) << "a folder must be empty";

    const QString moved = path("moved.txt");
    MyUtilFile::saveToFile("old", moved);
    EXPECT_TRUE(File_::renameTo(file, moved)) << "replaces the target";
    EXPECT_EQ(MyUtilFile::getFileInByte(moved), QByteArray("x"));
    EXPECT_TRUE(File_::deleteCompat(folder));
    EXPECT_FALSE(File_::existsCompat(folder));
    EXPECT_THROW(File_::list(folder), MyFileSystemError);
}

TEST_F(FileHelpers, BrokenLinkStillExists)
{
    const QString link = path("link");
    ASSERT_TRUE(QFile::link(path("nowhere"), link));
    EXPECT_TRUE(File_::existsCompat(link));
    EXPECT_TRUE(File_::deleteCompat(link));
    EXPECT_FALSE(File_::existsCompat(link));
}

TEST_F(FileHelpers, RandomAccessReadsPieceByPieceAndShortAtTheEnd)
{
    const QString file = path("data.bin");
    EXPECT_THROW(RandomAccessFile_::open(file, QStringLiteral("r")), MyFileSystemError);
    {
        auto rw = RandomAccessFile_::open(file, QStringLiteral("rw"));
        rw->write("0123456789", 10);
    }
    {
        auto rw = RandomAccessFile_::open(file, QStringLiteral("rw"));
        EXPECT_EQ(rw->length(), 10) << "an existing file keeps its content";
        rw->setPosition(8);
        rw->write("AB", 2);
    }
    auto r = RandomAccessFile_::open(file, QStringLiteral("r"));
    char buffer[8] = {};
    EXPECT_EQ(r->readCompat(buffer, 6), 6);
    EXPECT_EQ(QByteArray(buffer, 6), QByteArray("012345"));
    EXPECT_EQ(r->readCompat(buffer, 8), 4);
    EXPECT_EQ(QByteArray(buffer, 4), QByteArray("67AB"));
    EXPECT_EQ(r->readCompat(buffer, 8), 0);
    EXPECT_THROW(r->write("x", 1), MyFileSystemError);
}
