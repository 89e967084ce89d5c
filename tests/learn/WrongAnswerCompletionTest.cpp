#include "learn/MyLearnUtil.h"

#include "db/LearnerDbFixture.h"
#include "db/MyWordData.h"
#include "learn/MyKnownRules.h"
#include "learn/MyLearnPanelInputs.h"
#include "prgutil/MyDbUtil.h"

#include "platform/PlatformRegistry.h"
#include "platform/SeededRandomSource.h"
#include "support/ScriptedRandom.h"
#include "support/TableFileFixture.h"
#include "support/TestName.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Word {
    QString code, en;
    QString hu = {};  // "hu " and the code when empty
};
using Words = QList<Word>;

class WrongAnswerCompletionTest : public LearnerDbFixture {
protected:
    void SetUp() override
    {
        LearnerDbFixture::SetUp();
        MyDbUtil::resetRegistry();
        installScriptedRandom();
        ASSERT_TRUE(QDir().mkpath(MyDbUtil::getDatabasePath()));
    }
    // A module whose words all have learning rows and stand in its list "C1".
    void putModule(const QString &module, const Words &words)
    {
        QString d = u"table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"%1\"\ncolumns KEY\n"
                    u"table\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\n"
                    u"columns WORD_CODE AUDIO_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE\n"_s
                        .arg(module);
        for (const Word &w : words)
            d += u"row \"%1\" \"%3\" \"%2\" \"\" \"%4\" null null null\n"_s.arg(
                w.code, w.en, module, w.hu.isEmpty() ? u"hu "_s + w.code : w.hu);
        writeTableFile(MyDbUtil::getDatabasePath() + u'/' + module + u".wl"_s, d);
        MyDbUtil::openDatabases();
        for (const Word &w : words)
            addWord(w.code, {module + u"/C1"_s});
    }
    static Words numbered(int from, int to)
    {
        Words words;
        for (int code = from; code <= to; ++code)
            words.append({QString::number(code), u"word %1"_s.arg(code)});
        return words;
    }
    void setShown(const QString &code, const QString &when)
    {
        db->execSQL(u"UPDATE learnword SET displayed_datetime=? WHERE word_code=?"_s, {when, code});
    }
    static MyVector<Value> values(const QStringList &codes)
    {
        MyVector<Value> v;
        for (const QString &code : codes)
            v.add(Value(code));
        return v;
    }
    static QStringList codes(const MyVector<Value> &list)
    {
        QStringList out;
        for (const Value &entry : list)
            out << MyLearnPanelInputs::codeOf(entry).value_or(u"-"_s);
        return out;
    }
    QStringList complete(int64_t wanted, const QStringList &list, const QString &module, const QString &category,
                         const QStringList &questions, bool game = false)
    {
        MyVector<Value> entries = values(list);
        MyLearnUtil::completeMyWordDataV(wanted, entries, module, category, std::nullopt, std::nullopt,
                                         values(questions), false, game, false);
        return codes(entries);
    }
};

TEST_F(WrongAnswerCompletionTest, AFullListRunsNoQuery)
{
    putModule(u"B1"_s, numbered(2001, 2004));
    db->execSQL(u"ALTER TABLE learnword RENAME TO learnword_away"_s);
    EXPECT_EQ(complete(2, {u"2001"_s, u"2002"_s}, u"B1"_s, u"C1"_s, {u"2001"_s}), (QStringList{u"2001"_s, u"2002"_s}));
}

TEST_F(WrongAnswerCompletionTest, TheFirstLevelModuleWithSixWordsStandsInForAnOwnList)
{
    putModule(u"A1"_s, numbered(1001, 1008));
    putModule(u"B1"_s, numbered(2001, 2012));
    const QStringList questions{u"1001"_s, u"1002"_s, u"1003"_s, u"1004"_s, u"1005"_s, u"2001"_s, u"2002"_s,
                                u"2003"_s, u"2004"_s, u"2005"_s, u"2006"_s, u"1006"_s, u"W==1"_s};
    EXPECT_EQ(MyLearnUtil::getSecondaryModulesCode(values(questions)), u"B1"_s) << "B1 reaches six first";
    EXPECT_EQ(MyLearnUtil::getSecondaryModulesCode(values(questions.mid(0, 10))), std::nullopt);
    for (const QString &code : questions.mid(0, 12))
        addEntry(u"CUSTOM/L"_s, code);

    const QStringList found = complete(4, {u"2001"_s}, u"CUSTOM"_s, u"L"_s, questions);
    ASSERT_EQ(found.size(), 4);
    for (const QString &code : found.mid(1))
        EXPECT_TRUE(code >= u"2007"_s && code <= u"2012"_s) << code.toStdString();
}

TEST_F(WrongAnswerCompletionTest, AnOwnListWithoutModuleWordsDrawsFromB2)
{
    putModule(u"B2"_s, numbered(3001, 3005));
    addWord(u"W==1"_s, {u"CUSTOM/L"_s});
    addWord(u"W==2"_s, {u"CUSTOM/L"_s});
    const auto found = MyLearnUtil::completeMyWordDataAndGetWordCodeV(3, u"CUSTOM"_s, u"L"_s, std::nullopt,
                                                                      values({u"W==1"_s, u"W==2"_s}));
    ASSERT_EQ(found.size(), 3);
    for (const QString &code : found)
        EXPECT_TRUE(code.startsWith(u"300"_s)) << code.toStdString();
}

TEST_F(WrongAnswerCompletionTest, AWordShownTodayWaitsForTheWiderPassesAndIsNotLoadedBefore)
{
    putModule(u"B1"_s, numbered(2001, 2003));
    setShown(u"2002"_s, u"2024-05-01 08:00:00"_s);
    setShown(u"2003"_s, u"2024-04-28 08:00:00"_s);
    EXPECT_EQ(complete(2, {u"2001"_s}, u"B1"_s, u"C1"_s, {u"2001"_s}), (QStringList{u"2001"_s, u"2003"_s}));
    const int64_t loaded = MyLearnUtil::completionRecordsLoaded;
    EXPECT_EQ(complete(3, {u"2001"_s}, u"B1"_s, u"C1"_s, {u"2001"_s}),
              (QStringList{u"2001"_s, u"2003"_s, u"2002"_s}));
    EXPECT_EQ(MyLearnUtil::completionRecordsLoaded - loaded, 2) << "the candidates taken, nothing more";
}

TEST_F(WrongAnswerCompletionTest, RepeatedTextsAndAGamesQuestionTextsAreNotTaken)
{
    putModule(u"B1"_s,
              {{u"2001"_s, u"apple"_s}, {u"2002"_s, u"apple"_s}, {u"2003"_s, u"ox"_s}, {u"2004"_s, u"ox"_s},
               {u"2005"_s, u"pear"_s}});
    QStringList all = complete(9, {}, u"B1"_s, u"C1"_s, {});
    all.sort();
    ASSERT_EQ(all.size(), 4) << "one apple, both oxen, the pear";
    EXPECT_TRUE(all.contains(u"2003"_s) && all.contains(u"2004"_s) && all.contains(u"2005"_s));

    QStringList inGame = complete(9, {u"2001"_s}, u"B1"_s, u"C1"_s, {u"2001"_s, u"2005"_s}, true);
    EXPECT_FALSE(inGame.contains(u"2002"_s)) << "the question's own text, not even in the last passes";
    EXPECT_EQ(inGame.count(u"2001"_s), 1) << "the right answer is not offered twice";
    EXPECT_TRUE(inGame.contains(u"2005"_s)) << "the round's questions fill up at last";
}

TEST_F(WrongAnswerCompletionTest, TheRoundsQuestionsRepeatingAListedTextAreNeitherTakenNorReadInFull)
{
    putModule(u"B1"_s, {{u"2001"_s, u"apple"_s}});
    putModule(u"A1"_s, {{u"1001"_s, u"apple"_s}, {u"1002"_s, u"kiwi"_s}, {u"1003"_s, u"plum"_s}});
    const int64_t loaded = MyLearnUtil::completionRecordsLoaded;
    QStringList found = complete(4, {u"2001"_s}, u"B1"_s, u"C1"_s, {u"1001"_s, u"1002"_s, u"1003"_s});
    EXPECT_EQ(found.takeFirst(), u"2001"_s);
    found.sort();
    EXPECT_EQ(found, (QStringList{u"1002"_s, u"1003"_s}));
    EXPECT_EQ(MyLearnUtil::completionRecordsLoaded - loaded, 2) << "the questions taken, nothing more";
}

TEST_F(WrongAnswerCompletionTest, TwoWordsOfOneMeaningAreNotBothTaken)
{
    putModule(u"B1"_s, {{u"2001"_s, u"apple"_s, u"alma"_s}, {u"2002"_s, u"pomme"_s, u"alma"_s},
                        {u"2003"_s, u"pear"_s, u"k\u00f6rte"_s}});
    QStringList all = complete(9, {}, u"B1"_s, u"C1"_s, {});
    all.sort();
    ASSERT_EQ(all.size(), 2) << all.join(u' ').toStdString();
    EXPECT_EQ(all.last(), u"2003"_s);
    EXPECT_EQ(complete(9, {u"2002"_s}, u"B1"_s, u"C1"_s, {u"2002"_s}), (QStringList{u"2002"_s, u"2003"_s}))
        << "a meaning already in the list is not offered again";
}

TEST_F(WrongAnswerCompletionTest, TheLastPassLeavesTheCallersQuestionsInTheirOrder)
{
    putModule(u"B1"_s, numbered(2001, 2004));
    const MyVector<Value> questions = values({u"2001"_s, u"2002"_s, u"2003"_s, u"2004"_s});
    MyVector<Value> list = values({u"2002"_s});
    MyLearnUtil::completeMyWordDataV(4, list, u"B1"_s, u"C9"_s, std::nullopt, std::nullopt, questions, false,
                                     false, false);
    EXPECT_EQ(codes(questions), (QStringList{u"2001"_s, u"2002"_s, u"2003"_s, u"2004"_s}));
    QStringList found = codes(list);
    EXPECT_EQ(found.takeFirst(), u"2002"_s);
    found.sort();
    EXPECT_EQ(found, (QStringList{u"2001"_s, u"2003"_s, u"2004"_s})) << "found in the whole module";
}

TEST_F(WrongAnswerCompletionTest, AQuizItemTakesQuizItemsOfItsListThenTheRoundsQuestions)
{
    putModule(u"B1"_s, numbered(2001, 2010));
    MySysDataDbSQL::LearnCategoryValues quizList;
    quizList.isQuiz = u"Y"_s;
    db->setLearnCategory2(u"CUSTOM"_s, u"Q"_s, quizList);
    for (const char16_t *code : {u"W==Q==1", u"W==Q==2"})
        addWord(QString::fromUtf16(code), {u"CUSTOM/Q"_s});
    db->execSQL(u"UPDATE learnword SET known_datetime='2024-05-01 09:00:00', "
                u"displayed_datetime='2024-04-30 09:00:00' WHERE word_code='W==Q==2'"_s);
    MyVector<Value> list = values({u"W==Q==1"_s});
    MyLearnUtil::completeMyWordDataV(4, list, u"CUSTOM"_s, u"Q"_s, std::nullopt, u"B1"_s,
                                     values({u"W==Q==1"_s, u"W==Q==3"_s}), false, false, true);
    EXPECT_EQ(codes(list), (QStringList{u"W==Q==1"_s, u"W==Q==2"_s, u"W==Q==3"_s})) << "no module word";
}

TEST_F(WrongAnswerCompletionTest, AModuleWordNoOpenFileHoldsIsPassedOver)
{
    putModule(u"B1"_s, numbered(2001, 2002));
    db->setLearnWord2(u"B1"_s, u"2999"_s, {}, Date(), 0, 0);
    addEntry(u"B1/C1"_s, u"2999"_s);
    QStringList found = complete(3, {u"2001"_s}, u"B1"_s, u"C1"_s, {u"2001"_s});
    EXPECT_EQ(found, (QStringList{u"2001"_s, u"2002"_s}));
}


TEST_F(WrongAnswerCompletionTest, WritesBetweenQuestionsReachTheNextQuestionsOptions)
{
    putModule(u"B1"_s, numbered(2001, 2004));
    setShown(u"2002"_s, u"2024-04-20 08:00:00"_s);
    QStringList all = complete(9, {u"2001"_s}, u"B1"_s, u"C1"_s, {u"2001"_s});
    EXPECT_EQ(all.mid(0, 2), (QStringList{u"2001"_s, u"2002"_s})) << "the one shown word comes first";
    all.sort();
    EXPECT_EQ(all, (QStringList{u"2001"_s, u"2002"_s, u"2003"_s, u"2004"_s})) << "every pass read";

    // One row leaves the first pass's rows and another comes in.
    db->execSQL(u"UPDATE learnword SET displayed_datetime=NULL WHERE word_code='2002'"_s);
    setShown(u"2003"_s, u"2024-04-20 08:00:00"_s);
    EXPECT_EQ(complete(2, {u"2001"_s}, u"B1"_s, u"C1"_s, {u"2001"_s}), (QStringList{u"2001"_s, u"2003"_s}));

    // Every learning row gone at once: only the round's own questions are left.
    db->execSQL(u"DELETE FROM learnword"_s);
    EXPECT_EQ(complete(2, {u"2001"_s}, u"B1"_s, u"C1"_s, {u"2001"_s, u"2004"_s}), (QStringList{u"2001"_s, u"2004"_s}));
}

TEST_F(WrongAnswerCompletionTest, AnOptionIsARecordOfItsOwnAndAPictureDownloadedSinceIsShown)
{
    putModule(u"B1"_s, numbered(2001, 2002));
    const auto option = [&] {
        MyVector<Value> list = values({u"2001"_s});
        MyLearnUtil::completeMyWordDataV(2, list, u"B1"_s, u"C1"_s, std::nullopt, std::nullopt, values({u"2001"_s}),
                                         false, false, false);
        EXPECT_EQ(codes(list), (QStringList{u"2001"_s, u"2002"_s}));
        return list.size() == 2 ? list.get(1).as<MyWordData>() : nullptr;
    };
    const auto first = option();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->hasImage(0));
    first->enWord = u"changed by its screen"_s;
    EXPECT_EQ(option()->getEn(), u"word 2002"_s);

    // The module's picture pack arrives, and the folder is scanned again as after every download.
    writeTableFile(MyDbUtil::getDatabasePath() + u"/B1_img.imgx"_s,
                   u"table\nproperty DATASTORE_TYPE \"ENGLISHIMAGE\"\ncolumns WORD_CODE WORD_TYPE\nrow \"2002\" \"IMAGE\"\n"
                   u"table\nproperty DATASTORE_TYPE \"ENGLISHIMAGECONTENT\"\ncolumns IMG\nrow bytes:89504e47\n"_s);
    MyDbUtil::reopenDatabasesKeepingFiles();
    const auto later = option();
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->hasImage(0));
}

// More rows than are kept: a word written from beyond the last row kept to the front is taken,
// and one written from the front to beyond it gives its place back.
TEST_F(WrongAnswerCompletionTest, AWordMovingPastTheLastRowKeptIsFollowed)
{
    db->runInTransaction([&] {
        putModule(u"B1"_s, numbered(2001, 3000));
        // Shown a minute apart in code order, so the pass's first hundred rows are 2001 to 2100.
        db->execSQL(u"UPDATE learnword SET displayed=1, displayed_datetime=datetime('2024-01-01 00:00:00', '+' || "
                    u"(CAST(word_code AS INTEGER) - 2000) || ' minutes')"_s);
    });
    QStringList questions;
    for (int code = 2001; code <= 2099; ++code)
        questions << QString::number(code);
    const auto option = [&] { return complete(2, {u"2001"_s}, u"B1"_s, u"C1"_s, questions).value(1); };
    EXPECT_EQ(option(), u"2100"_s) << "the only one of the first hundred that is no question";
    setShown(u"3000"_s, u"2023-12-31 08:00:00"_s);
    EXPECT_EQ(option(), u"3000"_s);
    setShown(u"3000"_s, u"2024-04-01 08:00:00"_s);
    EXPECT_EQ(option(), u"2100"_s);
}

// The choices of a few rounds over a module of words in every state, for one seed of the random
// source. The expectations were recorded from the completion as it read every candidate's full
// record, pass by pass; a faster reading must choose the same words for the same draws.
struct SeedCase {
    const char *name;
    uint64_t seed;
    QStringList first, second, game, deep;
};

class WrongAnswerSeeds : public WrongAnswerCompletionTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(WrongAnswerSeeds, ChooseWhatTheFullRecordReadingChose)
{
    Words words = numbered(2001, 2040);
    words[9].en = words[10].en = u"same"_s;
    words[20].hu = words[21].hu = u"ugyanaz"_s;
    putModule(u"B1"_s, words);
    for (int code = 2001; code <= 2010; ++code)
        setShown(QString::number(code), u"2024-04-20 08:00:00"_s);
    for (int code = 2011; code <= 2020; ++code) {
        setShown(QString::number(code), u"2024-04-25 08:00:00"_s);
        db->execSQL(u"UPDATE learnword SET known_datetime=? WHERE word_code=?"_s,
                    {code <= 2015 ? u"2024-04-26 08:00:00"_s : u"2024-04-30 12:00:00"_s, QString::number(code)});
    }
    for (int code = 2021; code <= 2025; ++code)
        setShown(QString::number(code), u"2024-05-01 08:00:00"_s);
    PlatformRegistry::setRandom(std::make_unique<SeededRandomSource>(GetParam().seed));
    const QStringList questions{u"2001"_s, u"2012"_s, u"2030"_s};

    EXPECT_EQ(complete(4, {u"2001"_s}, u"B1"_s, u"C1"_s, questions), GetParam().first);
    EXPECT_EQ(complete(4, {u"2012"_s}, u"B1"_s, u"C1"_s, questions), GetParam().second);
    // A word shown meanwhile waits for the wider passes of the next questions.
    setShown(u"2005"_s, u"2024-05-01 09:30:00"_s);
    EXPECT_EQ(complete(6, {u"2030"_s}, u"B1"_s, u"C1"_s, questions, true), GetParam().game);
    EXPECT_EQ(complete(16, {u"2001"_s}, u"B1"_s, u"C1"_s, questions), GetParam().deep);
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, WrongAnswerSeeds, ::testing::Values(
    SeedCase{"seed 1", 1,
             {u"2001"_s, u"2009"_s, u"2008"_s, u"2007"_s},
             {u"2012"_s, u"2005"_s, u"2009"_s, u"2008"_s},
             {u"2030"_s, u"2010"_s, u"2024"_s, u"2004"_s, u"2035"_s, u"2020"_s},
             {u"2001"_s, u"2009"_s, u"2010"_s, u"2003"_s, u"2004"_s, u"2008"_s, u"2002"_s, u"2006"_s, u"2007"_s,
               u"2019"_s, u"2017"_s, u"2020"_s, u"2016"_s, u"2018"_s, u"2013"_s, u"2014"_s}},
    SeedCase{"seed 7", 7,
             {u"2001"_s, u"2006"_s, u"2010"_s, u"2007"_s},
             {u"2012"_s, u"2008"_s, u"2004"_s, u"2002"_s},
             {u"2030"_s, u"2020"_s, u"2024"_s, u"2032"_s, u"2018"_s, u"2027"_s},
             {u"2001"_s, u"2009"_s, u"2006"_s, u"2004"_s, u"2003"_s, u"2008"_s, u"2007"_s, u"2010"_s, u"2002"_s,
               u"2020"_s, u"2017"_s, u"2018"_s, u"2019"_s, u"2016"_s, u"2013"_s, u"2015"_s}},
    SeedCase{"seed 42", 42,
             {u"2001"_s, u"2005"_s, u"2007"_s, u"2004"_s},
             {u"2012"_s, u"2009"_s, u"2004"_s, u"2008"_s},
             {u"2030"_s, u"2003"_s, u"2007"_s, u"2021"_s, u"2028"_s, u"2025"_s},
             {u"2001"_s, u"2006"_s, u"2003"_s, u"2002"_s, u"2010"_s, u"2008"_s, u"2004"_s, u"2007"_s, u"2009"_s,
               u"2016"_s, u"2018"_s, u"2019"_s, u"2020"_s, u"2017"_s, u"2015"_s, u"2013"_s}},
    SeedCase{"seed 1000", 1000,
             {u"2001"_s, u"2008"_s, u"2004"_s, u"2009"_s},
             {u"2012"_s, u"2004"_s, u"2006"_s, u"2003"_s},
             {u"2030"_s, u"2040"_s, u"2016"_s, u"2015"_s, u"2039"_s, u"2024"_s},
             {u"2001"_s, u"2008"_s, u"2003"_s, u"2004"_s, u"2007"_s, u"2010"_s, u"2002"_s, u"2006"_s, u"2009"_s,
               u"2017"_s, u"2018"_s, u"2016"_s, u"2019"_s, u"2020"_s, u"2015"_s, u"2013"_s}},
    SeedCase{"seed 65537", 65537,
             {u"2001"_s, u"2004"_s, u"2003"_s, u"2006"_s},
             {u"2012"_s, u"2009"_s, u"2002"_s, u"2004"_s},
             {u"2030"_s, u"2026"_s, u"2029"_s, u"2025"_s, u"2014"_s, u"2010"_s},
             {u"2001"_s, u"2007"_s, u"2009"_s, u"2010"_s, u"2006"_s, u"2002"_s, u"2004"_s, u"2008"_s, u"2003"_s,
               u"2016"_s, u"2017"_s, u"2019"_s, u"2018"_s, u"2020"_s, u"2015"_s, u"2013"_s}}),
    [](const auto &info) { return testName(info.param.name); });

// A round of ten questions over a module of 450 words, as the Choose screen runs it: each question's
// statistics, its options, the shown word's learning row, and every third word a mark, with the
// clock moving on a second every other question. The rows were stored out of their code order and
// most were never shown, so the candidates tie; the longer passes hold only the first of them. The
// expectations were recorded from the completion as it read every pass's rows afresh after each write.
struct RoundCase {
    const char *name;
    uint64_t seed;
    QStringList options;  // one line of codes per question
};

class WrongAnswerRoundSeeds : public WrongAnswerCompletionTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(WrongAnswerRoundSeeds, ARoundWithWritesBetweenChoosesAsAFreshReadDid)
{
    db->runInTransaction([&] {
        putModule(u"B1"_s, numbered(2001, 2450));
        db->execSQL(u"CREATE TEMP TABLE stored AS SELECT * FROM learnword"_s);
        db->execSQL(u"DELETE FROM learnword"_s);
        db->execSQL(u"INSERT INTO learnword SELECT * FROM stored ORDER BY (CAST(word_code AS INTEGER) * 13) % 450"_s);
        db->execSQL(u"DROP TABLE stored"_s);
        for (int code = 2001; code <= 2011; ++code)
            addEntry(u"B1/S"_s, QString::number(code));
        const auto byLastDigit = [&](const QString &set, const QString &digits) {
            db->execSQL(u"UPDATE learnword SET "_s + set + u" WHERE CAST(word_code AS INTEGER) % 10 IN ("_s + digits
                        + u')');
        };
        byLastDigit(u"displayed=2, displayed_datetime='2024-04-20 08:00:00', known_datetime='2024-04-21 08:00:00'"_s,
                    u"1, 2"_s);
        // The only known words that are not due yet, so the later passes fill the options.
        db->execSQL(u"UPDATE learnword SET known_datetime='2024-04-30 12:00:00' WHERE word_code IN ('2011', '2211')"_s);
        byLastDigit(u"displayed=1, displayed_datetime='2024-04-25 08:00:00'"_s, u"3, 4"_s);
        byLastDigit(u"displayed=3, displayed_datetime='2024-05-01 07:00:00'"_s, u"5"_s);
    });
    PlatformRegistry::setRandom(std::make_unique<SeededRandomSource>(GetParam().seed));
    QStringList round;
    for (int code = 2001; code <= 2010; ++code)
        round << QString::number(code);

    QStringList asked;
    for (int i = 0; i < round.size(); ++i) {
        setClock(10, 0, i / 2);
        const QString &code = round[i];
        db->updateLearnStat(u"LEARN_DISPLAYED"_s, u"B1"_s, u"S"_s, code);
        asked << complete(4, {code}, u"B1"_s, u"S"_s, round).join(u' ');
        db->addToLearnWordDisplayed(code);
        db->updateLearnStat(u"LEARN_DISPLAYED"_s, u"B1"_s, u"S"_s, code);
        if (i % 3 == 0)
            db->runInTransaction([&] {
                if (i % 2 == 0)
                    MyKnownRules::levelUp(code);
                else
                    MyKnownRules::levelDown(code);
                db->updateLearnStat(u"LEARN_KNOWN"_s, u"B1"_s, u"S"_s, code);
            });
    }
    EXPECT_EQ(asked, GetParam().options) << asked.join(u"\", \""_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, WrongAnswerRoundSeeds, ::testing::Values(
    RoundCase{"seed 1", 1,
              {u"2001 2011 2211 2217"_s, u"2002 2011 2211 2207"_s, u"2003 2011 2211 2140"_s,
               u"2004 2011 2211 2399"_s, u"2005 2011 2211 2037"_s, u"2006 2011 2211 2037"_s,
               u"2007 2011 2211 2219"_s, u"2008 2011 2211 2220"_s, u"2009 2011 2211 2249"_s,
               u"2010 2011 2211 2040"_s}},
    RoundCase{"seed 7", 7,
              {u"2001 2011 2211 2380"_s, u"2002 2011 2211 2200"_s, u"2003 2011 2211 2286"_s,
               u"2004 2011 2211 2210"_s, u"2005 2011 2211 2118"_s, u"2006 2011 2211 2358"_s,
               u"2007 2011 2211 2376"_s, u"2008 2011 2211 2069"_s, u"2009 2011 2211 2386"_s,
               u"2010 2011 2211 2247"_s}},
    RoundCase{"seed 42", 42,
              {u"2001 2011 2211 2328"_s, u"2002 2011 2211 2017"_s, u"2003 2011 2211 2177"_s,
               u"2004 2011 2211 2350"_s, u"2005 2011 2211 2256"_s, u"2006 2011 2211 2129"_s,
               u"2007 2011 2211 2018"_s, u"2008 2011 2211 2179"_s, u"2009 2011 2211 2260"_s,
               u"2010 2011 2211 2176"_s}},
    RoundCase{"seed 1000", 1000,
              {u"2001 2011 2211 2269"_s, u"2002 2011 2211 2359"_s, u"2003 2011 2211 2086"_s,
               u"2004 2011 2211 2057"_s, u"2005 2011 2211 2397"_s, u"2006 2011 2211 2347"_s,
               u"2007 2011 2211 2069"_s, u"2008 2011 2211 2207"_s, u"2009 2011 2211 2148"_s,
               u"2010 2011 2211 2329"_s}},
    RoundCase{"seed 65537", 65537,
              {u"2001 2011 2211 2218"_s, u"2002 2011 2211 2320"_s, u"2003 2011 2211 2129"_s,
               u"2004 2011 2211 2017"_s, u"2005 2011 2211 2030"_s, u"2006 2011 2211 2039"_s,
               u"2007 2011 2211 2040"_s, u"2008 2011 2211 2138"_s, u"2009 2011 2211 2398"_s,
               u"2010 2011 2211 2268"_s}}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
