#include "db/MyWordLearningDbFile.h"
#include "util/MyDataStore.h"
#include "util/MyDataStoreFile.h"
#include "util/MyException.h"

#include "support/TableFileFixture.h"
#include "support/TestName.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A module whose word table holds the code 105 in rows 7, 8 and 9, a search index, a category
// table, and the sound index of an audio pack.
const QString MODULE = QStringLiteral(R"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "B2"
property VERSION "2.1"
property MODULE_NAME "Upper intermediate"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE AUDIO_FILENAME IMAGE_FILENAME us_word HU_WORD US_EXAMPLE
row "100" "B2" "B2" "apple" "alma" "An apple."
row "101" "B2" "B2" "bear" "medve" null
row "102" "../secret" "a/b" "cat" "macska" null
row "103" "..\\up" "" "dog" "kutya" null
row "104" null null "eel" "angolna" null
row "104" null null "eel" "angolna" null
row "104" null null "eel" "angolna" null
row "105" null null "fox" "r\u00f3ka" null
row "105" null null "fox" "r\u00f3ka" null
row "105" null null "fox" "r\u00f3ka" null
row "106" null null "gnu" "gnu" null
table
property DATASTORE_TYPE "ENGLISHWORDINDEX"
columns WORD WORD_CODE
row "apple" "100"
row "orult" "103"
table
property DATASTORE_TYPE "ENGLISHCATEGORY"
columns CATEGORY_CODE NAME
row "ANIMALS" "Animals"
row "FRUIT" "Fruit"
table
property DATASTORE_TYPE "OTHER"
columns X
row 1
)");

class MyWordLearningDbFileTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QString &description)
    {
        return writeTableFile(dir.filePath(name), description);
    }
    QTemporaryDir dir;
};

TEST_F(MyWordLearningDbFileTest, FilesTablesByKindAndReadsParameters)
{
    MyWordLearningDbFile db(write(QStringLiteral("B2.wl"), MODULE));
    EXPECT_EQ(db.getDbModuleCode(), QStringLiteral("B2"));
    EXPECT_EQ(db.getModuleVersion(), QStringLiteral("2.1"));
    EXPECT_EQ(db.getModuleName(), QStringLiteral("Upper intermediate"));
    EXPECT_EQ(db.getModuleMinimumAndroidProgramVersion(), QStringLiteral("1.0"));
    EXPECT_EQ(db.getLanguage(), QStringLiteral("en"));
    EXPECT_EQ(db.getLicenseText(), std::nullopt);
    ASSERT_TRUE(db.englishWordTable());
    EXPECT_EQ(db.englishWordTable()->getRowCount(), 11);
    EXPECT_FALSE(db.englishAudioTable());
    EXPECT_TRUE(db.toString().startsWith(QStringLiteral("B2: {"))) << db.toString().toStdString();
}

TEST_F(MyWordLearningDbFileTest, LooksUpRowsByBinarySearch)
{
    MyWordLearningDbFile db(write(QStringLiteral("B2.wl"), MODULE));
    EXPECT_EQ(db.getWordCodeRowID(QStringLiteral("105")), 7) << "the first of several equal rows";
    EXPECT_EQ(db.getWordCodeRowID(QStringLiteral("104")), 4);
    EXPECT_EQ(db.getWordCodeRowID(QStringLiteral("100")), 0);
    EXPECT_EQ(db.getWordCodeRowID(QStringLiteral("107")), -1);
    EXPECT_EQ(db.getCategoryCodeRowID(QStringLiteral("FRUIT")), 1);
    EXPECT_EQ(db.getCategoryCodeRowID(QStringLiteral("fruit")), -1) << "case-sensitive";
    EXPECT_EQ(db.getWordIndexRowID(QStringLiteral("\u0151r\u00fclt"), false), 1) << "the key is folded first";
    EXPECT_EQ(db.getWordIndexRowID(QStringLiteral("zebra"), true), 2) << "nearest after every row: the row count";
    EXPECT_EQ(db.getWordIndexRowID(QStringLiteral("zebra"), false), -1);
    EXPECT_EQ(db.getAudioRowID(QStringLiteral("100"), QStringLiteral("US")), -1) << "no audio table, no error";
    EXPECT_EQ(db.getImageRowID(QStringLiteral("100"), QStringLiteral("1")), -1);
}

TEST_F(MyWordLearningDbFileTest, ReadsWordCellsByColumnName)
{
    MyWordLearningDbFile db(write(QStringLiteral("B2.wl"), MODULE));
    EXPECT_EQ(db.getWordCode(7), QStringLiteral("105"));
    EXPECT_EQ(db.getEn(0), QStringLiteral("apple")) << "found ignoring case";
    EXPECT_EQ(db.getHu(7), QStringLiteral("r\u00f3ka"));
    EXPECT_EQ(db.getEnExample(0), QStringLiteral("An apple."));
    EXPECT_EQ(db.getEnExample(1), std::nullopt);
    EXPECT_EQ(db.getAudioFileName(0), QStringLiteral("B2"));
    EXPECT_THROW(db.getBr(0), MyException) << "the column is absent";
    EXPECT_THROW(db.getEn(11), MyException) << "the row is outside the table";
}

TEST_F(MyWordLearningDbFileTest, PackNamesFromTheFileAreOnlyPlainFileNames)
{
    MyWordLearningDbFile db(write(QStringLiteral("B2.wl"), MODULE));
    EXPECT_EQ(db.getAudioFileName(2), std::nullopt);
    EXPECT_EQ(db.getImageFileName(2), std::nullopt);
    EXPECT_EQ(db.getAudioFileName(3), std::nullopt);
    EXPECT_EQ(db.getImageFileName(3), std::nullopt) << "an empty name names no file";
    EXPECT_EQ(db.getImageFileName(4), std::nullopt);
}

TEST_F(MyWordLearningDbFileTest, AudioAndPictureLookupsUseCodeAndType)
{
    const QString pack = QStringLiteral(R"(
table
property DATASTORE_TYPE "ENGLISHAUDIO"
columns WORD_CODE WORD_TYPE
row "100" "BR"
row "100" "US"
row "101" "US"
table
property DATASTORE_TYPE "ENGLISHAUDIOMP3"
columns MP3
row bytes:01
row bytes:02
row bytes:03
)");
    MyWordLearningDbFile db(write(QStringLiteral("B2.audx"), pack));
    const int64_t row = db.getAudioRowID(QStringLiteral("100"), QStringLiteral("US"));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(db.englishAudioMp3Table()->getValueAt(row, 0), Value(QByteArray("\x02", 1)));
    EXPECT_EQ(db.getAudioRowID(QStringLiteral("101"), QStringLiteral("BR")), -1);
    EXPECT_THROW(db.getWordCodeRowID(QStringLiteral("100")), MyException) << "a pack has no word table";
    EXPECT_THROW(db.getDbModuleCode(), MyException) << "nor a parameter table";
}

TEST_F(MyWordLearningDbFileTest, WithoutModuleCodeTheTextFormIsAStar)
{
    MyWordLearningDbFile db(write(QStringLiteral("X.wl"),
                                  QStringLiteral("table\nproperty DATASTORE_TYPE \"ITEM\"\ncolumns KEY\n")));
    EXPECT_EQ(db.getDbModuleCode(), std::nullopt);
    EXPECT_EQ(db.toString(), QStringLiteral("*"));
}

TEST_F(MyWordLearningDbFileTest, ADamagedFileRaisesTheReadersError)
{
    const QString path = write(QStringLiteral("bad.wl"), MODULE);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() / 2);
    f.close();
    EXPECT_THROW(MyWordLearningDbFile db(path), MyException);
}

TEST_F(MyWordLearningDbFileTest, ClosingClosesTheFile)
{
    MyWordLearningDbFile db(write(QStringLiteral("B2.wl"), MODULE));
    EXPECT_EQ(db.getWordCodeRowID(QStringLiteral("106")), 10);
    const auto file = MyDataStoreFile::of(*db.englishWordTable()).handleSet()->rWriterDataFile;
    db.close();
    EXPECT_FALSE(file->isOpen());
    EXPECT_THROW(db.getWordCodeRowID(QStringLiteral("106")), MyException);
}

struct FoldCase {
    const char *name;
    QString text;
    QString expected;
};

class WithoutAccentsTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(WithoutAccentsTest, FoldsTheListedLettersOnly)
{
    EXPECT_EQ(MyWordLearningDbFile::withoutAccents(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, WithoutAccentsTest,
    ::testing::Values(
        FoldCase{"hungarian", QStringLiteral("\u0150r\u00fclt \u00dcgyes"), QStringLiteral("Orult Ugyes")},
        FoldCase{"ae becomes one letter", QStringLiteral("\u00c6sir \u00e6"), QStringLiteral("Asir a")},
        FoldCase{"cedilla stays", QStringLiteral("fa\u00e7ade"), QStringLiteral("fa\u00e7ade")},
        FoldCase{"n tilde o slash sharp s stay", QStringLiteral("\u00f1\u00f8\u00df"), QStringLiteral("\u00f1\u00f8\u00df")},
        FoldCase{"range ends", QStringLiteral("\u00c0\u00c6\u0104\u0105\u011a\u0130\u0131\u0151\u0172\u0173"),
                 QStringLiteral("AAAaEIioUu")},
        FoldCase{"dotless i and capital dotted i", QStringLiteral("\u0131\u0130"), QStringLiteral("iI")}),
    [](const auto &info) { return testName(info.param.name); });

TEST(WithoutAccents, FoldsExactlyNinetyTwoLetters)
{
    int folded = 0;
    for (char16_t c = 0; c < 0x400; ++c)
        folded += MyWordLearningDbFile::withoutAccents(QString(QChar(c))) != QString(QChar(c));
    EXPECT_EQ(folded, 92);
    EXPECT_EQ(MyWordLearningDbFile::withoutAccents(std::optional<QString>()), std::nullopt);
}

} // namespace
