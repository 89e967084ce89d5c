// Module progress reconciliation: the learning rows, list rows and entries of a downloaded module
// brought in line with its installed file, keeping the progress of what the file still holds.

#include "learn/MyLearnUtil.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilEquality.h"
#include "util/MyUtilSort.h"

#include <QHash>
#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;
using Text = MyLearnUtil::Text;

namespace {

const QString custom = u"CUSTOM"_s;

int64_t rowCount(const std::shared_ptr<MyDataStore> &table) { return table ? table->getRowCount() : 0; }

QString versionSetting(MyWordLearningDbFile &file) { return u"REFRESH_VERSION_"_s + file.getDbModuleCode().value_or(QString()); }

bool isOutOfLine(MySysDataDbSQL &db, MyWordLearningDbFile &file, const QString &moduleCode)
{
    const bool builtIn = MyDbUtil::isA1A2B1B2TOURECON(moduleCode);
    if (builtIn && rowCount(file.englishWordTable()) != db.getLearnWordCountByWordParentModule(moduleCode))
        return true;
    if (rowCount(file.englishCategoryTable()) != db.getLearnCategoryCount(moduleCode))
        return true;
    if (builtIn
        && rowCount(file.englishCategoryDetailTable()) != db.getLearnCategoryDetailCount(moduleCode, {}, {}))
        return true;
    return db.getProperty(versionSetting(file), QString()).value_or(QString()) != file.getModuleVersion();
}

// A stored table sorted by the given columns, found row by row.
class StoredRows {
public:
    StoredRows(MyDataStorePtr rows, const QStringList &keyColumns) : m_rows(std::move(rows))
    {
        for (const QString &name : keyColumns)
            m_columns.add(Value(static_cast<long long>(m_rows->getColumnNumber(name))));
        if (m_columns.size() == 1)
            m_rows->sort2(m_columns.get(0).toInt());
        else
            m_rows->sortNumColV(m_columns);
    }
    // Codes are compared as stored; a pair of list and word code also ignoring case.
    int64_t find(const QStringList &key) const
    {
        if (key.size() == 1)
            return MyUtilSort::binaryFindDS(*m_rows, m_columns.get(0), Value(key[0]), true, false);
        MyVector<Value> keys;
        for (const QString &part : key)
            keys.add(Value(part));
        return MyUtilSort::binaryFindDS2(*m_rows, m_columns, keys, false, false);
    }
    Text text(int64_t row, const QString &column) const { return m_rows->getStringValueAt(row, number(column)); }
    int64_t number(int64_t row, const QString &column) const
    {
        return m_rows->getLongValueAt(row, number(column)).value_or(0);
    }
    // Many rows share a date (those made at one install), so each text is parsed once.
    std::optional<Date> date(int64_t row, const QString &column) const
    {
        const Text stored = text(row, column);
        if (!stored)
            return std::nullopt;
        const auto parsed = m_dates.constFind(*stored);
        if (parsed != m_dates.constEnd())
            return *parsed;
        return *m_dates.insert(*stored, MyUtilDate::covertStringToInstallDateTime(stored));
    }

private:
    // Column numbers by name, looked up once.
    int64_t number(const QString &column) const
    {
        const auto found = m_columnNumbers.constFind(column);
        if (found != m_columnNumbers.constEnd())
            return *found;
        return *m_columnNumbers.insert(column, m_rows->getColumnNumber(column));
    }

    MyDataStorePtr m_rows;
    MyVector<Value> m_columns;
    mutable QHash<QString, int64_t> m_columnNumbers;
    mutable QHash<QString, std::optional<Date>> m_dates;
};

QString cellText(const MyDataStore &table, int64_t row, int64_t column)
{
    return column < 0 ? QString() : table.getStringValueAt(row, column).value_or(QString());
}

// --- learning rows

struct WordRow {
    QString code;
    bool kept = false;
    MySysDataDbSQL::LearnWordValues values;
    std::optional<Date> modifyDate;
    int64_t modUpId = 0, modDevId = 0;
};

// A checked date without a count would show the word as never checked.
int64_t atLeastOneWhenDated(int64_t count, const std::optional<Date> &date) { return count == 0 && date ? 1 : count; }

WordRow keptWordRow(const QString &code, const StoredRows &stored, int64_t row)
{
    WordRow word{code, true, {}, stored.date(row, u"modify_date"_s), stored.number(row, u"mod_up_id"_s),
                 stored.number(row, u"mod_dev_id"_s)};
    auto &v = word.values;
    v.displayed = stored.number(row, u"displayed"_s);
    v.displayedDate = stored.date(row, u"displayed_datetime"_s);
    v.knownDate = stored.date(row, u"known_datetime"_s);
    v.checkedDate = stored.date(row, u"checked_datetime"_s);
    v.checkedCount = atLeastOneWhenDated(stored.number(row, u"checked_count"_s), v.checkedDate);
    v.exampleDate = stored.date(row, u"example_checked_datetime"_s);
    v.exampleCount = atLeastOneWhenDated(stored.number(row, u"example_checked_count"_s), v.exampleDate);
    v.exampleStatus = stored.text(row, u"example_checked_status"_s).value_or(QString());
    return word;
}

QSet<QString> otherModulesWords(MySysDataDbSQL &db, const QString &moduleCode)
{
    const auto rows = db.getLearnWordCodesOfOtherModules(moduleCode);
    QSet<QString> codes;
    codes.reserve(rows->getRowCount());
    for (int64_t row = 0; row < rows->getRowCount(); ++row)
        codes.insert(rows->getStringValueAt2(row, 0).value_or(QString()));
    return codes;
}

// A module that is not built in has rows of its own only for codes outside "100000" to "999999",
// compared as texts.
bool hasRowsOfItsOwn(const QString &code)
{
    return MyUtilEquality::compare(Value(code), Value(u"100000"_s)) < 0
           || MyUtilEquality::compare(Value(code), Value(u"999999"_s)) > 0;
}

void rebuildWords(MySysDataDbSQL &db, MyWordLearningDbFile &file, const QString &moduleCode, const Date &now)
{
    const auto &words = file.englishWordTable();
    const StoredRows stored(db.getLearnWordsByWordParentModule(moduleCode), {u"word_code"_s});
    const QSet<QString> others = otherModulesWords(db, moduleCode);
    const int64_t codeColumn = words ? words->getColumnNumber(u"WORD_CODE"_s) : -1;
    std::vector<WordRow> collected;
    collected.reserve(size_t(rowCount(words)));
    for (int64_t row = 0; row < rowCount(words); ++row) {
        const QString code = cellText(*words, row, codeColumn);
        if (const int64_t found = stored.find({code}); found >= 0)
            collected.push_back(keptWordRow(code, stored, found));
        // Learning rows are keyed by the code alone: the progress another module keeps under it
        // stays with that module.
        else if (!others.contains(code))
            collected.push_back({code, false, {}, now, 0, 0});
    }
    db.deleteLearnWordsByWordParentModule(moduleCode);
    const bool builtIn = MyDbUtil::isA1A2B1B2TOURECON(moduleCode);
    // Progress already made stays, whatever the code.
    for (const WordRow &word : collected)
        if (builtIn || word.kept || hasRowsOfItsOwn(word.code))
            db.setLearnWord2(moduleCode, word.code, word.values, word.modifyDate, word.modUpId, word.modDevId);
}

// --- list rows

MySysDataDbSQL::LearnCategoryValues newListRow(const Date &now)
{
    MySysDataDbSQL::LearnCategoryValues list;
    list.name = list.description = QString();
    list.origRegEmailId = 0;
    list.orderNum = 0;
    list.known = list.checked = list.exampleChecked = list.wordCount = 0;
    list.timeSec = list.timeSecLearn = list.timeSecCheck = 0;
    list.modifyDate = now;
    list.modUpId = list.modDevId = 0;
    return list;
}

MySysDataDbSQL::LearnCategoryValues keptListRow(const StoredRows &stored, int64_t row, const Date &now)
{
    auto list = newListRow(now);
    list.orderNum = stored.number(row, u"order_num"_s);
    list.known = stored.number(row, u"known"_s);
    list.checked = stored.number(row, u"checked"_s);
    list.exampleChecked = stored.number(row, u"example_checked"_s);
    list.wordCount = stored.number(row, u"word_count"_s);
    list.timeSec = stored.number(row, u"time_sec"_s);
    list.timeSecLearn = stored.number(row, u"time_sec_learn"_s);
    list.timeSecCheck = stored.number(row, u"time_sec_check"_s);
    list.modifyDate = stored.date(row, u"modify_date"_s);
    list.modUpId = stored.number(row, u"mod_up_id"_s);
    list.modDevId = stored.number(row, u"mod_dev_id"_s);
    return list;
}

void rebuildLists(MySysDataDbSQL &db, MyWordLearningDbFile &file, const QString &moduleCode, const Date &now)
{
    const auto &lists = file.englishCategoryTable();
    const StoredRows stored(db.getLearnCategories(moduleCode, std::nullopt), {u"category_code"_s});
    const int64_t codeColumn = lists ? lists->getColumnNumber(u"CATEGORY_CODE"_s) : -1;
    std::vector<std::pair<QString, MySysDataDbSQL::LearnCategoryValues>> collected;
    for (int64_t row = 0; row < rowCount(lists); ++row) {
        const QString code = cellText(*lists, row, codeColumn);
        const int64_t found = stored.find({code});
        collected.emplace_back(code, found >= 0 ? keptListRow(stored, found, now) : newListRow(now));
    }
    db.deleteLearnCategoriesOfModule(moduleCode, false);
    for (const auto &[code, values] : collected)
        db.setLearnCategory2(moduleCode, code, values);
}

// --- entries

struct EntryRow {
    QString list, word;
    int64_t orderNum = 0, modUpId = 0, modDevId = 0;
};

void rebuildEntries(MySysDataDbSQL &db, MyWordLearningDbFile &file, const QString &moduleCode)
{
    const auto &entries = file.englishCategoryDetailTable();
    const StoredRows stored(db.getLearnCategoryDetails(moduleCode, {}, {}, false),
                            {u"category_code"_s, u"word_code"_s});
    const int64_t listColumn = entries ? entries->getColumnNumber(u"CATEGORY_CODE"_s) : -1;
    const int64_t wordColumn = entries ? entries->getColumnNumber(u"WORD_CODE"_s) : -1;
    const int64_t orderColumn = entries ? entries->getColumnNumber(u"ORDER_NUM"_s) : -1;
    std::vector<EntryRow> collected;
    collected.reserve(size_t(rowCount(entries)));
    for (int64_t row = 0; row < rowCount(entries); ++row) {
        EntryRow entry{cellText(*entries, row, listColumn), cellText(*entries, row, wordColumn)};
        if (orderColumn >= 0)
            entry.orderNum = MyUtilConvert::stringToInt(entries->getValueAt(row, orderColumn));
        if (const int64_t found = stored.find({entry.list, entry.word}); found >= 0) {
            entry.modUpId = stored.number(found, u"mod_up_id"_s);
            entry.modDevId = stored.number(found, u"mod_dev_id"_s);
        }
        collected.push_back(std::move(entry));
    }
    db.deleteLearnCategoryDetailsOfModule(moduleCode, false);
    for (const EntryRow &entry : collected)
        db.setLearnCategoryDetail(moduleCode, entry.list, entry.word, entry.orderNum, std::nullopt, entry.modUpId,
                                  entry.modDevId);
}

// Every stored value of a kind is collected before that kind's rows are deleted.
void rebuild(MySysDataDbSQL &db, MyWordLearningDbFile &file, const QString &moduleCode)
{
    const Date now = MyUtil::getTodayNow();
    rebuildWords(db, file, moduleCode, now);
    rebuildLists(db, file, moduleCode, now);
    rebuildEntries(db, file, moduleCode);
    MyLearnUtil::recalculateCategories(moduleCode);
    db.updateLearnwordRowsDoNotNeedToSynchronize();
    db.setDbParameter(versionSetting(file), file.getModuleVersion());
}

} // namespace

bool MyLearnUtil::checkAndUpdateCurrentDb(const Text &moduleCode, bool update)
{
    if (!moduleCode) {
        MyUtil::msgError2(MyUtil::fordit2(u"Unexpected app error: empty module code for database check"_s));
        return false;
    }
    if (*moduleCode == custom)
        return false;
    const auto file = MyDbUtil::getWordDb(moduleCode);
    if (!file) {
        MyUtil::msgError2(MyUtil::fordit2(u"No_files_are_downloaded_for_the_selected_module_"_s) + u' ' + *moduleCode);
        return false;
    }
    try {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        const bool outOfLine = isOutOfLine(db, *file, *moduleCode);
        if (!update)
            return outOfLine;
        if (outOfLine)
            db.runInTransaction([&] { rebuild(db, *file, *moduleCode); });
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    return false;
}
