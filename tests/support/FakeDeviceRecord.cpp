#include "support/FakeDeviceRecord.h"

#include "support/VirtualScheduler.h"

void FakeDeviceRecord::record(QChar prefix, int id, const QString &event)
{
    log.append(QStringLiteral("%1%2 %3").arg(prefix).arg(id).arg(event));
    times.append(scheduler->nowMs());
}
