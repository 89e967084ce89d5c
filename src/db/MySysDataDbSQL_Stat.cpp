// Daily learning statistics (learn_stat) and the time columns of the lists.
#include "db/LearnerSqlText.h"
#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnUtil.h"
#include "util/MyDataStore.h"
#include "util/MyDataStoreBase.h"
#include "util/MyException.h"

#include <sqlite3.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace LearnerSqlText;

namespace {

const QString closeOperation = u"CLOSE"_s;

const QString statColumns =
    u"learn_date, module_code, category_code, day_time_sec, day_time_sec_learn, day_time_sec_check, "
    u"day_displayed_count, day_displayed_count_learn, day_displayed_count_check, day_known_count, "
    u"day_known_count_ok, day_known_count_notok, day_checked_count, day_checked_count_ok, day_checked_count_notok, "
    u"day_example_checked_count, day_example_checked_count_ok, day_example_checked_count_notok, last_operation, "
    u"last_operation_datetime, last_operation_word_code"_s;
const QList<int> statTypes = {3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 5, 1};
constexpr int firstValueColumn = 3;

// Sets every value column of one day's row found by its key (the values in column order, then the
// key). The columns it does not name go back to their defaults, as when the row is written anew.
const QString &statRowUpdateSql()
{
    static const QString sql = [] {
        QStringList assignments;
        for (const QString &column : statColumns.split(u", "_s).mid(firstValueColumn))
            assignments.append(column + u"=?"_s);
        for (const char16_t *column :
             {u"word_count", u"word_known_count", u"word_checked_count", u"example_checked_count"})
            assignments.append(QString::fromUtf16(column) + u"=null"_s);
        return u"UPDATE learn_stat SET "_s + assignments.join(u", "_s)
            + u", mod_up_id=0, mod_dev_id=0 WHERE learn_date=? and module_code=? and category_code=?"_s;
    }();
    return sql;
}

// Positions in the row's 15 values.
enum StatValue {
    TimeTotal = 0, TimeLearn = 1, TimeCheck = 2, DisplayedCount = 3, DisplayedLearn = 4, DisplayedCheck = 5,
    KnownCount = 6, KnownOk = 7, KnownNotOk = 8, CheckedCount = 9, CheckedOk = 10, CheckedNotOk = 11,
    ExampleCount = 12, ExampleOk = 13, ExampleNotOk = 14
};

struct Operation {
    const char16_t *name;
    int counter;  // -1: none
    int subCounter;
    bool checkTime;
};

const Operation operations[] = {
    {u"LEARN_DISPLAYED", DisplayedCount, DisplayedLearn, false},
    {u"LEARN_KNOWN", KnownCount, KnownOk, false},
    {u"LEARN_UNKNOWN", KnownCount, KnownNotOk, false},
    {u"CHECK_DISPLAYED", DisplayedCount, DisplayedCheck, true},
    {u"CHECK_CHECKED", CheckedCount, CheckedOk, true},
    {u"CHECK_UNCHECKED", CheckedCount, CheckedNotOk, true},
    {u"CHECK_EXAMPLE_CHECKED", ExampleCount, ExampleOk, true},
    {u"CHECK_EXAMPLE_UNCHECKED", ExampleCount, ExampleNotOk, true},
    {u"CLOSE", -1, -1, false},
};

const Operation *findOperation(const QString &name)
{
    for (const Operation &op : operations)
        if (name == QStringView(op.name))
            return &op;
    return nullptr;
}

constexpr int64_t maxCreditSeconds = 120;

// The learning time a step credits to its list, in seconds.
struct StatTime {
    int64_t total = 0;
    int64_t study = 0;
    int64_t check = 0;
    StatTime &operator+=(const StatTime &other)
    {
        total += other.total;
        study += other.study;
        check += other.check;
        return *this;
    }
};

// The values of one day's row as a step reads and changes them.
struct StatRow {
    MySysDataDbSQL::LearnStatValues values{};
    QString last;
    std::optional<Date> lastDate;

    // Counts the operation at now and credits the time since the last open operation (at most
    // two minutes), carrying the milliseconds below a second over in the remainder.
    StatTime step(const QString &operation, const Date &now, int64_t &remainderMs)
    {
        int64_t credit = 0;
        if (!last.isEmpty() && last != closeOperation && lastDate) {
            const int64_t elapsed = now.millisecondsSinceEpoch() + remainderMs - lastDate->millisecondsSinceEpoch();
            credit = elapsed / 1000;
            remainderMs = elapsed - 1000 * credit;
            credit = std::clamp<int64_t>(credit, 0, maxCreditSeconds);
        }
        const Operation &op = *findOperation(operation);
        const bool checkTime = operation == closeOperation ? last.startsWith(u"CHECK_"_s) : op.checkTime;
        if (op.counter >= 0) {
            ++values[op.counter];
            ++values[op.subCounter];
        }
        values[TimeTotal] += credit;
        values[checkTime ? TimeCheck : TimeLearn] += credit;
        last = operation;
        lastDate = now;
        return {credit, checkTime ? 0 : credit, checkTime ? credit : 0};
    }
};

Value dayValue(const Date &day) { return MyUtilDate::getInstallDateString(day); }

SqlConditions statCodeConditions(const Text &moduleCode, const Text &categoryCode)
{
    SqlConditions conditions;
    conditions.addUnlessEmpty(u"module_code"_s, moduleCode);
    if (categoryCode == MySysDataDbSQL::EMPTY_CATEGORY_CODE)
        conditions.addSql(u"(category_code='' OR category_code IS NULL)"_s);
    else
        conditions.addUnlessEmpty(u"category_code"_s, categoryCode);
    return conditions;
}

} // namespace

void MySysDataDbSQL::updateLearnStat(const QString &operation, const Text &moduleCode, const Text &categoryCode,
                                     const Text &wordCode)
{
    runAtomically([&] {
        const Date today = MyUtilDate::getOnlyDate(Date());
        const std::optional<LearnStatTarget> target = learnStatTarget(moduleCode, categoryCode, wordCode);
        if (target && !findOperation(operation))
            throw MyException(u"Unknown 'updateLearnStat2' operation: "_s + operation);
        if (!closeOpenLearnStats(today, operation, target, wordCode) && target)
            recordLearnStat(today, operation, target->moduleCode, target->categoryCode, wordCode);
    });
}

void MySysDataDbSQL::updateLearnStatCloseAll()
{
    closeOpenLearnStats(MyUtilDate::getOnlyDate(Date()), closeOperation, std::nullopt, {});
}

bool MySysDataDbSQL::closeOpenLearnStats(const Date &today, const QString &operation,
                                         const std::optional<LearnStatTarget> &target, const Text &wordCode)
{
    // Every module with an open row today, own lists last; one row of each module is closed. The
    // rows come whole, in the order of their key's index, so the step's own row needs no second
    // read and the query no sort.
    static const QString openRows = u"SELECT "_s + statColumns
        + u", mod_up_id, mod_dev_id FROM learn_stat WHERE learn_date=? and last_operation<>''"
          u" and last_operation<>'CLOSE' and category_code<>'' and module_code<>''"
          u" ORDER BY module_code, category_code"_s;
    QList<QList<Value>> open = queryRows(openRows, {dayValue(today)});
    std::stable_partition(open.begin(), open.end(),
                          [](const QList<Value> &row) { return row[1].toString() != u"CUSTOM"_s; });
    bool recorded = false;
    runAtomically([&] {
        Text previousModule;
        for (qsizetype row = 0; row < open.size(); ++row) {
            const Text module = MyDataStoreBase::convertToString(open[row][1]);
            if (row > 0 && module == previousModule)
                continue;
            previousModule = module;
            const Text category = MyDataStoreBase::convertToString(open[row][2]);
            // Closed and then stepped, the row would be written twice with the step's write winning.
            if (target && !recorded && module == target->moduleCode && category == target->categoryCode) {
                recordLearnStat(today, operation, *module, *category, wordCode, &open[row]);
                recorded = true;
            } else {
                updateLearnStat2(today, closeOperation, module, category, u""_s);
            }
        }
    });
    return recorded;
}

std::optional<MySysDataDbSQL::LearnStatTarget> MySysDataDbSQL::learnStatTarget(const Text &moduleCode,
                                                                               const Text &categoryCode,
                                                                               const Text &wordCode)
{
    if (isEmptyCode(moduleCode) && isEmptyCode(categoryCode))
        return {};
    Text module = moduleCode;
    if (isEmptyCode(module)) {
        module = MyLearnUtil::getDbFileWordModuleCode(wordCode, false);
        if (isEmptyCode(module) && !MyLearnUtil::isNumericWordCode(Value(wordCode)))
            module = u"CUSTOM"_s;
        if (isEmptyCode(module))
            return {};
    }
    Text category = categoryCode;
    if (isEmptyCode(category)) {
        // The list is found through the word; without a word no list is meant.
        if (isEmptyCode(wordCode))
            return {};
        if (const auto inModule = getLearnCategoryDetails(module, {}, wordCode, false); inModule->getRowCount() > 0)
            category = inModule->getStringValueAt2(0, 1);
        if (isEmptyCode(category)) {
            const auto anywhere = getLearnCategoryDetails({}, {}, wordCode, false);
            if (anywhere->getRowCount() > 0) {
                module = anywhere->getStringValueAt2(0, 0);
                category = anywhere->getStringValueAt2(0, 1);
            }
        }
        if (isEmptyCode(category) || isEmptyCode(module))
            return {};
    }
    return LearnStatTarget{*module, *category};
}

void MySysDataDbSQL::updateLearnStat2(const Date &day, const QString &operation, const Text &moduleCode,
                                      const Text &categoryCode, const Text &wordCode)
{
    const std::optional<LearnStatTarget> target = learnStatTarget(moduleCode, categoryCode, wordCode);
    if (!target)
        return;
    if (!findOperation(operation))
        throw MyException(u"Unknown 'updateLearnStat2' operation: "_s + operation);
    runAtomically([&] {
        recordLearnStat(MyUtilDate::getOnlyDate(day), operation, target->moduleCode, target->categoryCode, wordCode);
    });
}

void MySysDataDbSQL::recordLearnStat(const Date &day, const QString &operation, const QString &moduleCode,
                                     const QString &categoryCode, const Text &wordCode, const QList<Value> *openRow)
{
    // The empty-list code reads the rows of no list, which an open row read as it is stored is not.
    auto rows = openRow && categoryCode != EMPTY_CATEGORY_CODE ? QList<QList<Value>>{*openRow}
                                                               : readLearnStatRow(day, moduleCode, categoryCode);
    if (rows.isEmpty()) {
        if (operation == closeOperation) {
            const auto earlier = query(u"SELECT learn_date, last_operation FROM learn_stat WHERE learn_date<?"
                                       u" and module_code=? and category_code=? ORDER BY learn_date DESC LIMIT 0, 1"_s,
                                       {3, 3}, {dayValue(day), moduleCode, categoryCode});
            if (earlier->getRowCount() == 0)
                setLearnStat(MyUtilDate::getDateAfterNDay(day, -1), moduleCode, categoryCode, {}, closeOperation, {}, u""_s);
        }
        setLearnStat(day, moduleCode, categoryCode, {}, u""_s, {}, u""_s);
        rows = readLearnStatRow(day, moduleCode, categoryCode);
    }

    const QList<Value> &stored = rows.first();
    StatRow row;
    for (int i = 0; i < LEARN_STAT_VALUE_COUNT; ++i)  // a null counter counts as 0
        row.values[i] = MyDataStoreBase::convertToLong(stored[firstValueColumn + i]).value_or(0);
    row.last = MyDataStoreBase::convertToString(stored[18]).value_or(QString());
    row.lastDate = MyUtilDate::getInstallDateTime(MyDataStoreBase::convertToString(stored[19]));
    const Date now;
    int64_t remainder = learnTimeRemainderMs;
    StatTime time;
    if (openRow)
        time += row.step(closeOperation, now, remainder);
    time += row.step(operation, now, remainder);
    setLearnStat(day, moduleCode, categoryCode, row.values, operation, now, wordCode);
    updateLearnCategoryTimePlus(moduleCode, categoryCode, time.total, time.study, time.check);
    learnTimeRemainderMs = remainder;
}

void MySysDataDbSQL::setLearnStat(const Date &day, const Text &moduleCode, const Text &categoryCode,
                                  const LearnStatValues &values, const Text &lastOperation,
                                  const std::optional<Date> &lastOperationDate, const Text &lastOperationWordCode)
{
    const QList<Value> key{dayValue(day), moduleCode, categoryCode};
    QList<Value> columns;
    for (const int64_t value : values)
        columns.append(value);
    columns << lastOperation << dateTimeValue(lastOperationDate) << lastOperationWordCode;
    // A stored row is replaced in place: written anew, it would also write its key's index entry again.
    execSQL(statRowUpdateSql(), columns + key);
    if (sqlite3_changes(handle()) > 0)
        return;
    execSQL(u"INSERT OR REPLACE INTO learn_stat ("_s + statColumns + u", mod_up_id, mod_dev_id) VALUES ("_s
                + placeholders(key.size() + columns.size()) + u", 0, 0)"_s,
            key + columns);
}

namespace {

SqlConditions statRowConditions(const Date &day, const Text &moduleCode, const Text &categoryCode)
{
    SqlConditions conditions;
    conditions.add(u"learn_date"_s, dayValue(day)).addAll(statCodeConditions(moduleCode, categoryCode));
    return conditions;
}

QString statRowsSql(const SqlConditions &conditions)
{
    return u"SELECT "_s + statColumns + u", mod_up_id, mod_dev_id FROM learn_stat"_s + conditions.where()
        + u" ORDER BY learn_date"_s;
}

} // namespace

MyDataStorePtr MySysDataDbSQL::getLearnStats(const Date &day, const Text &moduleCode, const Text &categoryCode)
{
    const SqlConditions conditions = statRowConditions(day, moduleCode, categoryCode);
    return query(statRowsSql(conditions), statTypes, conditions.values);
}

QList<QList<Value>> MySysDataDbSQL::readLearnStatRow(const Date &day, const QString &moduleCode,
                                                     const QString &categoryCode)
{
    const SqlConditions conditions = statRowConditions(day, moduleCode, categoryCode);
    return queryRows(statRowsSql(conditions), conditions.values);
}

MyDataStorePtr MySysDataDbSQL::getLearnStatSum(const Text &moduleCode, const Text &categoryCode)
{
    const SqlConditions conditions = statCodeConditions(moduleCode, categoryCode);
    return query(u"SELECT sum(day_time_sec) day_time_sec, sum(day_time_sec_learn) day_time_sec_learn, "
                 u"sum(day_time_sec_check) day_time_sec_check FROM learn_stat"_s
                     + conditions.where(),
                 {1, 1, 1}, conditions.values);
}

MyDataStorePtr MySysDataDbSQL::getLearnStatSumsByCategory()
{
    return query(u"SELECT module_code, coalesce(category_code, '') category_code, sum(day_time_sec_learn) "
                 u"day_time_sec_learn, sum(day_time_sec_check) day_time_sec_check FROM learn_stat "
                 u"GROUP BY module_code, coalesce(category_code, '')"_s,
                 {3, 3, 1, 1});
}

void MySysDataDbSQL::updateLearnCategoryTimePlus(const Text &moduleCode, const Text &categoryCode, int64_t total,
                                                 int64_t study, int64_t check)
{
    const auto find = [&] {
        return queryRows(u"SELECT rowid, mod_up_id IS NOT 0 FROM learncategory WHERE module_code=? and category_code=?"_s,
                         {moduleCode, categoryCode});
    };
    QList<QList<Value>> lists = find();
    if (lists.isEmpty()) {
        setLearnCategory(moduleCode, categoryCode, nullptr);
        lists = find();
    }
    if (lists.isEmpty())
        return;
    // The row is rewritten as the full-row writer would: the nullable columns it fills in, filled in.
    static const QString times = raisedBy(u"time_sec") + u", "_s + raisedBy(u"time_sec_learn") + u", "_s
        + raisedBy(u"time_sec_check")
        + u", folder_name=ifnull(folder_name, ''), order_num=ifnull(order_num, 0),"
          u" orig_reg_email_id=ifnull(orig_reg_email_id, 0)"_s;
    const QList<Value> &list = lists.first();
    updateLearnCategoryRows(times, {total, study, check}, u"rowid=?"_s, {list[0]}, list[1].toInt() != 0);
}

void MySysDataDbSQL::updateLearnCategoryTime(const Text &moduleCode, const Text &categoryCode, int64_t total,
                                             int64_t study, int64_t check)
{
    updateLearnCategoryIfChanged(moduleCode, categoryCode,
                                 {{u"time_sec"_s, total}, {u"time_sec_learn"_s, study}, {u"time_sec_check"_s, check}},
                                 true);
}

MyDataStorePtr MySysDataDbSQL::getLearnCategoryTimeSum(const Text &moduleCode)
{
    SqlConditions conditions;
    conditions.addUnlessEmpty(u"module_code"_s, moduleCode);
    return query(u"SELECT sum(time_sec) time_sec, sum(time_sec_learn) time_sec_learn, sum(time_sec_check) "
                 u"time_sec_check FROM learncategory"_s
                     + conditions.where(),
                 {1, 1, 1}, conditions.values);
}
