#include "LearnerDbFixture.h"

#include "learn/MyModuleCategorySubCategory.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Words of two selected lists (A1/K1 and CUSTOM/L2), one of them also in a quiz list, and a word
// outside the selection; each has a different state.
class WordSelectionFixture : public LearnerDbFixture {
protected:
    void SetUp() override
    {
        LearnerDbFixture::SetUp();
        const auto word = [&](const QString &code, const QStringList &lists, const QString &set) {
            addWord(code, lists);
            if (!set.isEmpty())
                db->execSQL(u"UPDATE learnword SET "_s + set + u" WHERE word_code='"_s + code + u'\'');
        };
        const QString shown = u"displayed=1, displayed_datetime='2024-04-01 08:00:00'"_s;
        word(u"W==a"_s, {u"A1/K1"_s}, {});
        word(u"W==b"_s, {u"A1/K1"_s}, shown);
        word(u"W==c"_s, {u"CUSTOM/L2"_s}, shown + u", known_datetime='2024-04-02 08:00:00'"_s);
        word(u"W==d"_s, {u"A1/K1"_s, u"CUSTOM/L2"_s},
             shown + u", known_datetime='2024-04-02 08:00:00', checked_datetime='2024-04-03 08:00:00', checked_count=2"_s);
        word(u"W==e"_s, {u"CUSTOM/L2"_s, u"CUSTOM/Q"_s},
             shown + u", known_datetime='2024-04-02 08:00:00', checked_datetime='2024-04-03 08:00:00', checked_count=1, "
                     u"example_checked_datetime='2024-04-04 08:00:00', example_checked_count=1"_s);
        word(u"W==f"_s, {u"A1/K1"_s},
             u"displayed=3, displayed_datetime='2024-03-01 08:00:00', example_checked_datetime='2024-04-04 08:00:00'"_s);
        word(u"W==x"_s, {u"A1/K2"_s}, shown);
        db->updateLearnCategoryLangsAndTags(u"CUSTOM"_s, u"Q"_s, u""_s, u""_s, u"Y"_s, {}, u""_s, u""_s, u""_s);
        // An entry of the quiz list without a word code must not hide every plain word.
        db->execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code) VALUES ('CUSTOM', 'Q', NULL)"_s);
    }

    static MyModuleCategorySubCategory twoLists()
    {
        MyModuleCategorySubCategory selection(u"A1"_s, u"K1"_s, {}, {});
        selection.add(u"CUSTOM"_s, u"L2"_s, {}, {});
        return selection;
    }

    QStringList codes(const MyDataStorePtr &rows)
    {
        QStringList out;
        for (int64_t row = 0; row < rows->getRowCount(); ++row)
            out.append(cell(rows, "word_code", row));
        return out;
    }
};

struct SelectionCase {
    const char *name;
    MyLearnWordStates states;
    QStringList expected;  // ordered by module, then word code
    bool countable;        // the count query knows every option used
};

class WordSelectionTest : public WordSelectionFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(WordSelectionTest, RowsAndCountsFollowTheFilters)
{
    const auto &c = GetParam();
    const auto rows = db->getLearnWords3(twoLists(), {}, c.states, false, 0);
    EXPECT_EQ(codes(rows), c.expected);
    if (c.countable) {
        EXPECT_EQ(db->getLearnWordCountFromModuleCategorySubCategory(twoLists(), c.states), rows->getRowCount());
    }
}

MyLearnWordStates with(void (*set)(MyLearnWordStates &))
{
    MyLearnWordStates s;
    set(s);
    return s;
}

const QStringList all = {u"W==a"_s, u"W==b"_s, u"W==c"_s, u"W==d"_s, u"W==e"_s, u"W==f"_s};

INSTANTIATE_TEST_SUITE_P(
    Filters, WordSelectionTest,
    ::testing::Values(
        SelectionCase{"every pair open", {}, all, true},
        SelectionCase{"every pair closed",
                      with([](auto &s) { s.shown = s.notShown = s.known = s.notKnown = s.checked = s.notChecked =
                                             s.exampleDone = s.exampleNotDone = s.quizItems = s.plainWords = false; }),
                      all, false},
        SelectionCase{"not shown", with([](auto &s) { s.shown = false; }), {u"W==a"_s}, false},
        SelectionCase{"known", with([](auto &s) { s.notKnown = false; }), {u"W==c"_s, u"W==d"_s, u"W==e"_s}, true},
        SelectionCase{"not known", with([](auto &s) { s.known = false; }), {u"W==a"_s, u"W==b"_s, u"W==f"_s}, true},
        SelectionCase{"checked", with([](auto &s) { s.notChecked = false; }), {u"W==d"_s, u"W==e"_s}, true},
        SelectionCase{"checked exactly twice",
                      with([](auto &s) { s.lowestCheckedCount = s.highestCheckedCount = 2; }), {u"W==d"_s}, true},
        SelectionCase{"lowest bound wins over highest",
                      with([](auto &s) {
                          s.lowestCheckedCount = 1;
                          s.highestCheckedCount = 3;
                      }),
                      {u"W==d"_s, u"W==e"_s}, true},
        SelectionCase{"at most once", with([](auto &s) { s.highestCheckedCount = 1; }),
                      {u"W==a"_s, u"W==b"_s, u"W==c"_s, u"W==e"_s, u"W==f"_s}, true},
        SelectionCase{"examples not done", with([](auto &s) { s.exampleDone = false; }),
                      {u"W==a"_s, u"W==b"_s, u"W==c"_s, u"W==d"_s}, true},
        SelectionCase{"quiz items only", with([](auto &s) { s.plainWords = false; }), {u"W==e"_s}, false},
        SelectionCase{"plain words only", with([](auto &s) { s.quizItems = false; }),
                      {u"W==a"_s, u"W==b"_s, u"W==c"_s, u"W==d"_s, u"W==f"_s}, false}),
    [](const auto &info) { return testName(info.param.name); });

class WordSelectionQueriesTest : public WordSelectionFixture {};

TEST_F(WordSelectionQueriesTest, AWholeModuleIsStudiedWithoutQuizItems)
{
    MyLearnWordStates quizOnly;
    quizOnly.plainWords = false;
    const auto rows = db->getLearnWords3(MyModuleCategorySubCategory(u"CUSTOM"_s, {}, {}, {}), {}, quizOnly, false, 0);
    EXPECT_EQ(codes(rows), (QStringList{u"W==c"_s, u"W==d"_s}));
    EXPECT_EQ(db->getLearnWordCount(u"CUSTOM"_s, {}, {}), 3) << "the count of own lists takes every own-list word";
}

TEST_F(WordSelectionQueriesTest, DisplayOrderPutsNeverShownFirstThenLongestUnseen)
{
    db->execSQL(u"UPDATE learnword SET displayed=5 WHERE word_code='W==d'"_s);
    const auto rows = db->getLearnWords2(u"A1"_s, u"K1"_s, {}, {}, {}, true, 0);
    EXPECT_EQ(codes(rows), (QStringList{u"W==a"_s, u"W==f"_s, u"W==b"_s, u"W==d"_s}));
    EXPECT_EQ(db->getLearnWords2(u"A1"_s, u"K1"_s, {}, {}, {}, true, 2)->getRowCount(), 2);
    EXPECT_EQ(db->getLearnWords({})->getRowCount(), 7) << "an empty word code selects every learning row";
}

// The reads the wrong-answer passes keep: a selection in shown order, and the rows written since,
// each tested against every kept selection in one read. Both take what the selection's filters say,
// the quiz list's entry without a word code hiding nothing.
TEST_F(WordSelectionQueriesTest, ShownOrderAndMatchingReadsTakeWhatTheSelectionTakes)
{
    using Selection = MySysDataDbSQL::ShownOrderSelection;
    const auto states = [](void (*set)(MyLearnWordStates &)) { return with(set); };
    const struct {
        const char *name;
        Selection selection;
        QStringList expected;
    } cases[] = {
        {"a list", {u"A1"_s, u"K1"_s, {}, {}}, {u"W==a"_s, u"W==b"_s, u"W==d"_s, u"W==f"_s}},
        {"a list, not shown", {u"A1"_s, u"K1"_s, {}, states([](auto &s) { s.shown = false; })}, {u"W==a"_s}},
        {"plain words of a list", {u"CUSTOM"_s, u"L2"_s, {}, states([](auto &s) { s.quizItems = false; })},
         {u"W==c"_s, u"W==d"_s}},
        {"quiz items of a list", {u"CUSTOM"_s, u"L2"_s, {}, states([](auto &s) { s.plainWords = false; })},
         {u"W==e"_s}},
        {"a whole module", {u"A1"_s, {}, {}, {}}, {u"W==a"_s, u"W==b"_s, u"W==d"_s, u"W==f"_s, u"W==x"_s}},
        {"a whole module, known", {u"A1"_s, {}, {}, states([](auto &s) { s.notKnown = false; })}, {u"W==d"_s}},
        {"a whole module without its quiz items",
         {u"CUSTOM"_s, {}, {}, states([](auto &s) { s.plainWords = false; })}, {u"W==c"_s, u"W==d"_s}},
    };
    QList<Selection> selections;
    for (const auto &c : cases)
        selections << c.selection;
    QList<int64_t> rowIds;
    for (const auto &row : db->queryRows(u"SELECT rowid FROM learnword"_s, {}))
        rowIds << row.value(0).toInt();
    const auto matching = db->getLearnWordsMatching(rowIds, MySysDataDbSQL::matchingRead(selections));
    ASSERT_EQ(matching->getRowCount(), rowIds.size());
    const int64_t firstMatch = matching->getColumnNumber(u"match_0"_s);
    ASSERT_NE(firstMatch, -1);

    for (qsizetype i = 0; i < selections.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        QStringList inOrder = codes(db->getLearnWordsInShownOrder(selections[i], 0));
        inOrder.sort();
        EXPECT_EQ(inOrder, cases[i].expected);
        QStringList matched;
        for (int64_t row = 0; row < matching->getRowCount(); ++row)
            if (matching->getLongValueAt2(row, firstMatch + i).value_or(0) == 1)
                matched << cell(matching, "word_code", row);
        matched.sort();
        EXPECT_EQ(matched, cases[i].expected);
    }
}

TEST_F(WordSelectionQueriesTest, ShortFormsCountKnownWordsAndModuleRows)
{
    EXPECT_EQ(db->getLearnKnownOrCheckedWordCountFromModuleCategorySubCategory(twoLists()), 3);
    EXPECT_EQ(db->getLearnKnownOrCheckedWordCount(u"A1"_s, u"K1"_s, {}), 1);
    EXPECT_EQ(db->getLearnWordCount(u"A1"_s, u"EMPTY"_s, {}), 0);
    EXPECT_EQ(db->getLearnWordCountByWordParentModule(u"CUSTOM"_s), 7);
    EXPECT_EQ(codes(db->getLearnWordsByWordParentModule(u"CUSTOM"_s)).size(), 7);
    EXPECT_EQ(codes(db->getLearnWords(u"W==d"_s)), QStringList{u"W==d"_s});
}

TEST_F(WordSelectionQueriesTest, OneScanGivesTheWordAndKnownCountsOfTheSingleCounts)
{
    const auto counts = db->getLearnWordAndKnownOrCheckedCount(twoLists());
    EXPECT_EQ(counts.all, 6);
    EXPECT_EQ(counts.knownOrChecked, 3);
    for (const auto &selection : {twoLists(), MyModuleCategorySubCategory(u"A1"_s, u"K1"_s, {}, {}),
                                  MyModuleCategorySubCategory(u"A1"_s, u"EMPTY"_s, {}, {}),
                                  MyModuleCategorySubCategory(u"CUSTOM"_s, {}, {}, {}), MyModuleCategorySubCategory({}, {}, {}, {})}) {
        const auto one = db->getLearnWordAndKnownOrCheckedCount(selection);
        EXPECT_EQ(one.all, db->getLearnWordCountFromModuleCategorySubCategory(selection));
        EXPECT_EQ(one.knownOrChecked, db->getLearnKnownOrCheckedWordCountFromModuleCategorySubCategory(selection));
    }
}

TEST_F(WordSelectionQueriesTest, GroupedListCountsMatchTheCountOfEachList)
{
    MyLearnWordStates known, checked, examples;
    known.notKnown = false;
    checked.notChecked = false;
    examples.exampleNotDone = false;
    for (const QString &module : {u"A1"_s, u"CUSTOM"_s}) {
        const auto rows = db->getLearnCategoryCounts(module);
        QStringList lists;
        for (int64_t row = 0; row < rows->getRowCount(); ++row) {
            const QString list = rows->getStringValueAt2(row, 0).value_or(QString());
            lists.append(list);
            const MyModuleCategorySubCategory one(module, list, {}, {});
            const QList<int64_t> perList = {db->getLearnWordCountFromModuleCategorySubCategory(one, known),
                                            db->getLearnWordCountFromModuleCategorySubCategory(one, checked),
                                            db->getLearnWordCountFromModuleCategorySubCategory(one, examples),
                                            db->getLearnWordCountFromModuleCategorySubCategory(one)};
            for (int column = 1; column <= 4; ++column)
                EXPECT_EQ(rows->getLongValueAt2(row, column).value_or(-1), perList[column - 1]) << (module + u'/' + list).toStdString();
        }
        lists.sort();
        EXPECT_EQ(lists, (module == u"A1"_s ? QStringList{u"K1"_s, u"K2"_s} : QStringList{u"L2"_s, u"Q"_s}));
    }
}

} // namespace
