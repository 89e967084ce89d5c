#include "db/MyPicturePacks.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "db/MyWordLearningDbFile.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyException.h"

#include "support/QtPrinters.h"
#include "support/SysDataDbFixture.h"
#include "support/TableFileFixture.h"

#include <QDir>

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Word 100 has three meanings, two examples and a British form; word 101 only a British form and
// two meanings; word 102 names its packs outside the folder; word 103 is used in its examples.
// Their sounds and pictures are in the packs "B2.audx" and "B2_img.imgx".
const QString MODULE = uR"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "B2"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE AUDIO_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE
row "100" "B2" "color" "colour" "1. sz\u00edn, 2. *\u00e1rnyalat* 3. fest\u00e9k" "1. I have a car." "1. I've got a car. 2. Drive on." "1. Van egy aut\u00f3m. 2. Hajts tov\u00e1bb."
row "101" "B2" "" "lorry" "1. teheraut\u00f3 2. kamion" null null null
row "102" "../B2" "dog" "" "kutya" null null null
row "103" "B2" "go" "" "megy" "Go home, go!" "Go home!" "Menj haza, megy!"
)"_s;

// Sounds: 100 has both voices of the word, meanings 1, 2 and 4 (no 3), one Hungarian example and
// two English example slots, the second without a recording.
const QString AUDIO_PACK = uR"(
table
property DATASTORE_TYPE "ENGLISHAUDIO"
columns WORD_CODE WORD_TYPE
row "100" "BR_WORD"
row "100" "HU_EXAMPLE"
row "100" "HU_WORD"
row "100" "HU_WORD2"
row "100" "HU_WORD4"
row "100" "US_EXAMPLE"
row "100" "US_EXAMPLE2"
row "100" "US_WORD"
table
property DATASTORE_TYPE "ENGLISHAUDIOMP3"
columns MP3
row bytes:B1
row bytes:E1
row bytes:01
row bytes:02
row bytes:04
row bytes:A1
row null
row bytes:C1
)"_s;

QString picturePack(const QString &firstPictureHex)
{
    QString index = u"table\nproperty DATASTORE_TYPE \"ENGLISHIMAGE\"\ncolumns WORD_CODE WORD_TYPE\n"_s;
    QString content = u"table\nproperty DATASTORE_TYPE \"ENGLISHIMAGECONTENT\"\ncolumns IMG\n"_s;
    const auto add = [&](const QString &code, const QString &type, const QString &img) {
        index += u"row \"%1\" \"%2\"\n"_s.arg(code, type);
        content += u"row %1\n"_s.arg(img);
    };
    // Word 100: the second picture is empty.
    add(u"100"_s, u"IMAGE"_s, u"bytes:"_s + firstPictureHex);
    add(u"100"_s, u"IMAGE2"_s, u"bytes:"_s);
    // Word 101: twelve numbered pictures, in the order of their types.
    QStringList types{u"IMAGE"_s};
    for (int i = 2; i <= 12; ++i)
        types << u"IMAGE"_s + QString::number(i);
    types.sort();
    for (const QString &type : types)
        add(u"101"_s, type, u"bytes:%1"_s.arg(type.mid(5).toInt() + 0x10, 2, 16, QChar(u'0')));
    return index + content;
}

class MyWordDataTest : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        folder = MyDbUtil::getDatabasePath();
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void put(const QString &name, const QString &description) { writeTableFile(folder + u'/' + name, description); }
    void putModuleWithPacks()
    {
        put(u"B2.wl"_s, MODULE);
        put(u"B2.audx"_s, AUDIO_PACK);
        put(u"B2_img.imgx"_s, picturePack(u"AA"_s));
    }

    QString folder;
};

QByteArray bytes(const char *hex) { return QByteArray::fromHex(hex); }

template <typename T> QList<T> listOf(const MyVector<T> &v)
{
    QList<T> list;
    for (const T &x : v)
        list << x;
    return list;
}

TEST_F(MyWordDataTest, AModuleWordLoadsItsTextsPartsAndPairedExamples)
{
    putModuleWithPacks();
    MyWordData word(u"100"_s);
    ASSERT_TRUE(word.wordDb);
    EXPECT_EQ(word.rowId, 0);
    EXPECT_EQ(word.getModule_code(), u"B2"_s);
    word.withBr = true;
    word.initFull();
    EXPECT_EQ(word.enWord, u"color<br><small>(Br: colour)</small>"_s);
    EXPECT_EQ(word.brWord, u"colour"_s);
    ASSERT_TRUE(word.huWordV);
    EXPECT_EQ(word.huWordV->size(), 3);
    EXPECT_EQ(word.huWordV->get(1), u"2. \u00e1rnyalat"_s) << "stars go, the number stays";
    EXPECT_EQ(word.huWord, u"1. sz\u00edn<br>2. \u00e1rnyalat<br>3. fest\u00e9k"_s);
    EXPECT_EQ(word.getHu(), u"1. sz\u00edn"_s);
    EXPECT_EQ(listOf(*word.brExampleV), (QList<QString>{u"I've got a car."_s, u"Drive on."_s}));
    EXPECT_EQ(listOf(*word.enExampleV), (QList<QString>{u"I have a car."_s, u"Drive on."_s}));
    EXPECT_EQ(listOf(*word.huExampleV), (QList<QString>{u"Van egy aut\u00f3m."_s, u"Hajts tov\u00e1bb."_s}));
    EXPECT_EQ(word.enExample, u"1. I have a car.<br><small>(Br: 1. I've got a car.)</small><br>2. Drive on."_s);
    EXPECT_FALSE(word.isQuizWord());
}

TEST_F(MyWordDataTest, TheWordsOwnWordsAreBoldInItsExamplesOnly)
{
    putModuleWithPacks();
    MyWordData word(u"103"_s);
    word.initFull();
    EXPECT_EQ(word.enExample, u"<b>Go</b> home, <b>go</b>!<br><small>(Br: <b>Go</b> home!)</small>"_s);
    EXPECT_EQ(word.huExample, u"Menj haza, <b>megy</b>!"_s);
    EXPECT_EQ(word.enWord, u"go"_s);
    EXPECT_EQ(word.huWord, u"megy"_s);
}

TEST_F(MyWordDataTest, SearchTermsAreBoldInTheWordTextsAndExamples)
{
    putModuleWithPacks();
    MyWordData word(u"103"_s);
    word.initSearch(MyVector<QString>{u"home"_s, u"go"_s}, MyVector<QString>{u"haza"_s});
    EXPECT_EQ(word.enWord, u"<b>go</b>"_s);
    EXPECT_EQ(word.enExample, u"<b>Go</b> <b>home</b>, <b>go</b>!<br><small>(Br: <b>Go</b> <b>home</b>!)</small>"_s);
    EXPECT_EQ(word.huExample, u"Menj <b>haza</b>, megy!"_s);
    EXPECT_EQ(word.huWord, u"megy"_s);
}

TEST_F(MyWordDataTest, SoundsComeFromTheAudioPackUpToTheFirstMissingPart)
{
    putModuleWithPacks();
    MyWordData word(u"100"_s);
    ASSERT_TRUE(word.initAudio());
    EXPECT_EQ(word.enWordMp3, bytes("C1"));
    EXPECT_EQ(word.brWordMp3, bytes("B1")) << "the second voice";
    EXPECT_EQ(listOf(*word.huWordMp3V), (QList<Value>{Value(bytes("01")), Value(bytes("02"))}))
        << "the third meaning has no sound, so the fourth is not reached";
    EXPECT_EQ(listOf(*word.huExampleMp3V), (QList<Value>{Value(bytes("E1"))}));
    ASSERT_EQ(word.enExampleMp3V->size(), 2) << "bounded by the Hungarian example parts";
    EXPECT_EQ(word.enExampleMp3V->get(0), Value(bytes("A1")));
    EXPECT_TRUE(word.enExampleMp3V->get(1).isNull()) << "a slot without recording still counts";
}

TEST_F(MyWordDataTest, PicturesStopAtAnEmptyOneAndAreLimitedByTheMeanings)
{
    putModuleWithPacks();
    MyWordData word(u"100"_s);
    word.initImg();
    ASSERT_TRUE(word.imageV);
    EXPECT_EQ(word.imageV->size(), 1);
    EXPECT_EQ(word.getImage(0), Value(bytes("AA")));
    EXPECT_TRUE(word.getImage(1).isNull());
    EXPECT_EQ(MyWordData::getImageCount(u"100"_s), 2) << "the count does not stop at an empty picture";

    MyWordData lorry(u"101"_s);
    EXPECT_EQ(lorry.getEn(), u"lorry"_s) << "no US form: the British one, whatever withBr says";
    lorry.initImg();
    EXPECT_EQ(listOf(*lorry.imageV), (QList<Value>{Value(bytes("10")), Value(bytes("12"))}));
    EXPECT_EQ(MyWordData::getImageCount(u"101"_s), 9);
    EXPECT_EQ(MyWordData::getImageCount(u"999"_s), 0);
}

TEST_F(MyWordDataTest, ALoadOfManyWordsOpensEachPicturePackOnceAndKeepsIt)
{
    putModuleWithPacks();
    MyPicturePacks packs;
    EXPECT_EQ(MyWordData::getImageCount(u"100"_s, packs), 2);
    ASSERT_TRUE(QFile::remove(folder + u"/B2_img.imgx"_s));
    EXPECT_EQ(MyWordData::getImageCount(u"101"_s, packs), 9) << "the pack opened for the first word serves";
    EXPECT_EQ(MyWordData::getImageCount(u"101"_s), 0) << "a load of its own finds no pack";
}

TEST_F(MyWordDataTest, AnImageFileNameColumnNamesThePicturePack)
{
    put(u"C1.wl"_s, uR"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "C1"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE AUDIO_FILENAME IMAGE_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE
row "100" "C1" "pictures" "color" "colour" "1. a 2. b" null null null
)"_s);
    put(u"C1_img.imgx"_s, picturePack(u"0C"_s));
    put(u"pictures.imgx"_s, picturePack(u"0D"_s));
    MyWordData word(u"100"_s);
    word.initImg();
    ASSERT_TRUE(word.hasImage());
    EXPECT_EQ(word.getImage(0), Value(bytes("0D")));
    EXPECT_FALSE(word.initAudio()) << "the audio pack is missing";
}

TEST_F(MyWordDataTest, APackNameThatLeavesTheFolderReadsNoFile)
{
    putModuleWithPacks();
    // A pack one level up, where "../B2" would lead.
    writeTableFile(folder + u"/../B2.audx"_s, AUDIO_PACK);
    writeTableFile(folder + u"/../B2_img.imgx"_s, picturePack(u"EE"_s));
    MyWordData word(u"102"_s);
    EXPECT_FALSE(word.initAudio());
    EXPECT_FALSE(word.enWordMp3);
    word.initImg();
    EXPECT_FALSE(word.hasImage());
}

TEST_F(MyWordDataTest, AWordMissingFromItsModuleIsReported)
{
    putModuleWithPacks();
    MyWordData word(std::nullopt);
    word.wordDb = MyDbUtil::getWordDb(u"B2"_s);
    word.wordCode = u"999"_s;
    try {
        word.myInit();
        FAIL() << "no error";
    } catch (const MyException &e) {
        EXPECT_EQ(e.message(), u"Can not find this word: 999"_s);
    }
}

TEST_F(MyWordDataTest, AKnownFileAndRowGiveTheWordCode)
{
    putModuleWithPacks();
    MyWordData word(std::nullopt);
    word.wordDb = MyDbUtil::getWordDb(u"B2"_s);
    word.rowId = 1;
    word.myInit();
    EXPECT_EQ(word.wordCode, u"101"_s);
}

TEST_F(MyWordDataTest, AnOwnWordLoadsFromItsExtensionRow)
{
    putModuleWithPacks();
    AppUtil::getSysDataDb().execSQL(
        u"INSERT INTO learnwordext (word_code, word1, word2, image_url, quiz_xml) VALUES "
        u"('W==abc', 'my *word*', '1. jelent\u00e9s 2. m\u00e1sik', 'https://example.org/p.png', '<quiz/>')"_s);
    MyWordData word(u"W==abc"_s);
    EXPECT_FALSE(word.wordDb);
    EXPECT_EQ(word.rowId, -1);
    EXPECT_EQ(word.getModule_code(), std::nullopt);
    word.initFull();
    EXPECT_EQ(word.enWord, u"my word"_s);
    EXPECT_EQ(word.brWord, u""_s);
    EXPECT_EQ(word.huWordV->size(), 2);
    EXPECT_TRUE(word.isQuizWord());
    EXPECT_EQ(word.enExample, u""_s) << "own words have no examples";
    EXPECT_TRUE(word.enExampleV->empty());
    EXPECT_EQ(listOf(*word.imageV), (QList<Value>{Value(u"https://example.org/p.png"_s)}));
    EXPECT_FALSE(word.initAudio());
    EXPECT_TRUE(word.huWordMp3V->empty());

    MyWordData unknown(u"W==none"_s);
    unknown.initFull();
    EXPECT_EQ(unknown.enWord, std::nullopt);
    EXPECT_FALSE(unknown.hasImage());
}

TEST_F(MyWordDataTest, QuizWordsCarryTheirOwnTextsAndPicture)
{
    const auto quiz = MyWordData::fromQuiz(u"W==Q==1"_s, u"dog"_s, u"1. kutya 2. eb"_s, Value(u""_s), u"<q/>"_s);
    EXPECT_TRUE(quiz->withBr);
    EXPECT_FALSE(quiz->hasImage()) << "an empty picture is left out";
    EXPECT_EQ(quiz->huWordV->size(), 2);
    EXPECT_TRUE(quiz->isQuizWord());
    EXPECT_TRUE(quiz->huWordMp3V->empty());

    const auto withPicture = MyWordData::fromQuiz(u"G1"_s, u"cat"_s, u"macska"_s, Value(bytes("FF")), std::nullopt);
    EXPECT_EQ(withPicture->getImage(0), Value(bytes("FF")));
    EXPECT_FALSE(withPicture->isQuizWord());
    withPicture->addImage(u"https://example.org/cat.png"_s);
    EXPECT_TRUE(withPicture->hasImage(1));

    EXPECT_EQ(MyWordData::toMyWordData(Value(withPicture)), withPicture);
}

TEST_F(MyWordDataTest, AWordCodeValueBecomesAFullyLoadedRecord)
{
    putModuleWithPacks();
    const auto word = MyWordData::toMyWordData(Value(u"100"_s));
    EXPECT_EQ(word->enWord, u"color"_s);
    EXPECT_EQ(word->enWordMp3, bytes("C1"));
    EXPECT_TRUE(word->hasImage());
    MyWordData fresh(u"101"_s);
    EXPECT_FALSE(fresh.hasImage()) << "pictures never loaded";
}

} // namespace
