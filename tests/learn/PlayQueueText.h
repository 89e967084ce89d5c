#pragma once

#include "util/Value.h"

#include <QString>
#include <QStringList>

// Script items as one line: clips by their bytes in braces, other items by their text, tabs as "|".
template <typename Items> QString playQueueText(const Items &items)
{
    QStringList parts;
    for (const Value &item : items)
        parts.append(item.kind() == Value::Kind::Bytes ? QStringLiteral("{") + QString::fromLatin1(item.toBytes()) + u'}'
                                                      : item.toString().replace(u'\t', u'|'));
    return parts.join(QStringLiteral(" / "));
}
