#pragma once

#include "db/MyDbSQL.h"
#include "util/Date.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilEquality.h"
#include "util/Value.h"

#include <QString>
#include <QStringList>

#include <optional>

// The small SQL-text pieces shared by the operations of the system database on the learner's data
// and on the record tables.
namespace LearnerSqlText {

using Text = std::optional<QString>;

inline bool isEmptyCode(const Text &code) { return MyUtilEquality::isEmpty(Value(code)); }

inline QString literal(const Text &text) { return MyDbSQL::quote2(text); }

// A date in the stored form "yyyy-MM-dd HH:mm:ss", or null.
inline QString dateTimeLiteral(const std::optional<Date> &date)
{
    return MyDbSQL::quote2(MyUtilDate::getInstallDateTimeString(date));
}

inline QString numberLiteral(const std::optional<int64_t> &n)
{
    return n ? QString::number(*n) : QStringLiteral("null");
}

// Adds "column=" and the literal of the value, when the value is not empty.
inline void addTextCondition(QStringList &conditions, const QString &column, const Text &value)
{
    if (value && !value->isEmpty())
        conditions << column + u'=' + literal(value);
}

// " WHERE " and the conditions joined with " and ", or nothing when there are none.
inline QString whereClause(const QStringList &conditions)
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" and "));
}

// The tombstone key of a row: its key values joined with "|", a null value as the empty text.
inline QString tombstoneKey(const QStringList &parts) { return parts.join(u'|'); }

} // namespace LearnerSqlText
