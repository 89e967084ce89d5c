#include "util/MyHashSet.h"

void MyHashSet::add(const QString &text)
{
    if (m_members.contains(text))
        return;
    m_members.insert(text);
    m_order.append(text);
}

void MyHashSet::clear()
{
    m_members.clear();
    m_order.clear();
}

QString MyHashSet::toString() const { return u'{' + m_order.join(QStringLiteral(", ")) + u'}'; }
