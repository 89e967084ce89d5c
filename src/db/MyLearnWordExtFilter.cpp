#include "db/MyLearnWordExtFilter.h"

using namespace Qt::StringLiterals;

namespace {

QString columnName(MyLearnWordExtFilter::Column column)
{
    switch (column) {
    case MyLearnWordExtFilter::Column::Word1:
        return u"word1"_s;
    case MyLearnWordExtFilter::Column::Word2:
        return u"word2"_s;
    case MyLearnWordExtFilter::Column::Word1Search:
        return u"word1_search"_s;
    case MyLearnWordExtFilter::Column::Word2Search:
        return u"word2_search"_s;
    case MyLearnWordExtFilter::Column::Source:
        break;
    }
    return u"source"_s;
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
        for (const Term &term : group) {
            const QString column = columnName(term.column);
            terms.append(term.match == Match::Equals ? column + u"=?"_s : column + u" LIKE ? ESCAPE '\\'"_s);
        }
        groups.append(u'(' + terms.join(u" or "_s) + u')');
    }
    return groups.join(u" and "_s);
}

QList<Value> MyLearnWordExtFilter::parameters() const
{
    QList<Value> values;
    for (const QList<Term> &group : m_groups) {
        for (const Term &term : group) {
            switch (term.match) {
            case Match::Equals:
                values.append(Value(term.text));
                break;
            case Match::StartsWith:
                values.append(Value(escapeLike(term.text) + u'%'));
                break;
            case Match::Contains:
                values.append(Value(u'%' + escapeLike(term.text) + u'%'));
                break;
            }
        }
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
