// Word selections: the learning rows of the words in a chosen set of lists, filtered by state.
#include "db/LearnerSqlText.h"
#include "db/MySysDataDbSQL.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "util/MyDataStore.h"

using namespace Qt::StringLiterals;
using namespace LearnerSqlText;

namespace {

const QString learnWordColumns =
    u"module_code, '' category_code, word_code, displayed, displayed_datetime, known_datetime, checked_datetime, "
    u"checked_count, example_checked_datetime, example_checked_count, example_checked_status, modify_date, "
    u"mod_up_id, mod_dev_id"_s;
const QList<int> learnWordTypes = {3, 3, 3, 1, 3, 3, 3, 1, 3, 1, 3, 3, 5, 1};

// The words some quiz list holds, looked up row by row.
const QString quizItem =
    u"EXISTS (SELECT 1 FROM learncategory_detail qd, learncategory q WHERE qd.word_code=learnword.word_code"
    u" and q.module_code=qd.module_code and q.category_code=qd.category_code and q.is_quiz='Y')"_s;
// The same words as one list, read once for a statement: over a whole module, the row by row look-up
// costs more than the rest of the read. A null code is in no quiz list, as in the look-up.
const QString quizWords =
    u"(SELECT qd.word_code FROM learncategory q, learncategory_detail qd WHERE q.is_quiz='Y'"
    u" and qd.module_code=q.module_code and qd.category_code=q.category_code and qd.word_code IS NOT NULL)"_s;
const QString quizItemListed = u"learnword.word_code IN "_s + quizWords;
const QString plainWordListed = u"(learnword.word_code IS NULL OR learnword.word_code NOT IN "_s + quizWords + u')';

// How the lists' entries are looked up: all at once, for many rows, or row by row, for a few.
enum class EntryLookUp { AllAtOnce, ByRow };
// How the quiz items are told: row by row, or from one list of them.
enum class QuizLookUp { ByRow, Listed };

// The lists of the selection as one condition; none when no entry names a module.
void addListCondition(SqlConditions &conditions, const MyModuleCategorySubCategory &selection,
                      bool byWordParentModule, EntryLookUp lookUp = EntryLookUp::AllAtOnce)
{
    // The lists go into one look-up of their entries, which the entry index serves list by list;
    // a look-up per list would make the database scan every learning row once per list.
    QStringList lists;
    QList<Value> listValues;
    QStringList modules;
    QList<Value> moduleValues;
    // Row by row, a word's own entries are found through the word code index; a "+" keeps SQLite
    // from walking a whole module's entries through the list index instead.
    const QString entryColumn = lookUp == EntryLookUp::ByRow ? u"+learncategory_detail."_s : u"learncategory_detail."_s;
    for (qsizetype i = 0; i < selection.size(); ++i) {
        const Text &module = selection.moduleCodeV().get(i);
        const Text &category = selection.categoryCodeV().get(i);
        const Text &subcategory = selection.subCategoryCodeV().get(i);
        if (isEmptyCode(module))
            continue;
        if (byWordParentModule && category == MySysDataDbSQL::BY_WORD_PARENT_MODULE) {
            modules.append(u"(module_code=?)"_s);
            moduleValues.append(module);
            continue;
        }
        QString entry = u'(' + entryColumn + u"module_code=?"_s;
        listValues.append(module);
        if (!isEmptyCode(category)) {
            entry += u" and "_s + entryColumn + u"category_code=?"_s;
            listValues.append(category);
            if (!isEmptyCode(subcategory)) {
                entry += u" and "_s + entryColumn + u"subcategory_code=?"_s;
                listValues.append(subcategory);
            }
        }
        lists.append(entry + u')');
    }
    QStringList entries;
    if (!lists.isEmpty() && lookUp == EntryLookUp::AllAtOnce)
        entries.append(u"(word_code in (SELECT word_code FROM learncategory_detail WHERE "_s + lists.join(u" or "_s)
                       + u"))"_s);
    else if (!lists.isEmpty())
        entries.append(u"EXISTS (SELECT 1 FROM learncategory_detail WHERE "
                       u"learncategory_detail.word_code=learnword.word_code and ("_s
                       + lists.join(u" or "_s) + u"))"_s);
    entries += modules;
    if (!entries.isEmpty())
        conditions.addSql(u'(' + entries.join(u" or "_s) + u')', listValues + moduleValues);
}

void addPair(SqlConditions &conditions, bool with, bool without, const QString &column)
{
    if (with && !without)
        conditions.addSql(column + u" IS NOT NULL"_s);
    else if (without && !with)
        conditions.addSql(column + u" IS NULL"_s);
}

void addCheckedCountBounds(SqlConditions &conditions, const MyLearnWordStates &states, const QString &column)
{
    const int64_t lowest = states.lowestCheckedCount;
    const int64_t highest = states.highestCheckedCount;
    if (lowest != -1 && lowest == highest)
        conditions.addSql(column + u" = "_s + QString::number(lowest));
    else if (lowest != -1)
        conditions.addSql(column + u" >= "_s + QString::number(lowest));
    else if (highest != -1)
        conditions.addSql(column + u" <= "_s + QString::number(highest));
}

MyModuleCategorySubCategory oneEntry(const Text &moduleCode, const Text &categoryCode, const Text &subcategoryCode)
{
    return MyModuleCategorySubCategory(moduleCode, categoryCode, Text(), subcategoryCode);
}

// A word selection's conditions over learnword in three groups, joined in this order: which
// words (the lists' entries and the word code), in which states, and the quiz items.
struct SelectionParts {
    SqlConditions words, states, quiz;

    SqlConditions all() const
    {
        SqlConditions conditions;
        conditions.addAll(words).addAll(states).addAll(quiz);
        return conditions;
    }
};

SelectionParts selectionParts(const MyModuleCategorySubCategory &selection, const Text &wordCode,
                              const MyLearnWordStates &states, EntryLookUp lookUp, QuizLookUp quizLookUp)
{
    bool quizItems = states.quizItems;
    bool plainWords = states.plainWords;
    if (!isEmptyCode(selection.moduleCode()) && isEmptyCode(selection.categoryCode())) {
        quizItems = false;  // a whole module is studied without its quiz items
        plainWords = true;
    }
    SelectionParts parts;
    addListCondition(parts.words, selection, true, lookUp);
    parts.words.addUnlessEmpty(u"word_code"_s, wordCode);
    addPair(parts.states, states.shown, states.notShown, u"displayed_datetime"_s);
    addPair(parts.states, states.known, states.notKnown, u"known_datetime"_s);
    addPair(parts.states, states.checked, states.notChecked, u"checked_datetime"_s);
    addCheckedCountBounds(parts.states, states, u"learnword.checked_count"_s);
    addPair(parts.states, states.exampleDone, states.exampleNotDone, u"example_checked_datetime"_s);
    const bool listed = quizLookUp == QuizLookUp::Listed;
    if (quizItems && !plainWords)
        parts.quiz.addSql(listed ? quizItemListed : quizItem);
    else if (plainWords && !quizItems)
        parts.quiz.addSql(listed ? plainWordListed : u"NOT "_s + quizItem);
    return parts;
}

// The conditions of a word selection over learnword.
SqlConditions selectionConditions(const MyModuleCategorySubCategory &selection, const Text &wordCode,
                                  const MyLearnWordStates &states)
{
    return selectionParts(selection, wordCode, states, EntryLookUp::AllAtOnce, QuizLookUp::ByRow).all();
}

const QString shownOrder = u" ORDER BY module_code, displayed_datetime, displayed"_s;

QString limitText(int64_t rowLimit) { return rowLimit > 0 ? u" LIMIT 0, "_s + QString::number(rowLimit) : QString(); }

SelectionParts shownOrderParts(const MySysDataDbSQL::ShownOrderSelection &selection, EntryLookUp lookUp,
                               QuizLookUp quizLookUp)
{
    MyLearnWordStates states = selection.states;
    states.exampleDone = states.exampleNotDone = true;
    return selectionParts(oneEntry(selection.moduleCode, selection.categoryCode, selection.subcategoryCode),
                          std::nullopt, states, lookUp, quizLookUp);
}

// The learning row's columns, its rowid and the given number of integer columns after them.
QList<int> shownOrderTypes(qsizetype extraColumns)
{
    return learnWordTypes + QList<int>(1 + extraColumns, 1);
}

} // namespace

MyDataStorePtr MySysDataDbSQL::getLearnWords3(const MyModuleCategorySubCategory &selection, const Text &wordCode,
                                              const MyLearnWordStates &states, bool orderByDisplay,
                                              int64_t rowLimit)
{
    const SqlConditions conditions = selectionConditions(selection, wordCode, states);
    const QString sql = u"SELECT "_s + learnWordColumns + u" FROM learnword"_s + conditions.where()
        + (orderByDisplay ? shownOrder
                          : u" ORDER BY module_code, word_code"_s)
        + limitText(rowLimit);
    return query(sql, learnWordTypes, conditions.values);
}

MyDataStorePtr MySysDataDbSQL::getLearnWordsInShownOrder(const ShownOrderSelection &selection, int64_t rowLimit)
{
    // The plans SQLite takes for the shown order visit tied rows by word code, rows of one code
    // (none) by rowid; saying so keeps the order when rows read later are put among these.
    const SqlConditions conditions =
        shownOrderParts(selection, EntryLookUp::AllAtOnce, QuizLookUp::Listed).all();
    const QString sql = u"SELECT "_s + learnWordColumns + u", learnword.rowid row_id FROM learnword"_s
        + conditions.where() + shownOrder + u", word_code, learnword.rowid"_s + limitText(rowLimit);
    return query(sql, shownOrderTypes(0), conditions.values);
}

MySysDataDbSQL::MatchingRead MySysDataDbSQL::matchingRead(const QList<ShownOrderSelection> &selections)
{
    // Which words a selection takes is tested in a first step, once for all the selections that
    // ask the same (a few rows test their own entries and quiz lists); the states are tested on
    // its result, which SQLite is told to keep so that it does not test the words again for each.
    QList<SqlConditions> words;
    QString wordColumns, matches;
    QList<Value> wordValues, matchValues;
    for (qsizetype i = 0; i < selections.size(); ++i) {
        const SelectionParts parts = shownOrderParts(selections[i], EntryLookUp::ByRow, QuizLookUp::ByRow);
        SqlConditions which;
        which.addAll(parts.words).addAll(parts.quiz);
        qsizetype k = 0;
        while (k < words.size() && (words[k].parts != which.parts || words[k].values != which.values))
            ++k;
        if (k == words.size()) {
            words << which;
            wordColumns += u", ("_s + (which.isEmpty() ? u"1"_s : which.joined()) + u") words_"_s + QString::number(k);
            wordValues << which.values;
        }
        matches += u", (words_"_s + QString::number(k) + (parts.states.isEmpty() ? QString() : u" and "_s)
            + parts.states.joined() + u") match_"_s + QString::number(i);
        matchValues << parts.states.values;
    }
    // The row ids come first, as one bound array, so that the statement is kept from one read to
    // the next.
    MatchingRead read;
    read.sql = u"WITH ids AS (SELECT value FROM json_each(?)), changed AS MATERIALIZED (SELECT "_s + learnWordColumns
        + u", learnword.rowid row_id"_s + wordColumns
        + u" FROM learnword WHERE learnword.rowid IN ids) SELECT learnword.*"_s + matches
        + u" FROM changed learnword"_s;
    read.values = wordValues + matchValues;
    read.types = shownOrderTypes(words.size() + selections.size());
    return read;
}

MyDataStorePtr MySysDataDbSQL::getLearnWordsMatching(const QList<int64_t> &rowIds, const MatchingRead &read)
{
    QStringList ids;
    for (const int64_t id : rowIds)
        ids << QString::number(id);
    return query(read.sql, read.types, QList<Value>{Value(u'[' + ids.join(u',') + u']')} + read.values);
}

MyDataStorePtr MySysDataDbSQL::getLearnWords2(const Text &moduleCode, const Text &categoryCode,
                                              const Text &subcategoryCode, const Text &wordCode,
                                              MyLearnWordStates states, bool orderByDisplay, int64_t rowLimit)
{
    states.exampleDone = states.exampleNotDone = true;
    return getLearnWords3(oneEntry(moduleCode, categoryCode, subcategoryCode), wordCode, states, orderByDisplay,
                          rowLimit);
}

MyDataStorePtr MySysDataDbSQL::getLearnWords(const Text &wordCode)
{
    return getLearnWords2({}, {}, {}, wordCode, {}, true, 0);
}

MyDataStorePtr MySysDataDbSQL::getLearnWordsByWordParentModule(const Text &moduleCode)
{
    return getLearnWords2(moduleCode, BY_WORD_PARENT_MODULE, {}, {}, {}, false, 0);
}

int64_t MySysDataDbSQL::getLearnWordCountFromModuleCategorySubCategory(const MyModuleCategorySubCategory &selection,
                                                                       const MyLearnWordStates &states)
{
    SqlConditions conditions;
    addListCondition(conditions, selection, false);
    addPair(conditions, states.known, states.notKnown, u"known_datetime"_s);
    addPair(conditions, states.checked, states.notChecked, u"checked_datetime"_s);
    addCheckedCountBounds(conditions, states, u"checked_count"_s);
    addPair(conditions, states.exampleDone, states.exampleNotDone, u"example_checked_datetime"_s);
    const auto rows = query(u"SELECT count(*) FROM learnword"_s + conditions.where(), {1}, conditions.values);
    return rows->getRowCount() > 0 ? rows->getLongValueAt2(0, 0).value_or(0) : 0;
}

int64_t MySysDataDbSQL::getLearnWordCount(const Text &moduleCode, const Text &categoryCode,
                                          const Text &subcategoryCode, bool notKnown, bool notChecked,
                                          int64_t lowestCheckedCount, int64_t highestCheckedCount,
                                          bool exampleNotDone)
{
    MyLearnWordStates states;
    states.notKnown = notKnown;
    states.notChecked = notChecked;
    states.lowestCheckedCount = lowestCheckedCount;
    states.highestCheckedCount = highestCheckedCount;
    states.exampleNotDone = exampleNotDone;
    return getLearnWordCountFromModuleCategorySubCategory(oneEntry(moduleCode, categoryCode, subcategoryCode), states);
}

int64_t MySysDataDbSQL::getLearnKnownOrCheckedWordCountFromModuleCategorySubCategory(
    const MyModuleCategorySubCategory &selection)
{
    MyLearnWordStates states;
    states.notKnown = false;
    return getLearnWordCountFromModuleCategorySubCategory(selection, states);
}

MySysDataDbSQL::LearnWordCounts
MySysDataDbSQL::getLearnWordAndKnownOrCheckedCount(const MyModuleCategorySubCategory &selection)
{
    SqlConditions conditions;
    addListCondition(conditions, selection, false);
    // A known-or-checked row is one with a known time, as the single count filters it.
    const auto rows = query(u"SELECT count(*), count(known_datetime) FROM learnword"_s + conditions.where(), {1, 1},
                            conditions.values);
    if (rows->getRowCount() == 0)
        return {};
    return {rows->getLongValueAt2(0, 0).value_or(0), rows->getLongValueAt2(0, 1).value_or(0)};
}

int64_t MySysDataDbSQL::getLearnKnownOrCheckedWordCount(const Text &moduleCode, const Text &categoryCode,
                                                        const Text &subcategoryCode)
{
    return getLearnWordCount(moduleCode, categoryCode, subcategoryCode, false);
}

int64_t MySysDataDbSQL::getLearnWordCountByWordParentModule(const Text &moduleCode)
{
    const auto rows = query(u"SELECT count(*) FROM learnword WHERE module_code=?"_s, {1}, {moduleCode});
    return rows->getRowCount() > 0 ? rows->getLongValueAt2(0, 0).value_or(0) : 0;
}

MyDataStorePtr MySysDataDbSQL::getLearnCategoryStoredCounters(const Text &moduleCode)
{
    return query(u"SELECT category_code, known, checked, example_checked, word_count FROM learncategory "
                 u"WHERE module_code=?"_s,
                 {3, 1, 1, 1, 1}, {moduleCode});
}

MyDataStorePtr MySysDataDbSQL::getLearnWordCodesOfOtherModules(const Text &moduleCode)
{
    return query(u"SELECT word_code FROM learnword WHERE module_code IS NOT ?"_s, {3}, {moduleCode});
}

MyDataStorePtr MySysDataDbSQL::getLearnCategoryCounts(const Text &moduleCode)
{
    return query(listCountsSql, {3, 1, 1, 1, 1}, {moduleCode});
}
