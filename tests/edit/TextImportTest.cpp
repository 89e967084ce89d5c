// The text import of own lists: how a file becomes rows, and the import through the editor's menu.

#include "EditorFixture.h"

#include "edit/MyCategoryEditTextImport.h"
#include "support/PlatformRecorders.h"
#include "support/TestName.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct ImportCase {
    const char *name;
    QString text;
    QStringList rows;  // "word|meaning"
};

QStringList rowsOf(const QString &text)
{
    QStringList rows;
    for (const auto &[word, meaning] : MyCategoryEditTextImport::readRows(text))
        rows << word + u'|' + meaning;
    return rows;
}

class TextImport : public ::testing::TestWithParam<ImportCase> {};

TEST_P(TextImport, ReadsTheRowsOfTheFile)
{
    EXPECT_EQ(rowsOf(GetParam().text), GetParam().rows);
}

const QString padding = QString(500, u'x');

INSTANTIATE_TEST_SUITE_P(
    Files, TextImport,
    ::testing::Values(
        ImportCase{"a tab early makes every line tab separated", u"apple\talma;x\npear\tkörte;y"_qs,
                   {u"apple|alma;x"_qs, u"pear|körte;y"_qs}},
        ImportCase{"a first tab after 500 characters leaves the semicolon", u"a;b\n"_qs + padding + u"\tz;w"_qs,
                   {u"a|b"_qs, padding + u"\tz|w"_qs}},
        ImportCase{"a tab as the 500th character makes the text tab separated",
                   u"a;b\n"_qs + QString(495, u'x') + u"\tz;w"_qs, {QString(495, u'x') + u"|z;w"_qs}},
        ImportCase{"a tab as the 501st character leaves the semicolon", u"a;b\n"_qs + QString(496, u'x') + u"\tz;w"_qs,
                   {u"a|b"_qs, QString(496, u'x') + u"\tz|w"_qs}},
        ImportCase{"comments after blanks skipped, a hash in field two kept", u"  #x;y\napple;#alma"_qs,
                   {u"apple|#alma"_qs}},
        ImportCase{"one field skipped, a field and a separator kept", u"apple\npear;"_qs, {u"pear|"_qs}},
        ImportCase{"a separator first gives an empty word", u";alma\n ; körte"_qs, {u"|alma"_qs, u"|körte"_qs}},
        ImportCase{"quotes go, a separator inside them still separates",
                   u"\"apple\";\"alma\"\n\"a;b\";c"_qs, {u"apple|alma"_qs, u"\"a|b\""_qs}},
        ImportCase{"CRLF reads as LF, empty lines skipped", u"apple;alma\r\n\r\npear;körte\r\n"_qs,
                   {u"apple|alma"_qs, u"pear|körte"_qs}},
        ImportCase{"BEL characters and outer blanks go", u" app\u0007le ; alma ;third"_qs, {u"apple|alma"_qs}}),
    [](const auto &info) { return testName(info.param.name); });

class EditorImport : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        picker = &installRecordingFilePicker();
    }
    QString writeFile(const QByteArray &bytes)
    {
        const QString path = tempPath(u"words.txt"_qs);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    RecordingFilePicker *picker = nullptr;
};

TEST_F(EditorImport, TheMenuAppendsTheRowsAfterTheBlankOnesAndSavingSkipsThoseOnly)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
    const auto page = openEditor(u"CODE0_1"_qs);
    picker->answer = writeFile("apple\talma\npear\tk\xc3\xb6rte\nplum\tszilva\n");
    pressMenuEntry(u"Import_from_text_file"_qs);
    EXPECT_EQ(picker->choices, 1);
    ASSERT_EQ(page->categoryDS->getRowCount(), 5);
    EXPECT_EQ(page->categoryDS->text(2, MyCategoryEditDataStore::WORD1), u"apple"_qs);
    EXPECT_TRUE(page->changed);
    pressSave();
    EXPECT_EQ(storedWords(u"CODE0_1"_qs), (QStringList{u"apple=alma"_qs, u"pear=körte"_qs, u"plum=szilva"_qs}));
}

TEST_F(EditorImport, AFileThatIsNoUtf8TextImportsNothingAndNoChoiceDoesNothing)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
    const auto page = openEditor(u"CODE0_1"_qs);
    pressMenuEntry(u"Import_from_text_file"_qs);
    EXPECT_EQ(page->categoryDS->getRowCount(), 2);
    EXPECT_FALSE(page->changed);

    picker->answer = writeFile("apple;alma\npear;k\xf6rte\n");
    pressMenuEntry(u"Import_from_text_file"_qs);
    pass();
    EXPECT_EQ(page->categoryDS->getRowCount(), 2);
    EXPECT_FALSE(page->changed);
    ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), u"Error"_qs);
}

} // namespace
