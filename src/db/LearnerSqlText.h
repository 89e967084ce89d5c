#pragma once

#include "db/MyDbSQL.h"
#include "util/Date.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilEquality.h"
#include "util/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The small SQL pieces shared by the operations of the system database on the learner's data and
// on the record tables. Codes and names come from module files, the server or the learner, so
// they reach SQLite as bound values, never as SQL text.
namespace LearnerSqlText {

using Text = std::optional<QString>;

inline bool isEmptyCode(const Text &code) { return MyUtilEquality::isEmpty(Value(code)); }

// A date in the stored form "yyyy-MM-dd HH:mm:ss", or null.
inline Value dateTimeValue(const std::optional<Date> &date)
{
    return Value(MyUtilDate::getInstallDateTimeString(date));
}

inline Value numberValue(const std::optional<int64_t> &n) { return n ? Value(*n) : Value(); }

// The four counters of every list of the module ?1 that holds words with learning rows, by
// category_code: known, checked, example_checked and word_count. A list holds a word once, so the
// join counts as the "word_code in" of the count of a single list.
inline const QString listCountsSql =
    QStringLiteral("SELECT d.category_code, count(w.known_datetime) known, count(w.checked_datetime) checked, "
                   "count(w.example_checked_datetime) example_checked, count(*) word_count "
                   "FROM learncategory_detail d JOIN learnword w ON w.word_code=d.word_code "
                   "WHERE d.module_code=?1 GROUP BY d.category_code");

// "?, ?, ?" for a row of count values.
inline QString placeholders(qsizetype count)
{
    QString text;
    for (qsizetype i = 0; i < count; ++i)
        text += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return text;
}

// The conditions of a WHERE clause joined with "and"; each "?" in them takes the next value.
struct SqlConditions {
    QStringList parts;
    QList<Value> values;

    // "column=?" with the value bound to it (a null value matches no row, as "column=null" does).
    SqlConditions &add(const QString &column, const Value &value)
    {
        return addSql(column + QStringLiteral("=?"), {value});
    }
    // The same, only when the value is not empty.
    SqlConditions &addUnlessEmpty(const QString &column, const Text &value)
    {
        return isEmptyCode(value) ? *this : add(column, value);
    }
    // A condition written as SQL by the program, with the values of its own "?"s in order.
    SqlConditions &addSql(const QString &condition, const QList<Value> &conditionValues = {})
    {
        parts << condition;
        values << conditionValues;
        return *this;
    }
    SqlConditions &addAll(const SqlConditions &other)
    {
        parts << other.parts;
        values << other.values;
        return *this;
    }

    bool isEmpty() const { return parts.isEmpty(); }
    QString joined() const { return parts.join(QStringLiteral(" and ")); }
    // " WHERE " and the conditions, or nothing when there are none.
    QString where() const { return isEmpty() ? QString() : QStringLiteral(" WHERE ") + joined(); }
};

// The tombstone key of a row: its key values joined with "|", a null value as the empty text.
inline QString tombstoneKey(const QStringList &parts) { return parts.join(u'|'); }

// Adds the change marks a caller gives to a row write; a mark left out takes the column's default.
inline void addChangeMarks(QString &columns, QList<Value> &row, const std::optional<int64_t> &modUpId,
                           const std::optional<int64_t> &modDevId)
{
    if (modUpId) {
        columns += QStringLiteral(", mod_up_id");
        row.append(*modUpId);
    }
    if (modDevId) {
        columns += QStringLiteral(", mod_dev_id");
        row.append(*modDevId);
    }
}

} // namespace LearnerSqlText
