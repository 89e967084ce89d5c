// The learning state of words (learnword) and the counters of the lists that hold them.
#include "db/LearnerSqlText.h"
#include "db/MyOwnListWalk.h"
#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnUtil.h"
#include "util/MyDataStore.h"
#include "util/MyDataStoreBase.h"
#include "util/MyException.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using namespace LearnerSqlText;

namespace {

const QString custom = u"CUSTOM"_s;

// A stored change mark that already says "changed here".
bool isZeroMark(const Value &mark) { return mark.isInt() && mark.toInt() == 0; }

Text textOf(const Value &v) { return MyDataStoreBase::convertToString(v); }
int64_t numberOf(const Value &v) { return MyDataStoreBase::convertToLong(v).value_or(0); }

// The examples done in the current round: whole indices in the order they were done. The stored
// text is each index in decimal followed by a comma; pieces that are no index are dropped.
class ExampleRound {
public:
    explicit ExampleRound(const QString &text)
    {
        for (const QString &piece : text.split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int64_t index = piece.trimmed().toLongLong(&ok);
            if (ok && index >= 0)
                add(index);
        }
    }

    bool contains(int64_t index) const { return std::find(m_done.begin(), m_done.end(), index) != m_done.end(); }
    bool isEmpty() const { return m_done.empty(); }
    void add(int64_t index)
    {
        if (!contains(index))
            m_done.push_back(index);
    }
    void remove(int64_t index) { m_done.erase(std::remove(m_done.begin(), m_done.end(), index), m_done.end()); }
    void clear() { m_done.clear(); }
    void fill(int64_t count)
    {
        clear();
        for (int64_t i = 0; i < count; ++i)
            m_done.push_back(i);
    }
    bool holdsAll(int64_t count) const
    {
        for (int64_t i = 0; i < count; ++i)
            if (!contains(i))
                return false;
        return true;
    }
    QString toString() const
    {
        QString text;
        for (const int64_t index : m_done)
            text += QString::number(index) + u',';
        return text;
    }

private:
    std::vector<int64_t> m_done;
};

} // namespace

// --- shared steps

void MySysDataDbSQL::runAtomically(const std::function<void()> &work)
{
    // The enclosing run undoes this one with it; nobody in between goes on after a failure.
    if (m_atomicDepth > 0) {
        work();
        return;
    }
    struct Depth {
        int &depth;
        explicit Depth(int &d) : depth(++d) {}
        ~Depth() { --depth; }
    } nested(m_atomicDepth);
    if (sqlite3_get_autocommit(handle())) {
        runInTransaction(work);
        return;
    }
    // Inside the caller's transaction a savepoint undoes just this operation.
    execKeptSQL(u"SAVEPOINT learner_operation"_s);
    try {
        work();
    } catch (...) {
        try {
            execKeptSQL(u"ROLLBACK TO learner_operation"_s);
            execKeptSQL(u"RELEASE learner_operation"_s);
        } catch (...) {
            // The caller rolls its transaction back; the first error is the one to report.
        }
        throw;
    }
    execKeptSQL(u"RELEASE learner_operation"_s);
}

MySysDataDbSQL::Text MySysDataDbSQL::learnWordModuleCode(const Text &moduleCode, const Text &wordCode)
{
    if (!isEmptyCode(moduleCode))
        return moduleCode;
    if (const Text found = MyLearnUtil::getDbFileWordModuleCode(wordCode, false); !isEmptyCode(found))
        return found;
    if (!MyLearnUtil::isNumericWordCode(Value(wordCode)))
        return custom;
    throw MyException(u"Empty module_code 'setLearnWord': "_s + wordCode.value_or(QString()));
}

std::optional<MySysDataDbSQL::LearnWordRow> MySysDataDbSQL::readLearnWord(const Text &wordCode)
{
    if (isEmptyCode(wordCode))
        return {};
    // The word's row as getLearnWords gives it (the code is unique), read without a row table.
    const auto rows = queryRows(u"SELECT displayed, displayed_datetime, known_datetime, checked_datetime,"
                                u" checked_count, example_checked_datetime, example_checked_count,"
                                u" example_checked_status, module_code, mod_up_id FROM learnword WHERE word_code=?"_s,
                                {wordCode});
    if (rows.isEmpty())
        return {};
    const QList<Value> &row = rows.first();
    LearnWordRow v;
    v.storedModule = row[8];
    v.storedMark = row[9];
    v.displayed = numberOf(row[0]);
    v.displayedDate = MyUtilDate::getInstallDateTime(textOf(row[1]));
    v.knownDate = MyUtilDate::getInstallDateTime(textOf(row[2]));
    v.checkedDate = MyUtilDate::getInstallDateTime(textOf(row[3]));
    v.checkedCount = numberOf(row[4]);
    v.exampleDate = MyUtilDate::getInstallDateTime(textOf(row[5]));
    v.exampleCount = numberOf(row[6]);
    v.exampleStatus = textOf(row[7]).value_or(QString());
    return v;
}

void MySysDataDbSQL::writeLearnWordState(const Text &moduleCode, const Text &wordCode, const LearnWordRow &row,
                                         const Date &modifyDate)
{
    LearnWordValues written = row;
    written.displayedDate = Date();
    const Text module = learnWordModuleCode(moduleCode, wordCode);
    // The stored row is updated in place: a replaced row gets a new row id, and with it every page of
    // its three index entries would be written again on each learning step.
    execSQL(u"UPDATE learnword SET displayed=?, displayed_datetime=?, known_datetime=?, checked_datetime=?,"
            u" checked_count=?, example_checked_datetime=?, example_checked_count=?, example_checked_status=?,"
            u" modify_date=?, mod_dev_id=0 WHERE word_code=?"_s,
            {written.displayed, dateTimeValue(written.displayedDate), dateTimeValue(written.knownDate),
             dateTimeValue(written.checkedDate), written.checkedCount, dateTimeValue(written.exampleDate),
             written.exampleCount, written.exampleStatus, dateTimeValue(modifyDate), wordCode});
    if (sqlite3_changes(handle()) == 0) {
        setLearnWord2(module, wordCode, written, modifyDate, 0, 0);
        return;
    }
    // The module and the upload mark are indexed, so they are written only where they differ; the
    // row's read told what they hold.
    if (row.storedModule.isText() && row.storedModule.toText() == *module && isZeroMark(row.storedMark))
        return;
    execSQL(u"UPDATE learnword SET module_code=?, mod_up_id=0 WHERE word_code=? and (module_code IS NOT ?"
            u" or mod_up_id IS NOT 0)"_s,
            {module, wordCode, module});
}

// --- writers

void MySysDataDbSQL::setLearnWord2(const Text &moduleCode, const Text &wordCode, const LearnWordValues &values,
                                   const std::optional<Date> &modifyDate, Marks modUpId, Marks modDevId)
{
    const Text module = learnWordModuleCode(moduleCode, wordCode);
    QString columns = u"module_code, word_code, displayed, displayed_datetime, known_datetime, checked_datetime, "
                      u"checked_count, example_checked_datetime, example_checked_count, example_checked_status, "
                      u"modify_date"_s;
    QList<Value> row{module,
                     wordCode,
                     values.displayed,
                     dateTimeValue(values.displayedDate),
                     dateTimeValue(values.knownDate),
                     dateTimeValue(values.checkedDate),
                     values.checkedCount,
                     dateTimeValue(values.exampleDate),
                     values.exampleCount,
                     values.exampleStatus,
                     dateTimeValue(modifyDate)};
    addChangeMarks(columns, row, modUpId, modDevId);
    execSQL(u"INSERT OR REPLACE INTO learnword ("_s + columns + u") VALUES ("_s + placeholders(row.size()) + u')', row);
}

void MySysDataDbSQL::setLearnWord(const Text &wordCode, const std::optional<Date> &modifyDate)
{
    setLearnWord2({}, wordCode, LearnWordValues(), modifyDate, 0, 0);
}

void MySysDataDbSQL::addLearnWord(const Text &wordCode, const Date &modifyDate)
{
    // A module word's code may name no module any more; only a missing row asks for it.
    if (MyLearnUtil::isNumericWordCode(Value(wordCode))) {
        if (!isLearnWordExists(wordCode))
            setLearnWord(wordCode, modifyDate);
        return;
    }
    // One statement for a list's save of many new words: the code is unique, so a word that has
    // its row is left as it is.
    const LearnWordValues empty;
    execSQL(u"INSERT OR IGNORE INTO learnword (module_code, word_code, displayed, displayed_datetime, known_datetime,"
            u" checked_datetime, checked_count, example_checked_datetime, example_checked_count,"
            u" example_checked_status, modify_date, mod_up_id, mod_dev_id)"
            u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"_s,
            {learnWordModuleCode({}, wordCode), wordCode, empty.displayed, dateTimeValue(empty.displayedDate),
             dateTimeValue(empty.knownDate), dateTimeValue(empty.checkedDate), empty.checkedCount,
             dateTimeValue(empty.exampleDate), empty.exampleCount, empty.exampleStatus, dateTimeValue(modifyDate)});
}

void MySysDataDbSQL::addToLearnWordDisplayed(const Text &wordCode)
{
    const Date began;
    std::optional<LearnWordRow> row = readLearnWord(wordCode);
    if (!row)
        return;
    ++row->displayed;
    writeLearnWordState({}, wordCode, *row, began);
}

void MySysDataDbSQL::setLearnWordKnownAndChecked(const Text &wordCode, std::optional<bool> known,
                                                 std::optional<bool> checked)
{
    const Date began;
    std::optional<LearnWordRow> row = readLearnWord(wordCode);
    if (!row || (!known && !checked))
        return;
    int64_t knownChange = 0;
    int64_t checkedChange = 0;
    bool listsTouched = false;
    if (known) {
        const bool wasKnown = row->knownDate.has_value();
        if (*known != wasKnown) {
            knownChange = *known ? 1 : -1;
            listsTouched = true;
        }
        row->knownDate = *known ? std::optional<Date>(Date()) : std::nullopt;
    }
    if (checked) {
        const int64_t count = *checked ? row->checkedCount + 1 : std::max<int64_t>(row->checkedCount - 1, 0);
        if (count != row->checkedCount) {
            listsTouched = true;
            if (count > 0) {
                checkedChange += row->checkedDate ? 0 : 1;
                row->checkedDate = Date();
                if (!row->knownDate) {
                    // A checked word is known; the lists' known counters count exactly such words.
                    row->knownDate = Date();
                    ++knownChange;
                }
            } else {
                checkedChange -= row->checkedDate ? 1 : 0;
                row->checkedDate.reset();
            }
        }
        row->checkedCount = count;
    }
    runAtomically([&] {
        writeLearnWordState({}, wordCode, *row, began);
        if (listsTouched)
            updateLearnCategoryKnownCheckedPlus(wordCode, knownChange, checkedChange, 0);
    });
}

void MySysDataDbSQL::setLearnExampleChecked(const Text &wordCode, int64_t exampleIndex, int64_t exampleCount,
                                            bool done)
{
    const Date began;
    if (isEmptyCode(wordCode) || exampleIndex < 0 || exampleIndex >= exampleCount)
        return;
    std::optional<LearnWordRow> row = readLearnWord(wordCode);
    if (!row)
        return;
    const int64_t rounds = row->exampleCount;
    ExampleRound round(row->exampleStatus);
    int64_t newRounds = rounds;
    if (done) {
        round.add(exampleIndex);
        if (round.holdsAll(exampleCount)) {
            round.clear();
            ++newRounds;
        }
    } else {
        if (rounds > 0 && round.isEmpty()) {
            // Undoing an example of a completed round reopens that round.
            --newRounds;
            round.fill(exampleCount);
        }
        if (round.contains(exampleIndex)) {
            round.remove(exampleIndex);
        } else {
            round.clear();
            newRounds = std::max<int64_t>(newRounds - 1, 0);
        }
    }
    int64_t exampleChange = 0;
    if (newRounds != rounds) {
        if (newRounds > 0) {
            exampleChange = row->exampleDate ? 0 : 1;
            row->exampleDate = Date();
        } else {
            exampleChange = row->exampleDate ? -1 : 0;
            row->exampleDate.reset();
        }
    }
    row->exampleCount = newRounds;
    row->exampleStatus = round.toString();
    runAtomically([&] {
        writeLearnWordState({}, wordCode, *row, began);
        if (newRounds != rounds)
            updateLearnCategoryKnownCheckedPlus(wordCode, 0, 0, exampleChange);
    });
}

void MySysDataDbSQL::updateLearnCategoryKnownCheckedPlus(const Text &wordCode, int64_t knownChange,
                                                         int64_t checkedChange, int64_t exampleChange)
{
    if (isEmptyCode(wordCode))
        return;
    // One pass over the lists that hold the word tells whether some are missing and whether a
    // stored one still needs its upload mark written; only missing ones are then listed, to be
    // created (with the mark 0). A list holds a word once, so no list comes twice.
    static const QString fromLists = u" FROM learncategory_detail d LEFT JOIN learncategory c ON"
                                     u" c.module_code=d.module_code and c.category_code=d.category_code"
                                     u" WHERE d.word_code=?"_s;
    static const QString summary =
        u"SELECT count(*) - count(c.rowid), ifnull(max(c.rowid IS NOT NULL and c.mod_up_id IS NOT 0), 0)"_s + fromLists;
    const QList<Value> lists = queryRows(summary, {wordCode}).first();
    if (numberOf(lists[0]) > 0) {
        static const QString missing = u"SELECT d.module_code, d.category_code"_s + fromLists + u" and c.rowid IS NULL"_s;
        for (const QList<Value> &row : queryRows(missing, {wordCode})) {
            const Text module = textOf(row[0]);
            const Text category = textOf(row[1]);
            if (!isEmptyCode(module) && !isEmptyCode(category))
                setLearnCategory(module, category, nullptr);
        }
    }
    // One statement for every list that holds the word.
    static const QString counters =
        raisedBy(u"known") + u", "_s + raisedBy(u"checked") + u", "_s + raisedBy(u"example_checked");
    updateLearnCategoryRows(counters, {knownChange, checkedChange, exampleChange},
                            u"(module_code, category_code) IN"
                            u" (SELECT module_code, category_code FROM learncategory_detail WHERE word_code=?)"_s,
                            {wordCode}, numberOf(lists[1]) != 0);
}

QString MySysDataDbSQL::raisedBy(const char16_t *column)
{
    const QString name = QString::fromUtf16(column);
    return name + u"=max(0, ifnull("_s + name + u", 0) + ?)"_s;
}

void MySysDataDbSQL::updateLearnCategoryRows(const QString &assignments, const QList<Value> &values,
                                             const QString &where, const QList<Value> &whereValues,
                                             bool marksToWrite)
{
    execSQL(u"UPDATE learncategory SET "_s + assignments + u", modify_date=?, mod_dev_id=0 WHERE "_s + where,
            values + QList<Value>{dateTimeValue(Date())} + whereValues);
    // The upload mark is indexed: an index entry written again with its own value still dirties its
    // page, so the mark is written only where it is not 0 yet.
    if (marksToWrite)
        execSQL(u"UPDATE learncategory SET mod_up_id=0 WHERE ("_s + where + u") and mod_up_id IS NOT 0"_s, whereValues);
}

void MySysDataDbSQL::updateLearnCategoryKnowChecked(const Text &moduleCode, const Text &categoryCode, int64_t known,
                                                    int64_t checked, int64_t exampleChecked, int64_t wordCount)
{
    // A stored list whose counters differ takes them in one statement; a list that is not stored
    // yet, or whose counters are right, goes the general way (which creates or leaves it).
    execSQL(u"UPDATE learncategory SET known=?, checked=?, example_checked=?, word_count=?, modify_date=?,"
            u" mod_up_id=0, mod_dev_id=0 WHERE module_code=? and category_code=? and (ifnull(known, 0)<>?"
            u" or ifnull(checked, 0)<>? or ifnull(example_checked, 0)<>? or ifnull(word_count, 0)<>?)"_s,
            {known, checked, exampleChecked, wordCount, dateTimeValue(Date()), moduleCode, categoryCode, known, checked,
             exampleChecked, wordCount});
    if (sqlite3_changes(handle()) > 0)
        return;
    updateLearnCategoryIfChanged(moduleCode, categoryCode,
                                 {{u"known"_s, known},
                                  {u"checked"_s, checked},
                                  {u"example_checked"_s, exampleChecked},
                                  {u"word_count"_s, wordCount}},
                                 true);
}

namespace {

// As SQL's ifnull(stored, 0)=count: a null is 0, only a whole number can be equal.
bool storedIs(sqlite3_stmt *stmt, int column, int64_t count)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return count == 0;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt, column) == count;
    default:
        return false;
    }
}

bool storedAre(sqlite3_stmt *stmt, int firstColumn, const MyOwnListWalk::Counters &counted)
{
    return storedIs(stmt, firstColumn, counted.known) && storedIs(stmt, firstColumn + 1, counted.checked)
        && storedIs(stmt, firstColumn + 2, counted.exampleChecked) && storedIs(stmt, firstColumn + 3, counted.wordCount);
}

struct ListChange {
    int64_t rowid;
    MyOwnListWalk::Counters counters;
    bool markToWrite;
};

void writeListCounters(MySysDataDbSQL &db, const std::vector<ListChange> &changes)
{
    const QByteArray now = dateTimeValue(Date()).toString().toUtf8();
    const QString update = u"UPDATE learncategory SET known=?, checked=?, example_checked=?, word_count=?,"
                           u" modify_date=?, mod_dev_id=0"_s;
    // The upload mark is indexed, and an index entry written with its own value still costs its
    // page, so it is written only where it is not 0 yet.
    for (const bool marks : {true, false})
        db.withKeptStatement(update + (marks ? u", mod_up_id=0"_s : QString()) + u" WHERE rowid=?"_s,
                             [&](sqlite3_stmt *stmt) {
                                 for (const ListChange &change : changes) {
                                     if (change.markToWrite != marks)
                                         continue;
                                     sqlite3_reset(stmt);
                                     const MyOwnListWalk::Counters &c = change.counters;
                                     sqlite3_bind_int64(stmt, 1, c.known);
                                     sqlite3_bind_int64(stmt, 2, c.checked);
                                     sqlite3_bind_int64(stmt, 3, c.exampleChecked);
                                     sqlite3_bind_int64(stmt, 4, c.wordCount);
                                     sqlite3_bind_text(stmt, 5, now.constData(), int(now.size()), SQLITE_STATIC);
                                     sqlite3_bind_int64(stmt, 6, change.rowid);
                                     db.step(stmt);
                                 }
                             });
}

} // namespace

MySysDataDbSQL::OwnListsCheck MySysDataDbSQL::updateOwnListCounters()
{
    MyOwnListWalk walk(*this);
    return updateOwnListCounters(walk);
}

MySysDataDbSQL::OwnListsCheck MySysDataDbSQL::updateOwnListCounters(MyOwnListWalk &walk)
{
    walk.count(*this);
    std::vector<ListChange> changes;
    bool listsWithoutCode = false;
    withKeptStatement(u"SELECT rowid, category_code, known, checked, example_checked, word_count, mod_up_id IS NOT 0"
                      u" FROM learncategory WHERE module_code='CUSTOM'"_s,
                      [&](sqlite3_stmt *stmt) {
                          while (step(stmt)) {
                              const int codeType = sqlite3_column_type(stmt, 1);
                              listsWithoutCode = listsWithoutCode || codeType == SQLITE_NULL;
                              if (codeType != SQLITE_TEXT)
                                  continue;
                              const std::string_view code(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)),
                                                          size_t(sqlite3_column_bytes(stmt, 1)));
                              // A list without a code stands for them all and is counted by the caller.
                              listsWithoutCode = listsWithoutCode || code.empty();
                              const MyOwnListWalk::Counters counted = walk.listCounters(code);
                              if (!code.empty() && !storedAre(stmt, 2, counted))
                                  changes.push_back(
                                      {sqlite3_column_int64(stmt, 0), counted, sqlite3_column_int(stmt, 6) != 0});
                          }
                      });
    writeListCounters(*this, changes);
    return {walk.hasBrokenEntries(), listsWithoutCode, walk.unusedWords()};
}

void MySysDataDbSQL::updateEmptyDisplayedDateTime()
{
    execSQL(u"UPDATE learnword SET displayed_datetime = ? WHERE displayed>0 and displayed_datetime IS null"_s,
            {dateTimeValue(Date())});
}

// --- readers

bool MySysDataDbSQL::isLearnWordExists(const Text &wordCode)
{
    const QList<QList<Value>> rows = queryRows(u"SELECT count(*) FROM learnword WHERE word_code=?"_s, {wordCode});
    return !rows.isEmpty() && rows.first()[0].isInt() && rows.first()[0].toInt() > 0;
}

bool MySysDataDbSQL::isLearnWordKnown(const Text &wordCode) { return getLearnWordKnownDatetime(wordCode).has_value(); }

int64_t MySysDataDbSQL::getLearnWordCheckedCount(const Text &wordCode)
{
    const auto row = readLearnWord(wordCode);
    return row ? row->checkedCount : 0;
}

int64_t MySysDataDbSQL::getLearnExampleCheckedCount(const Text &wordCode, int64_t exampleIndex)
{
    const auto row = readLearnWord(wordCode);
    if (!row)
        return 0;
    return row->exampleCount + (ExampleRound(row->exampleStatus).contains(exampleIndex) ? 1 : 0);
}

std::optional<Date> MySysDataDbSQL::getLearnWordDisplayedDatetime(const Text &wordCode)
{
    const auto row = readLearnWord(wordCode);
    return row ? row->displayedDate : std::nullopt;
}

std::optional<Date> MySysDataDbSQL::getLearnWordKnownDatetime(const Text &wordCode)
{
    const auto row = readLearnWord(wordCode);
    return row ? row->knownDate : std::nullopt;
}

// --- deletes

void MySysDataDbSQL::deleteLearnWord(const Text &wordCode)
{
    const auto rows = query(u"SELECT word_code FROM learnword WHERE word_code=?"_s, {3}, {wordCode});
    for (int64_t row = 0; row < rows->getRowCount(); ++row)
        addSyncDeleted(u"learnword"_s, rows->getStringValueAt2(row, 0).value_or(QString()));
    execSQL(u"DELETE FROM learnword WHERE word_code=?"_s, {wordCode});
}

void MySysDataDbSQL::deleteLearnWordsUnusedCustom() { deleteLearnWordsWithTexts(MyOwnListWalk(*this).unusedWords()); }

void MySysDataDbSQL::deleteLearnWordsWithTexts(const QStringList &wordCodes)
{
    runAtomically([&] {
        for (const QString &word : wordCodes) {
            deleteLearnWord(word);
            deleteLearnWordExt(word);
        }
    });
}

void MySysDataDbSQL::deleteLearnWordsByWordParentModule(const Text &moduleCode)
{
    execSQL(u"DELETE FROM learnword WHERE module_code=?"_s, {moduleCode});
}
