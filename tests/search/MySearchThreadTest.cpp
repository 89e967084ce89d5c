#include "SearchFixture.h"

#include "db/MyWordData.h"
#include "prgutil/ProgramState.h"
#include "search/MySearchNow.h"
#include "search/MySearchThread.h"
#include "support/AlertDriver.h"
#include "support/DictionaryGenerator.h"
#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "support/UiLanguage.h"
#include "util/MyException.h"
#include "util/MyTask.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Word rows 0 to 11. Row 7 has the code 12345 and an example; "apply" carries weights of the
// wrong length; "run" stands under two index rows, the second lowering the weight of row 4.
const QString MODULE_A1 = uR"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "A1"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE
row "10001" "apple" "" "alma" null null null
row "10002" "apple pie" "" "alm\u00e1s pite" null null null
row "10003" "pineapple" "" "anan\u00e1sz" null null null
row "10004" "Run" "" "fut" null null null
row "10005" "run away" "" "elszalad" null null null
row "10006" "player" "" "j\u00e1t\u00e9kos" null null null
row "10007" "caf\u00e9" "" "k\u00e1v\u00e9z\u00f3" null null null
row "12345" "make" "" "csin\u00e1l" "I make tea." null "Te\u00e1t f\u0151z\u00f6k."
row "12346" "apply" "" "alkalmaz" null null null
row "12347" "cafeteria" "" "\u00e9tkezde" null null null
row "12348" "ice cream" "" "fagylalt" null null null
row "12349" "cream ice" "" "kr\u00e9mj\u00e9g" null null null
table
property DATASTORE_TYPE "ENGLISHWORDINDEX"
columns WORD WORD_ORIG TYPE WORDIDS LENGTHS
row "123456" "123456" 1 ints:0 ints:1
row "alma" "alma" 3 ints:0 ints:4
row "almas" "alm\u00e1s" 3 ints:1 ints:10
row "apple" "apple" 1 ints:1,0 ints:9,5
row "apply" "apply" 1 ints:8 ints:5,6
row "away" "away" 1 ints:4 ints:20
row "cafe" "caf\u00e9" 1 ints:6 ints:4
row "cafeteria" "cafeteria" 1 ints:9 ints:9
row "cream" "cream" 1 ints:10,11 ints:7,3
row "fut" "fut" 3 ints:3 ints:3
row "ice" "ice" 1 ints:10,11 ints:2,9
row "make" "make" 1 ints:7 ints:4
row "make" "make" 4 ints:7 ints:11
row "pie" "pie" 1 ints:1 ints:9
row "pineapple" "pineapple" 1 ints:2 ints:9
row "pite" "pite" 3 ints:1 ints:10
row "player" "player" 1 ints:5 ints:6
row "run" "run" 1 ints:3,4 ints:3,8
row "run" "run" 2 ints:4 ints:2
row "tea" "tea" 4 ints:7 ints:11
)"_s;

// A module whose index has no weights: its hits rank by row.
const QString MODULE_B1 = uR"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "B1"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE US_WORD HU_WORD
row "20001" "river" "foly\u00f3"
row "20002" "ride" "lovagol"
row "20003" "rise" "emelkedik"
table
property DATASTORE_TYPE "ENGLISHWORDINDEX"
columns WORD WORD_ORIG TYPE WORDIDS
row "ride" "ride" 1 ints:1
row "rise" "rise" 1 ints:2
row "river" "river" 1 ints:0
)"_s;

// An old dictionary without a word index.
const QString DICTIONARY_WITHOUT_INDEX = uR"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "D1"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE US_WORD HU_WORD
row "30001" "apple" "alma"
)"_s;

class SearchTest : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        put(u"A1.wl"_s, MODULE_A1);
        addOwnWord(u"W==1"_s, u"apple"_s, u"alma"_s);
        addOwnWord(u"W==2"_s, u"apple pie"_s, u"alm\u00e1s pite"_s);
        addOwnWord(u"W==3"_s, u"run"_s, u"fut"_s);
        addOwnWord(u"W==4"_s, u"Run"_s, u"fut\u00e1s"_s);
        addOwnWord(u"W==5"_s, u"run (fast)"_s, u"gyorsan fut"_s);
        addOwnWord(u"W==6"_s, u"caf\u00e9"_s, u"k\u00e1v\u00e9"_s);
        // Neither a quiz item nor a row of a module word is searched.
        addOwnWord(u"W==Q==1"_s, u"apple quiz"_s, u"k\u00e9rd\u00e9s"_s, u"<quiz/>"_s);
        addOwnWord(u"10001"_s, u"apple"_s, u"alma"_s);
    }
};

struct SearchCase {
    const char *name;
    QString query;
    QString expected;
    bool whole = false;
    bool exact = false;
    bool examples = false;
    bool loose = true;
    bool direction = true;
};

// Every case by both ways of searching: through the tables, and from memory.
class SearchCases : public SearchTest, public ::testing::WithParamInterface<std::tuple<SearchCase, SearchPath>> {
protected:
    SearchPathSwitch path{std::get<1>(GetParam())};
};

TEST_P(SearchCases, FindsWhatTheOptionsAskFor)
{
    const SearchCase &c = std::get<0>(GetParam());
    path.ready();
    MySearchThread job;
    SearchRecorder receiver;
    job.myInit(c.query, c.direction, c.whole, c.exact, c.examples, true, c.loose, 0, &receiver);
    detach(job.run());
    EXPECT_EQ(receiver.describe(), c.expected);
    EXPECT_EQ(receiver.deliveries, 1);
    EXPECT_TRUE(job.stop) << "a job that ended says so";
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SearchCases,
    ::testing::Combine(::testing::Values(
        SearchCase{"a word code first with weight 0", u"#12345"_s, u"A1:7 A1:0"_s},
        SearchCase{"five characters look no code up", u"#1234"_s, u"A1:0"_s},
        SearchCase{"a code with a letter looks no code up", u"#12a45"_s, u""_s},
        SearchCase{"whole words: apple finds both own words", u"apple"_s,
                   u"CUSTOM:W==1 CUSTOM:W==2 A1:0 A1:1"_s, true},
        SearchCase{"whole words: pie finds the second", u"pie"_s, u"CUSTOM:W==2 A1:1"_s, true},
        SearchCase{"whole words: app finds neither", u"app"_s, u""_s, true},
        SearchCase{"prefix: app finds both, weights of the wrong length count 100", u"app"_s,
                   u"CUSTOM:W==1 CUSTOM:W==2 A1:0 A1:1 A1:8"_s},
        SearchCase{"prefix: pi finds the second", u"pi"_s, u"CUSTOM:W==2 A1:1 A1:2"_s},
        SearchCase{"typed with accents: only accented words", u"caf\u00e9"_s, u"CUSTOM:W==6 A1:6"_s},
        SearchCase{"typed without accents: accented words too", u"cafe"_s, u"CUSTOM:W==6 A1:6 A1:9"_s},
        SearchCase{"loose off: accents matter even typed plain", u"cafe"_s, u"A1:9"_s, false, false, false,
                   false},
        SearchCase{"examples off: no example hit", u"make"_s, u"A1:7"_s},
        SearchCase{"examples on: after the word hits", u"make"_s, u"A1:7 A1:7e"_s, false, false, true},
        SearchCase{"examples on: an example alone", u"tea"_s, u"A1:7e"_s, false, false, true},
        SearchCase{"two tokens keep the first token's weights", u"ice cream"_s, u"A1:10 A1:11"_s},
        SearchCase{"two tokens the other way round", u"cream ice"_s, u"A1:11 A1:10"_s},
        SearchCase{"a later index row overwrites a weight", u"run"_s,
                   u"CUSTOM:W==3 CUSTOM:W==4 CUSTOM:W==5 A1:4 A1:3"_s, true},
        SearchCase{"no hit: the other direction", u"alma"_s, u"hu| CUSTOM:W==1 CUSTOM:W==2 A1:0 A1:1"_s},
        SearchCase{"no hit either way: without the ending", u"players"_s, u"A1:5"_s},
        SearchCase{"capitals match no ending", u"PLAYERS"_s, u""_s},
        SearchCase{"an ending that leaves no stem is not cut", u"es"_s, u""_s},
        SearchCase{"an ending that leaves one letter is not cut", u"ys"_s, u""_s},
        SearchCase{"exact: own run by Run, module Run by run", u"Run"_s, u"CUSTOM:W==3 A1:3"_s, false, true,
                   false, false},
        SearchCase{"exact: own Run and run (fast) not by run", u"run"_s, u"CUSTOM:W==3 A1:3"_s, false, true,
                   false, false}),
                       ::testing::Values(SearchPath::IndexTable, SearchPath::MemoryIndex)),
    [](const auto &info) {
        return testName(std::get<0>(info.param).name) + "_" + searchPathName(std::get<1>(info.param));
    });

TEST_F(SearchTest, AModuleWithoutWeightsRanksByRow)
{
    put(u"B1.wl"_s, MODULE_B1);
    MySearchThread job;
    SearchRecorder receiver;
    job.myInit(u"ri"_s, true, false, false, false, true, true, 0, &receiver);
    detach(job.run());
    EXPECT_EQ(receiver.describe(), u"B1:0 B1:1 B1:2"_s);
    EXPECT_EQ(receiver.tokens, QStringList{u"ri"_s});
}

TEST_F(SearchTest, TheTokensSearchedAreDeliveredWithTheDirectionThatFoundThem)
{
    MySearchThread job;
    SearchRecorder receiver;
    job.myInit(u"  Players"_s, true, false, false, false, true, true, 0, &receiver);
    detach(job.run());
    EXPECT_EQ(receiver.describe(), u"A1:5"_s);
    EXPECT_EQ(receiver.tokens, QStringList{u"player"_s}) << "the retry cuts the query as passed in";
    EXPECT_TRUE(receiver.direction);

    SearchRecorder short_;
    job.myInit(u"a b c\u00e1f\u00e9s"_s, true, false, false, false, true, false, 0, &short_);
    detach(job.run());
    EXPECT_EQ(short_.tokens, QStringList{u"c\u00e1f\u00e9s"_s}) << "short tokens dropped, accents kept";
}

TEST_F(SearchTest, ShortTokensOnlyListEveryOwnWordByCode)
{
    MySearchThread job;
    SearchRecorder receiver;
    job.myInit(u"a b"_s, true, false, false, false, true, true, 0, &receiver);
    detach(job.run());
    EXPECT_EQ(receiver.describe(), u"CUSTOM:W==1 CUSTOM:W==2 CUSTOM:W==3 CUSTOM:W==4 CUSTOM:W==5 CUSTOM:W==6"_s);
}

TEST_F(SearchTest, ADictionaryWithoutIndexShowsTheMessageAndDeliversNothing)
{
    put(u"D1.wdic"_s, DICTIONARY_WITHOUT_INDEX);
    ProgramState::setProgramStarted(true);
    useUiLanguage(u"en"_s);
    MySearchThread job;
    SearchRecorder receiver;
    job.myInit(u"apple"_s, true, false, false, false, true, true, 0, &receiver);
    detach(job.run());
    EXPECT_EQ(receiver.deliveries, 0) << "own and module hits found before are not delivered";
    EXPECT_EQ(receiver.listViews, 1);
    EXPECT_TRUE(job.stop);
    scheduler->advance(500);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), u""_s);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()),
              u"Search works only with the newer versions of the modules. Please update the downloaded files."_s);
    AlertDriver::press(AlertDriver::top(), u"Ok"_s);
    forgetUiLanguage();
    ProgramState::setProgramStarted(false);

    SearchRecorder withoutDictionaries;
    job.myInit(u"apple"_s, true, false, false, false, false, true, 0, &withoutDictionaries);
    detach(job.run());
    EXPECT_EQ(withoutDictionaries.describe(), u"CUSTOM:W==1 CUSTOM:W==2 A1:0 A1:1"_s)
        << "the dictionary is only searched with external dictionaries on";
}

TEST_F(SearchTest, ADamagedIndexShowsTheErrorAndDeliversNothing)
{
    put(u"C1.wl"_s, uR"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "C1"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE US_WORD HU_WORD
row "40001" "apple" "alma"
table
property DATASTORE_TYPE "ENGLISHWORDINDEX"
columns WORD WORD_ORIG TYPE WORDIDS
row "apple" "apple" 1 raw:7A:00
)"_s);
    MySearchThread job;
    SearchRecorder receiver;
    job.myInit(u"apple"_s, true, false, false, false, true, true, 0, &receiver);
    detach(job.run());
    EXPECT_EQ(receiver.deliveries, 0);
    EXPECT_TRUE(job.stop);
    scheduler->advance(500);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"The module file C1 is damaged; download it again."_s);
    // The reader tells of the file it could not read; the search's failure is the same damage.
    AlertDriver::press(AlertDriver::top(), u"Ok"_s);
    scheduler->advance(500);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

TEST_F(SearchTest, AStoppedJobDeliversNothing)
{
    MySearchThread job;
    SearchRecorder receiver;
    job.myInit(u"apple"_s, true, false, false, false, true, true, 0, &receiver);
    job.stop = true;
    detach(job.run());
    EXPECT_EQ(receiver.deliveries, 0);
    EXPECT_EQ(receiver.listViews, 0);
    EXPECT_TRUE(job.stop);
}

TEST_F(SearchTest, AReceiverErrorGoesToTheErrorBox)
{
    struct Throwing : SearchRecorder {
        void initSearchResults(MySearchDataStorePtr, const MyVector<QString> &, bool) override
        {
            throw MyException(u"receiver failed"_s);
        }
    } receiver;
    MySearchThread job;
    job.myInit(u"apple"_s, true, false, false, false, true, true, 0, &receiver);
    detach(job.run());
    scheduler->advance(500);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).contains(u"receiver failed"_s));
    AlertDriver::press(AlertDriver::top(), u"Ok"_s);
}

TEST_F(SearchTest, TheMaximumKeepsOwnWordsFirst)
{
    for (int i = 10; i < 40; ++i)
        addOwnWord(u"W==x%1"_s.arg(i), u"apple %1"_s.arg(i), u"alma"_s);
    MySearchThread job;
    SearchRecorder receiver;
    job.myInit(u"apple"_s, true, false, false, false, true, true, 20, &receiver);
    detach(job.run());
    ASSERT_TRUE(receiver.results);
    ASSERT_EQ(receiver.results->getRowCount(), 20);
    for (int64_t row = 0; row < 20; ++row)
        EXPECT_EQ(receiver.results->getStringValueAt2(row, MySearchDataStore::MODULECODE), u"CUSTOM"_s);

    SearchRecorder few;
    job.myInit(u"apple"_s, true, false, false, false, true, true, 3, &few);
    detach(job.run());
    EXPECT_EQ(few.describe(), u"CUSTOM:W==1 CUSTOM:W==2 CUSTOM:W==x10"_s);
}

TEST_F(SearchTest, SearchNowHasItsRowsOnReturn)
{
    MySearchNow now;
    now.fullInit(u"run"_s, true, true, 20);
    ASSERT_TRUE(now.searchDataStore);
    ASSERT_EQ(now.searchDataStore->getRowCount(), 2);
    const auto own = now.searchDataStore->getWordData(0);
    EXPECT_EQ(own->wordCode, u"W==3"_s);
    EXPECT_FALSE(own->wordDb);
    const auto module = now.searchDataStore->getWordData(1);
    EXPECT_EQ(module->wordCode, u"10004"_s);
    EXPECT_EQ(module->getModule_code(), u"A1"_s);
    EXPECT_EQ(module->rowId, 3);

    put(u"D1.wdic"_s, DICTIONARY_WITHOUT_INDEX);
    MySearchNow abandoned;
    abandoned.fullInit(u"run"_s, true, true, 20);
    EXPECT_FALSE(abandoned.searchDataStore) << "external dictionaries are on, and one has no index";
    scheduler->advance(500);
    AlertDriver::press(AlertDriver::top(), u"Ok"_s);
}

TEST_F(SearchTest, ARowThatCarriesAWordCodeIsLookedUpInItsModule)
{
    MySearchDataStore table;
    table.addRow(MySearchDataStore::makeRow(u"A1"_s, MySearchDataStore::BY_WORD_CODE, u"12345"_s, false));
    const auto word = table.getWordData(0);
    EXPECT_EQ(word->rowId, 7);
    EXPECT_EQ(word->getEn(), u"make"_s);
}

TEST_F(SearchTest, TheIndexIsBuiltWhenItsFileOpensAndDroppedWhenItCloses)
{
    const auto file = MyDbUtil::getWordDb(u"A1"_s);
    ASSERT_TRUE(file);
    ASSERT_TRUE(spinUntil([&file] { return bool(file->searchIndex); })) << "built with no search";
    file->close();
    EXPECT_FALSE(file->searchIndex);
}

// A rescan or the end of a test drops a build that has not finished: it is waited for, and what it
// made reaches no file.
TEST_F(SearchTest, ABuildDroppedMidWayReachesNoFile)
{
    writeGeneratedDictionary(folder + u"/GEN.wl"_s, {.words = 20'000, .seed = 3});
    MyDbUtil::resetRegistry();
    const auto file = MyDbUtil::getWordDb(u"GEN"_s);
    ASSERT_TRUE(file && file->searchIndexBuild);
    MyDbUtil::openDatabases();
    EXPECT_FALSE(file->searchIndexBuild) << "the rescan closed the file and dropped its build";
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(file->searchIndex);
    const auto reopened = MyDbUtil::getWordDb(u"GEN"_s);
    ASSERT_TRUE(reopened && reopened != file);
    EXPECT_TRUE(spinUntil([&reopened] { return bool(reopened->searchIndex); })) << "the reopened file builds anew";
}

} // namespace
