#include "util/Date.h"

#include "platform/Clock.h"
#include "platform/PlatformRegistry.h"

#include <QDateTime>
#include <QTimeZone>

Date::Date(int64_t millisecondsSinceEpoch, bool isUtc)
    : m_micros(millisecondsSinceEpoch == 0 ? PlatformRegistry::clock().nowMicroseconds()
                                           : millisecondsSinceEpoch * 1000),
      m_utc(isUtc)
{
}

Date Date::fromMicroseconds(int64_t micros, bool isUtc)
{
    Date d(1, isUtc);
    d.m_micros = micros;
    return d;
}

int64_t Date::millisecondsSinceEpoch() const
{
    // Floor division, so instants before the epoch round towards the past.
    return m_micros >= 0 ? m_micros / 1000 : -((-m_micros + 999) / 1000);
}

QString Date::toString() const
{
    const QDateTime dt = m_utc ? QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch(), QTimeZone::utc())
                               : QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch(),
                                                                QTimeZone::systemTimeZone());
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + (m_utc ? QStringLiteral("Z") : QString());
}
