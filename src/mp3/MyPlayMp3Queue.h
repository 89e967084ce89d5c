#pragma once

#include "util/MyException.h"
#include "util/Value.h"

#include <QString>

#include <deque>

// The script queue of a player, head first. It offers the list operations pages use on a queue
// under their list names; taking the head costs the same however long the script is.
class MyPlayMp3Queue {
public:
    qsizetype size() const { return qsizetype(m_items.size()); }
    bool empty() const { return m_items.empty(); }
    void add(Value x) { m_items.push_back(std::move(x)); }
    // At the head.
    void insert(Value x) { m_items.push_front(std::move(x)); }
    void insertElementAt(Value x, qsizetype i)
    {
        checkIndex(i, size() + 1);
        m_items.insert(m_items.begin() + i, std::move(x));
    }
    const Value &elementAt(qsizetype i) const
    {
        checkIndex(i, size());
        return m_items[size_t(i)];
    }
    void removeAt(qsizetype i)
    {
        checkIndex(i, size());
        m_items.erase(m_items.begin() + i);
    }
    // The first count items.
    void removeHead(qsizetype count) { m_items.erase(m_items.begin(), m_items.begin() + count); }
    void removeAllElements() { m_items.clear(); }
    QString toString() const
    {
        QString out = QStringLiteral("[");
        for (const Value &item : m_items)
            out += (out.size() > 1 ? QStringLiteral(", ") : QString()) + item.toString();
        return out + u']';
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    static void checkIndex(qsizetype i, qsizetype limit)
    {
        if (i < 0 || i >= limit)
            throw MyRangeError(QStringLiteral("Index out of range: %1 (size %2)").arg(i).arg(limit));
    }

    std::deque<Value> m_items;
};
