#include "learn/MyLearnUtil.h"

#include "MyAppMainPanel.h"
#include "textstyle/MyRichTextLabel.h"
#include "uiutil/MyMessageBar.h"

#include "learn/LearnModuleFixture.h"
#include "learn/MyCategoryChooserInterface.h"
#include "learn/MyLearnUtil_categoryCustomChooser_MyCategoryNewDialogInterface.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"
#include "support/ScriptedRandom.h"
#include "support/TestName.h"

#include <QDialog>
#include <QMainWindow>
#include <QFile>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Text = MyLearnUtil::Text;

namespace {

// --- word codes

struct CodeCase {
    const char *name;
    Text word, meaning;
    Text expected;
};

class WordCodeTest : public ::testing::TestWithParam<CodeCase> {
protected:
    void SetUp() override { installScriptedRandom().script({4242}); }
};

TEST_P(WordCodeTest, IsMadeFromTheTwoTexts)
{
    const auto &c = GetParam();
    EXPECT_EQ(MyLearnUtil::generateWordCode(c.word, c.meaning), c.expected);
}

const QString greekAtFourth = u"abc\u03b1def"_s;
const QString greekAtEleventh = u"abcdefghij\u03b1x"_s;

INSTANTIATE_TEST_SUITE_P(
    Forms, WordCodeTest,
    ::testing::Values(
        CodeCase{"trimmed and lower-cased", u"Apple "_s, u"alma"_s, u"W==apple==alma"_s},
        CodeCase{"a null word counts as empty", std::nullopt, u"x"_s, u"W====x"_s},
        CodeCase{"both empty give none", u""_s, std::nullopt, std::nullopt},
        CodeCase{"separators become dashes", u"to_do|x%"_s, u"y"_s, u"W==to-do-x-==y"_s},
        CodeCase{"markup turns plain", u"<b>Big</b>"_s, u"nagy"_s, u"W==big==nagy"_s},
        CodeCase{"a foreign letter early makes all Base64", greekAtFourth, u"m"_s,
                 u"W==YWJjzrFkZWY===m"_s},
        CodeCase{"a foreign letter as the ninth makes all Base64", u"abcdefgh\u03b1x"_s, u"m"_s,
                 u"W==YWJjZGVmZ2jOsXg===m"_s},
        CodeCase{"a foreign letter as the tenth keeps nine readable", u"abcdefghi\u03b1x"_s, u"m"_s,
                 u"W==abcdefghizrF4==m"_s},
        CodeCase{"a foreign letter late keeps ten readable", greekAtEleventh, u"m"_s,
                 u"W==abcdefghijzrF4==m"_s},
        CodeCase{"100 characters stay", QString(93, u'a'), u"bb"_s, u"W=="_s + QString(93, u'a') + u"==bb"_s},
        CodeCase{"101 characters are cut to 90 and a random number", QString(94, u'a'), u"bb"_s,
                 u"W=="_s + QString(87, u'a') + u"4242"_s}),
    [](const auto &info) { return testName(info.param.name); });

class OwnListsTest : public LearnModuleFixture {
protected:
    void SetUp() override
    {
        LearnModuleFixture::SetUp();
        random = &installScriptedRandom();
        MyUtil::setErrorLogName(tempPath(u"errorlog.txt"_s));
    }
    void ownList(const QString &code, const QString &name)
    {
        db->setLearnCategory(u"CUSTOM"_s, code, nullptr);
        db->updateLearnCategoryName(u"CUSTOM"_s, code, name, QString());
    }
    QStringList entries(const QString &list)
    {
        return texts(u"SELECT word_code || ':' || order_num FROM learncategory_detail WHERE module_code='CUSTOM' "
                     u"AND category_code="_s
                     + MySysDataDbSQL::quote2(list) + u" ORDER BY order_num"_s);
    }
    QString errorLog()
    {
        QFile log(tempPath(u"errorlog.txt"_s));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    ScriptedRandom *random = nullptr;
};

TEST_F(OwnListsTest, QuizCodesCarryTheDeviceAndARandomNumber)
{
    db->setDbParameter(u"DEV_ID"_s, u"7"_s);
    random->script({123});
    EXPECT_EQ(MyLearnUtil::generateWordCode(u"Q"_s, u"A"_s, true), u"W==Q==7-123==q==a"_s);
    EXPECT_TRUE(MyLearnUtil::isCustomGeneratedQuizCode(u"W==Q==7-123==q==a"_s));
    EXPECT_TRUE(MyLearnUtil::isCustomGeneratedCode(u"W==x==y"_s));
    EXPECT_FALSE(MyLearnUtil::isCustomGeneratedQuizCode(u"W==x==y"_s));
    EXPECT_FALSE(MyLearnUtil::isCustomGeneratedCode(std::nullopt));
}

TEST_F(OwnListsTest, NewListCodesFollowTheHighestSerialOfTheDevice)
{
    EXPECT_EQ(MyLearnUtil::getNewCategoryCode(), u"CODE0_1"_s);
    for (const char16_t *code : {u"CODE0_1", u"CODE0_7", u"CODE0_x", u"CODE5_9"})
        db->setLearnCategory(u"CUSTOM"_s, QString::fromUtf16(code), nullptr);
    EXPECT_EQ(MyLearnUtil::getNewCategoryCode(), u"CODE0_8"_s);
}

TEST_F(OwnListsTest, SyncKeysUpTo130CharactersAreStored)
{
    // "CUSTOM|L|" is 9 characters.
    const QString fits = u"W=="_s + QString(118, u'k');
    db->runInTransaction([&] {
        MyLearnUtil::saveCustomCategoryItem(u"L"_s, 1, std::nullopt, fits, u"w"_s, u"m"_s, {}, {}, {});
    });
    EXPECT_EQ(entries(u"L"_s), QStringList{fits + u":1"_s});
    const QString tooLong = fits + u'k';
    try {
        MyLearnUtil::saveCustomCategoryItem(u"L"_s, 1, std::nullopt, tooLong, u"w"_s, u"m"_s, {}, {}, {});
        FAIL() << "a 131-character key was accepted";
    } catch (const MyException &e) {
        EXPECT_EQ(e.message(), u"ERROR: internal error: unique code length > 130 : CUSTOM|L|"_s + tooLong);
    }
    EXPECT_FALSE(db->isLearnWordExists(tooLong));
}

TEST_F(OwnListsTest, TheToggleAddsAtTheEndAndThenRemovesWithTombstones)
{
    ownList(u"L"_s, u"Food"_s);
    for (int i = 1; i <= 4; ++i)
        addWord(u"W==w%1==m"_s.arg(i), {u"CUSTOM/L"_s});
    db->execSQL(u"UPDATE learncategory_detail SET order_num = rowid"_s);
    MyLearnUtil::addToCustomCategory(u"L"_s, u"Food"_s, {}, u"Pear"_s, u"k\u00f6rte"_s, {}, {});
    const QString code = u"W==pear==k\u00f6rte"_s;
    EXPECT_EQ(entries(u"L"_s).last(), code + u":5"_s);
    EXPECT_EQ(texts(u"SELECT word1 || '/' || word2 || '/' || word2_search FROM learnwordext"_s),
              QStringList{u"Pear/k\u00f6rte/korte"_s});
    EXPECT_EQ(scalar(u"SELECT word_count FROM learncategory WHERE category_code='L'"_s), 5);

    MyLearnUtil::addToCustomCategory(u"L"_s, u"Food"_s, code, u"Pear"_s, u"k\u00f6rte"_s, {}, {});
    EXPECT_EQ(entries(u"L"_s).size(), 4);
    EXPECT_FALSE(db->isLearnWordExists(code));
    EXPECT_FALSE(db->isLearnWordExtExists(code));
    EXPECT_EQ(texts(u"SELECT table_unique_code FROM sync_deleted WHERE table_name='learncategory_detail'"_s),
              QStringList{u"CUSTOM|L|"_s + code});
    EXPECT_EQ(scalar(u"SELECT word_count FROM learncategory WHERE category_code='L'"_s), 4);
}

TEST_F(OwnListsTest, TheMessageShowsTheListNameAsItIs)
{
    MyAppMainPanel main;
    main.start();
    ownList(u"L"_s, u"<b>Birds</b>"_s);
    MyLearnUtil::saveOrRemoveCustomCategoryItem(u"L"_s, u"<b>Birds</b>"_s, {}, u"owl"_s, u"bagoly"_s, {}, {}, {});
    scheduler->advance(100);
    const auto *bar = main.window().findChild<MyRichTextLabel *>(QString::fromLatin1(MyMessageBar::objectName));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->textSpan().toPlainText(),
              u"The_word_has_been_added_to_this_word_list_\nWord_list: <b>Birds</b>"_s);
}

TEST_F(OwnListsTest, AQuizCodeWithoutItsQuizTextIsStoredAsAnOwnWord)
{
    ownList(u"L"_s, u"Quiz"_s);
    MyLearnUtil::saveOrRemoveCustomCategoryItem(u"L"_s, u"Quiz"_s, u"W==Q==0-5==q==a"_s, u"q"_s, u"a"_s, {}, {}, u""_s);
    EXPECT_EQ(entries(u"L"_s), QStringList{u"W==q==a:1"_s});
}

TEST_F(OwnListsTest, AnOwnWordKeepsItsStoredPictureWhenNoneIsGiven)
{
    ownList(u"L"_s, u"A"_s);
    ownList(u"M"_s, u"B"_s);
    MyLearnUtil::saveOrRemoveCustomCategoryItem(u"L"_s, u"A"_s, {}, u"w"_s, u"m"_s, u"Pixa-1.jpg"_s, u"Ann"_s, {});
    MyLearnUtil::saveOrRemoveCustomCategoryItem(u"M"_s, u"B"_s, u"W==w==m"_s, u"w"_s, u"m"_s, {}, {}, {});
    EXPECT_EQ(texts(u"SELECT image_url || '/' || image_author FROM learnwordext"_s), QStringList{u"Pixa-1.jpg/Ann"_s});
    EXPECT_EQ(entries(u"M"_s), QStringList{u"W==w==m:1"_s});
}

TEST_F(OwnListsTest, AFailingRecalculationRollsTheToggleBack)
{
    ownList(u"L"_s, u"Food"_s);
    for (const char16_t *change : {u"INSERT", u"UPDATE"})
        db->execSQL(u"CREATE TRIGGER refuse_"_s + QString::fromUtf16(change) + u" BEFORE "_s
                    + QString::fromUtf16(change) + u" ON learncategory BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_THROW(MyLearnUtil::saveOrRemoveCustomCategoryItem(u"L"_s, u"Food"_s, {}, u"w"_s, u"m"_s, {}, {}, {}),
                 std::exception);
    EXPECT_TRUE(entries(u"L"_s).isEmpty());
    EXPECT_FALSE(db->isLearnWordExists(u"W==w==m"_s));
}

TEST_F(OwnListsTest, DeletingAListRemovesItsEntriesAndItsOwnWordsWithTombstones)
{
    ownList(u"L"_s, u"A"_s);
    ownList(u"M"_s, u"B"_s);
    addWord(u"W==only==l"_s, {u"CUSTOM/L"_s});
    addWord(u"W==both==lm"_s, {u"CUSTOM/L"_s, u"CUSTOM/M"_s});
    MyLearnUtil::deleteCategory(u"L"_s);
    EXPECT_EQ(texts(u"SELECT category_code FROM learncategory"_s), QStringList{u"M"_s});
    EXPECT_FALSE(db->isLearnWordExists(u"W==only==l"_s));
    EXPECT_TRUE(db->isLearnWordExists(u"W==both==lm"_s));
    EXPECT_EQ(scalar(u"SELECT count(*) FROM sync_deleted WHERE table_name='learncategory' AND "
                     u"table_unique_code='CUSTOM|L'"_s),
              1);
}

TEST_F(OwnListsTest, OnlyACollapsedFolderIsStored)
{
    MyLearnUtil::setCategoryFolderExpanded(u"CUSTOM_food"_s, false);
    EXPECT_EQ(storedProperty(u"CATEGORY_FOLDER_EXPANDED_CUSTOM_FOOD"_s), u"N"_s);
    MyLearnUtil::setCategoryFolderExpanded(u"CUSTOM_food"_s, true);
    EXPECT_EQ(storedProperty(u"CATEGORY_FOLDER_EXPANDED_CUSTOM_FOOD"_s), std::nullopt);
}

TEST_F(OwnListsTest, AnOwnWordOfTheSameTextsMatchesOneLetterChangedDoesNot)
{
    ownList(u"L"_s, u"A"_s);
    MyLearnUtil::saveOrRemoveCustomCategoryItem(u"L"_s, u"A"_s, {}, u"house"_s, u"h\u00e1z"_s, {}, {}, {});
    EXPECT_EQ(MyLearnUtil::getMatchingWordCode(u"House"_s, u"h\u00e1z"_s), u"W==house==h\u00e1z"_s);
    EXPECT_EQ(MyLearnUtil::getMatchingWordCode(u"Mouse"_s, u"h\u00e1z"_s), std::nullopt);
}

// Two module words "bank", meaning "part" (row 0) and "bank" (row 1), found through the word index.
const QString BANKS = uR"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "B1"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE US_WORD BR_WORD HU_WORD
row "200" "bank" "" "part"
row "201" "bank" "" "bank"
table
property DATASTORE_TYPE "ENGLISHWORDINDEX"
columns WORD WORD_ORIG TYPE WORDIDS LENGTHS
row "bank" "bank" 1 ints:0,1 ints:4,4
)"_s;

TEST_F(OwnListsTest, AModuleWordMatchesByItsWholeMeaning)
{
    writeTableFile(MyDbUtil::getDatabasePath() + u"/B1.wl"_s, BANKS);
    MyDbUtil::resetRegistry();
    EXPECT_EQ(MyLearnUtil::getMatchingWordCode(u" Bank"_s, u"BANK"_s), u"201"_s);
    EXPECT_EQ(MyLearnUtil::getMatchingWordCode(u"bank"_s, u"part"_s), u"200"_s);
    EXPECT_EQ(MyLearnUtil::getMatchingWordCode(u"bank"_s, u"park"_s), std::nullopt);
    EXPECT_EQ(MyLearnUtil::getMatchingWordCode(u"bank"_s, std::nullopt), std::nullopt);

    // An own word records the module word whose meaning holds its own.
    ownList(u"L"_s, u"A"_s);
    MyLearnUtil::saveOrRemoveCustomCategoryItem(u"L"_s, u"A"_s, {}, u"bank"_s, u"ar"_s, {}, {}, {});
    EXPECT_EQ(texts(u"SELECT source FROM learnwordext"_s), QStringList{u"B1|200"_s});
}

TEST_F(OwnListsTest, NamesComeFromTheModuleFileThenTheDatabase)
{
    install({u"B2"_s, u"1.0"_s, {u"100"_s}, {{u"FOOD"_s, u"Food"_s}}, {}});
    db->setLearnCategory(u"B2"_s, u"OLD"_s, nullptr);
    db->updateLearnCategoryName(u"B2"_s, u"OLD"_s, u"Old list"_s, {});
    EXPECT_EQ(MyLearnUtil::getCategoryName(u"B2"_s, u"FOOD"_s), u"Food"_s);
    EXPECT_EQ(MyLearnUtil::getCategoryName(u"B2"_s, u"OLD"_s), u"Old list"_s);
    EXPECT_EQ(MyLearnUtil::getCategoryName(u"B2"_s, u"NONE"_s), std::nullopt);
    EXPECT_EQ(MyLearnUtil::getCategoryName(u"B2"_s, u""_s), u"All_words"_s);
    EXPECT_EQ(MyLearnUtil::getModuleName(u"CUSTOM"_s), u"Own"_s);
    EXPECT_EQ(MyLearnUtil::getModuleName(u"B2"_s), u"Module B2"_s);
    EXPECT_EQ(MyLearnUtil::getModuleName(u"ZZ"_s), u"ZZ"_s);
    EXPECT_EQ(MyLearnUtil::getModuleName(u"B2"_s, true), u"Module B2"_s) << "built in: no prefix";
    install({u"ZZ"_s, u"1.0"_s, {u"100"_s}, {}, {}});
    EXPECT_EQ(MyLearnUtil::getModuleName(u"ZZ"_s, true), u"External_dictionary: Module ZZ"_s);

    MyLearnUtil::installNameLookups();
    MyModuleCategorySubCategory selection(u"B2"_s, u"FOOD"_s, std::nullopt, u"3"_s);
    EXPECT_EQ(selection.getTitle(), u"Module B2 / Food / 3"_s);
    MyModuleCategorySubCategory::setNameLookup({});
}

// --- the chooser

struct RecordingChooser : MyCategoryChooserInterface {
    void categoryChooserInterface(const Text &categoryCode, const Text &categoryName, const Text &wordCode,
                                  const Text &word, const Text &, const Text &imageUrl, const Text &,
                                  const Value &) override
    {
        calls << categoryCode.value_or(u"-"_s) + u'|' + categoryName.value_or(u"-"_s) + u'|'
                     + wordCode.value_or(u"-"_s) + u'|' + word.value_or(u"-"_s) + u'|' + imageUrl.value_or(u"-"_s);
    }
    QStringList calls;
};

TEST_F(OwnListsTest, TheChooserMarksTheListsThatHoldTheWord)
{
    ownList(u"L"_s, u"Animals"_s);
    ownList(u"M"_s, u"Birds"_s);
    addWord(u"W==owl==bagoly"_s, {u"CUSTOM/M"_s});
    const auto listener = std::make_shared<RecordingChooser>();
    MyLearnUtil::categoryCustomChooser(u"W==owl==bagoly"_s, u"owl"_s, u"bagoly"_s, listener);
    QDialog *alert = AlertDriver::top();
    EXPECT_EQ(AlertDriver::title(alert), u"Please_select_a_word_list"_s);
    EXPECT_EQ(AlertDriver::buttons(alert),
              (QStringList{u"Animals"_s, u"Birds (-)"_s, u"(New_word_list)"_s, u"Cancel"_s}));
    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the chooser for a person to look at.
    if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
        alert->grab().save(dir + u"/own_list_chooser.png"_s);
    AlertDriver::press(alert, u"Birds (-)"_s);
    EXPECT_EQ(listener->calls, QStringList{u"M|Birds (-)|W==owl==bagoly|owl|-"_s});

    MyLearnUtil::categoryCustomChooser({}, u"owl"_s, u"bagoly"_s, listener);
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()),
              (QStringList{u"Animals"_s, u"Birds"_s, u"(New_word_list)"_s, u"Cancel"_s}));
}

TEST_F(OwnListsTest, AListMadeFromTheChooserReachesItsListener)
{
    const auto listener = std::make_shared<RecordingChooser>();
    MyLearnUtil_categoryCustomChooser_MyCategoryNewDialogInterface adapter(u"W==a==b"_s, u"a"_s, u"b"_s, listener);
    adapter.resultOfMyCategoryNewDialogInterface(u"CODE0_3"_s, u"New"_s);
    EXPECT_EQ(listener->calls, QStringList{u"CODE0_3|New|W==a==b|a|-"_s});
}

// A word of a module that is not built in often has no learning row: the entry must not be
// dropped as broken by the recalculation that follows.
TEST_F(OwnListsTest, TheAddToListCommandTogglesTheChosenList)
{
    ownList(u"L"_s, u"Animals"_s);
    install({u"ZZ"_s, u"1.0"_s, {u"123456"_s}, {}, {}});
    MyLearnUtil::operation_ADD_TO_LIST(u"123456"_s);
    AlertDriver::press(AlertDriver::top(), u"Animals"_s);
    EXPECT_EQ(entries(u"L"_s), QStringList{u"123456:1"_s});
    EXPECT_FALSE(db->isLearnWordExtExists(u"123456"_s)) << "module words get no text row";
    MyLearnUtil::operation_ADD_TO_LIST(u"123456"_s);
    AlertDriver::press(AlertDriver::top(), u"Animals (-)"_s);
    EXPECT_TRUE(entries(u"L"_s).isEmpty());
}

} // namespace
