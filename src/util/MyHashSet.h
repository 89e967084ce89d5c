#pragma once

#include <QList>
#include <QSet>
#include <QString>

// A set of texts that keeps the order in which they were first added.
class MyHashSet {
public:
    void add(const QString &text);
    bool contains(const QString &text) const { return m_members.contains(text); }
    void clear();
    qsizetype size() const { return m_order.size(); }
    bool empty() const { return m_order.isEmpty(); }
    // "{a, b}" in insertion order; "{}" when empty.
    QString toString() const;

    QList<QString>::const_iterator begin() const { return m_order.begin(); }
    QList<QString>::const_iterator end() const { return m_order.end(); }

private:
    QList<QString> m_order;
    QSet<QString> m_members;
};
