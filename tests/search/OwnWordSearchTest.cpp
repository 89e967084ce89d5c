// The own words as the search finds them, through their table and from memory alike, and the
// memory kept as the table changes.

#include "SearchFixture.h"

#include "learn/MyLearnUtil.h"
#include "search/MySearchOwnWords.h"
#include "search/MySearchThread.h"
#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "util/MyTask.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Codes in code point order: digits, capitals, small letters, then a full-width letter (one
// UTF-16 unit above the surrogates) before a face (a surrogate pair), which UTF-16 units would
// put the other way round.
class OwnWords : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        addOwnWord(u"W==1"_s, u"APPLE tart"_s, u"almatorta"_s);
        addOwnWord(u"W==2"_s, u"\u00c9LET"_s, u"LIFE"_s);
        addOwnWord(u"W==3"_s, u"\u00e9let"_s, u"\u00e9let"_s);
        addOwnWord(u"W==4"_s, u"a_c"_s, u"al\u00e1h\u00fazott"_s);
        addOwnWord(u"W==5"_s, u"abc"_s, u"\u00e1b\u00e9c\u00e9"_s);
        addOwnWord(u"W==\U0001F600"_s, u"order face"_s, u"rend"_s);
        addOwnWord(u"W==\uFF21"_s, u"order wide"_s, u"rend"_s);
        addOwnWord(u"W==Z"_s, u"order capital"_s, u"rend"_s);
        addOwnWord(u"W==z"_s, u"order small"_s, u"rend"_s);
        addOwnWord(u"W==6"_s, u"apple quiz"_s, u"k\u00e9rd\u00e9s"_s, u"<quiz/>"_s);
        addOwnWord(u"10001"_s, u"apple"_s, u"alma"_s);
    }

    static QString search(const QString &query, bool whole = false, bool exact = false, bool loose = true,
                          bool direction = true, int64_t max = 0)
    {
        MySearchThread job;
        SearchRecorder receiver;
        job.myInit(query, direction, whole, exact, false, true, loose, max, &receiver);
        detach(job.run());
        return receiver.describe();
    }
};

struct OwnWordCase {
    const char *name;
    QString query;
    QString expected;
    bool whole = false;
    bool exact = false;
    bool loose = true;
    bool direction = true;
    int64_t max = 0;
};

class OwnWordCases : public OwnWords, public ::testing::WithParamInterface<std::tuple<OwnWordCase, SearchPath>> {
protected:
    SearchPathSwitch path{std::get<1>(GetParam())};
};

TEST_P(OwnWordCases, AreFoundAsTheTableFindsThem)
{
    const OwnWordCase &c = std::get<0>(GetParam());
    path.ready();
    EXPECT_EQ(search(c.query, c.whole, c.exact, c.loose, c.direction, c.max), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Memory, OwnWordCases,
    ::testing::Combine(
        ::testing::Values(
            OwnWordCase{"loose off: ASCII capitals match", u"apple"_s, u"CUSTOM:W==1"_s, false, false, false},
            OwnWordCase{"accented capitals do not match", u"\u00e9let"_s, u"CUSTOM:W==3"_s},
            OwnWordCase{"an underscore is a letter", u"a_c"_s, u"CUSTOM:W==4"_s},
            OwnWordCase{"a word inside the text", u"tart"_s, u"CUSTOM:W==1"_s},
            OwnWordCase{"whole words: the last word", u"tart"_s, u"CUSTOM:W==1"_s, true},
            OwnWordCase{"whole words: a prefix is no word", u"tar"_s, u""_s, true},
            OwnWordCase{"two tokens both in the text", u"tart apple"_s, u"CUSTOM:W==1"_s},
            OwnWordCase{"codes in code point order", u"order"_s,
                        u"CUSTOM:W==Z CUSTOM:W==z CUSTOM:W==\uFF21 CUSTOM:W==\U0001F600"_s},
            OwnWordCase{"the maximum takes the first codes", u"order"_s, u"CUSTOM:W==Z CUSTOM:W==z"_s, false, false,
                        true, true, 2},
            OwnWordCase{"short tokens only: every own word", u"a b"_s,
                        u"CUSTOM:W==1 CUSTOM:W==2 CUSTOM:W==3 CUSTOM:W==4 CUSTOM:W==5 CUSTOM:W==Z CUSTOM:W==z "
                        u"CUSTOM:W==\uFF21 CUSTOM:W==\U0001F600"_s},
            OwnWordCase{"exact and loose: the folded text", u"Apple Tart"_s, u"CUSTOM:W==1"_s, false, true},
            OwnWordCase{"exact, loose off: the case counts", u"apple tart"_s, u""_s, false, true, false},
            OwnWordCase{"the Hungarian side", u"life"_s, u"hu| CUSTOM:W==2"_s, false, false, false, false},
            OwnWordCase{"no hit: the other side", u"almatorta"_s, u"hu| CUSTOM:W==1"_s}),
        ::testing::Values(SearchPath::IndexTable, SearchPath::MemoryIndex)),
    [](const auto &info) {
        return testName(std::get<0>(info.param).name) + "_" + searchPathName(std::get<1>(info.param));
    });

class OwnWordChanges : public OwnWords {
protected:
    void SetUp() override
    {
        OwnWords::SetUp();
        path.ready();
    }

    // The search asked its own words from memory.
    static bool fromMemory() { return MySearchOwnWords::ready(AppUtil::getSysDataDb()) != nullptr; }

    SearchPathSwitch path{SearchPath::MemoryIndex};
};

// Saved by the program's own writes or by a plain statement as the synchronisation runs them:
// each is seen at the next search.
TEST_F(OwnWordChanges, AWordSavedChangedOrDeletedAfterTheReadingIsFoundAsStored)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    EXPECT_EQ(search(u"kiwi"_s), u""_s);

    addOwnWord(u"W==7"_s, u"kiwi"_s, u"kivi"_s);
    ASSERT_TRUE(fromMemory());
    EXPECT_EQ(search(u"kiwi"_s), u"CUSTOM:W==7"_s) << "saved";

    addOwnWord(u"W==7"_s, u"kiwi fruit"_s, u"kivi"_s);
    ASSERT_TRUE(fromMemory());
    EXPECT_EQ(search(u"fruit"_s), u"CUSTOM:W==7"_s) << "saved again under the same code";
    EXPECT_EQ(search(u"kiwi"_s), u"CUSTOM:W==7"_s) << "once";

    db.execSQL(u"UPDATE learnwordext SET word1='mango', word1_search='mango' WHERE word_code='W==7'"_s);
    ASSERT_TRUE(fromMemory());
    EXPECT_EQ(search(u"kiwi"_s), u""_s) << "changed";
    EXPECT_EQ(search(u"mango"_s), u"CUSTOM:W==7"_s);

    db.deleteLearnWordExt(u"W==7"_s);
    ASSERT_TRUE(fromMemory());
    EXPECT_EQ(search(u"mango"_s), u""_s) << "deleted";
}

// Inside a transaction the table answers, since its changes may still go; after a rollback the
// memory holds what the table holds again.
TEST_F(OwnWordChanges, AChangeInAnOpenTransactionIsAnsweredByTheTableUntilItEnds)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.beginTransaction();
    addOwnWord(u"W==8"_s, u"papaya"_s, u"papaja"_s);
    db.deleteLearnWordExt(u"W==1"_s);
    EXPECT_FALSE(fromMemory());
    EXPECT_EQ(search(u"papaya"_s), u"CUSTOM:W==8"_s);
    EXPECT_EQ(search(u"apple"_s), u""_s);
    db.rollbackTransaction();

    ASSERT_TRUE(fromMemory());
    EXPECT_EQ(search(u"papaya"_s), u""_s);
    EXPECT_EQ(search(u"apple"_s), u"CUSTOM:W==1"_s);
}

// The synchronisation empties the table with one statement without a condition.
TEST_F(OwnWordChanges, TheTableEmptiedAtOnceLeavesNoWord)
{
    AppUtil::getSysDataDb().execSQL(u"DELETE FROM learnwordext"_s);
    ASSERT_TRUE(fromMemory());
    EXPECT_EQ(search(u"a b"_s), u""_s);
}

// Words written while the reading goes on in steps are read again before the first answer.
TEST_F(OwnWordChanges, WordsWrittenWhileTheyAreReadAreFoundAsStored)
{
    AppUtil::closeSysDataDb();
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.runInTransaction([] {
        for (int i = 0; i < 5000; ++i)
            addOwnWord(u"W==m%1"_s.arg(i, 5, 10, QChar(u'0')), u"melon %1"_s.arg(i), u"dinnye"_s);
    });
    EXPECT_FALSE(fromMemory()) << "the first ask starts the reading";
    QCoreApplication::processEvents();
    addOwnWord(u"W==m00000"_s, u"lemon"_s, u"citrom"_s);
    db.deleteLearnWordExt(u"W==m04999"_s);
    ASSERT_TRUE(spinUntil([] { return fromMemory(); }));
    EXPECT_EQ(search(u"lemon"_s), u"CUSTOM:W==m00000"_s);
    EXPECT_EQ(search(u"melon 4999"_s), u""_s);
    EXPECT_EQ(search(u"melon 4998"_s), u"CUSTOM:W==m04998"_s);
}

// The wrong-answer completion follows the row changes of the same connection: whichever of the two
// starts first, the other still sees every write.
TEST_F(OwnWordChanges, AWrongAnswerCompletionOnTheSameConnectionLeavesThemKeptUpToDate)
{
    const auto completeOwnList = [] {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        for (const QString &code : {u"W==1"_s, u"W==2"_s, u"W==3"_s}) {
            db.setLearnWord(code, Date());
            db.setLearnCategoryDetail(u"CUSTOM"_s, u"L"_s, code, 1, std::nullopt, 0, 0);
        }
        const MyVector<QString> found =
            MyLearnUtil::completeMyWordDataAndGetWordCodeV(2, u"CUSTOM"_s, u"L"_s, std::nullopt, {});
        EXPECT_EQ(found.size(), 2) << "the own list completed the answers";
    };

    completeOwnList();
    addOwnWord(u"W==7"_s, u"kiwi"_s, u"kivi"_s);
    ASSERT_TRUE(fromMemory());
    EXPECT_EQ(search(u"kiwi"_s), u"CUSTOM:W==7"_s) << "the completion after the search";

    AppUtil::closeSysDataDb();
    completeOwnList();
    ASSERT_TRUE(spinUntil([] { return fromMemory(); }));
    addOwnWord(u"W==8"_s, u"mango"_s, u"mang\u00f3"_s);
    ASSERT_TRUE(fromMemory());
    EXPECT_EQ(search(u"mango"_s), u"CUSTOM:W==8"_s) << "the completion before the search";
}

// More rows written between two searches than the connection's log keeps: the words are read
// anew, the table answering meanwhile.
TEST_F(OwnWordChanges, WordsWrittenBeyondWhatTheLogKeepsAreReadAnew)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.runInTransaction([&db] {
        for (int i = 0; i < 5000; ++i)
            db.setDbParameter(u"filler %1"_s.arg(i), u"x"_s);
    });
    addOwnWord(u"W==9"_s, u"papaya"_s, u"papaja"_s);
    db.runInTransaction([&db] {
        for (int i = 0; i < 5000; ++i)
            db.setDbParameter(u"filler %1"_s.arg(i), u"y"_s);
    });
    EXPECT_EQ(search(u"papaya"_s), u"CUSTOM:W==9"_s) << "from the table";
    ASSERT_TRUE(spinUntil([] { return fromMemory(); }));
    EXPECT_EQ(search(u"papaya"_s), u"CUSTOM:W==9"_s) << "from memory";
    EXPECT_EQ(search(u"tart"_s), u"CUSTOM:W==1"_s);
}

} // namespace
