#include "db/MyLearnWordExtFilter.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString columnName(MyLearnWordExtFilter::Column column)
{
    switch (column) {
    case MyLearnWordExtFilter::Column::WordCode:
        return u"word_code"_s;
    case MyLearnWordExtFilter::Column::Word1:
        return u"word1"_s;
    case MyLearnWordExtFilter::Column::Word2:
        return u"word2"_s;
    case MyLearnWordExtFilter::Column::Word1Search:
        return u"word1_search"_s;
    case MyLearnWordExtFilter::Column::Word2Search:
        return u"word2_search"_s;
    case MyLearnWordExtFilter::Column::Source:
        return u"source"_s;
    case MyLearnWordExtFilter::Column::QuizXml:
        break;
    }
    return u"quiz_xml"_s;
}

QString termSql(const MyLearnWordExtFilter::Term &term)
{
    const QString column = columnName(term.column);
    switch (term.match) {
    case MyLearnWordExtFilter::Match::Equals:
        return column + u"=?"_s;
    case MyLearnWordExtFilter::Match::StartsWithCaseSensitive:
        return u"instr("_s + column + u", ?)=1"_s;
    case MyLearnWordExtFilter::Match::IsNull:
        return column + u" IS NULL"_s;
    default:
        // A pattern that is a bare parameter makes SQLite prepare the statement again for every
        // new value (to plan with it); as an expression it is planned once.
        return column + u" LIKE (? || '') ESCAPE '\\'"_s;
    }
}

// The bound value of a term; none for IsNull.
std::optional<QString> termValue(const MyLearnWordExtFilter::Term &term)
{
    const QString like = MyLearnWordExtFilter::escapeLike(term.text);
    switch (term.match) {
    case MyLearnWordExtFilter::Match::Equals:
    case MyLearnWordExtFilter::Match::StartsWithCaseSensitive:
        return term.text;
    case MyLearnWordExtFilter::Match::Like:
        return like;
    case MyLearnWordExtFilter::Match::StartsWith:
        return like + u'%';
    case MyLearnWordExtFilter::Match::EndsWith:
        return u'%' + like;
    case MyLearnWordExtFilter::Match::Contains:
        return u'%' + like + u'%';
    case MyLearnWordExtFilter::Match::IsNull:
        break;
    }
    return std::nullopt;
}

} // namespace

MyLearnWordExtFilter &MyLearnWordExtFilter::anyOf(const QList<Term> &terms)
{
    if (!terms.isEmpty())
        m_groups.append(terms);
    return *this;
}

QString MyLearnWordExtFilter::sql() const
{
    QStringList groups;
    for (const QList<Term> &group : m_groups) {
        QStringList terms;
        for (const Term &term : group)
            terms.append(termSql(term));
        groups.append(u'(' + terms.join(u" or "_s) + u')');
    }
    return groups.join(u" and "_s);
}

QList<Value> MyLearnWordExtFilter::parameters() const
{
    QList<Value> values;
    for (const QList<Term> &group : m_groups) {
        for (const Term &term : group)
            if (const auto value = termValue(term))
                values.append(Value(*value));
    }
    return values;
}

QString MyLearnWordExtFilter::escapeLike(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}
