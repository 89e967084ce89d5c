#pragma once

#include "db/MyDbSQL.h"
#include "util/Date.h"
#include "util/MyUtilDate.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The SQL-text pieces of the record tables of the system database.
namespace RecordSqlText {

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
inline void addTextCondition(QStringList &conditions, const QString &column, const std::optional<QString> &value)
{
    if (value && !value->isEmpty())
        conditions << column + u'=' + MyDbSQL::quote2(value);
}

// " WHERE " and the conditions joined with " and ", or nothing when there are none.
inline QString whereClause(const QStringList &conditions)
{
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" and "));
}

} // namespace RecordSqlText
