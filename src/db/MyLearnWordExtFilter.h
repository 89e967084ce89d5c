#pragma once

#include "util/Value.h"

#include <QList>
#include <QString>

#include <functional>

// A condition on own-word text rows, built from outside input such as search words. Values are
// bound as parameters and LIKE patterns escaped, so no input can change what the SQL does.
// Every group must hold; a group holds when any of its terms does.
class MyLearnWordExtFilter {
public:
    enum class Column { WordCode, Word1, Word2, Word1Search, Word2Search, Source, QuizXml };
    // Equals is a case-sensitive "=" and StartsWithCaseSensitive a case-sensitive prefix; Like,
    // StartsWith, EndsWith and Contains are LIKE, which ignores the case of plain letters. IsNull
    // takes no text.
    enum class Match { Equals, StartsWithCaseSensitive, Like, StartsWith, EndsWith, Contains, IsNull };
    struct Term {
        Column column;
        Match match;
        QString text = {};
    };

    // Adds a group of alternatives; an empty group is ignored.
    MyLearnWordExtFilter &anyOf(const QList<Term> &terms);
    MyLearnWordExtFilter &where(Column column, Match match, const QString &text = {})
    {
        return anyOf({{column, match, text}});
    }

    bool isEmpty() const { return m_groups.isEmpty(); }
    // The condition with one "?" per value, and the values in the same order.
    QString sql() const;
    QList<Value> parameters() const;
    // The condition on a row held in memory, as SQLite evaluates sql(): cell gives the row's text
    // in a column, null for a null cell. LIKE ignores the case of ASCII letters only, as SQLite's.
    bool matches(const std::function<const QString *(Column)> &cell) const;

    // The text with the LIKE wildcards and the escape character itself escaped by a back-slash.
    static QString escapeLike(const QString &text);

private:
    QList<QList<Term>> m_groups;
};
