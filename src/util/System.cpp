#include "util/System.h"

#include "util/Date.h"

int64_t System::currentTimeMillis() { return Date().millisecondsSinceEpoch(); }

void System::checkRange(qsizetype pos, qsizetype length, qsizetype size)
{
    if (pos < 0 || length < 0 || pos > size - length)
        throw MyRangeError(QStringLiteral("Copy range %1+%2 outside size %3").arg(pos).arg(length).arg(size));
}
