#include "db/MyLearnWordExtFilter.h"

#include <algorithm>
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

char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

// Whether text holds pattern at the position, the case of ASCII letters aside.
bool likeAt(QStringView text, qsizetype at, QStringView pattern)
{
    if (at < 0 || at + pattern.size() > text.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i)
        if (foldAscii(text[at + i].unicode()) != foldAscii(pattern[i].unicode()))
            return false;
    return true;
}

bool termMatches(const MyLearnWordExtFilter::Term &term, const QString *cell)
{
    using Match = MyLearnWordExtFilter::Match;
    if (term.match == Match::IsNull)
        return !cell;
    if (!cell)
        return false;
    const QStringView text(*cell);
    const QStringView pattern(term.text);
    switch (term.match) {
    case Match::Equals:
        return text == pattern;
    case Match::StartsWithCaseSensitive:
        return text.startsWith(pattern);
    case Match::Like:
        return text.size() == pattern.size() && likeAt(text, 0, pattern);
    case Match::StartsWith:
        return likeAt(text, 0, pattern);
    case Match::EndsWith:
        return likeAt(text, text.size() - pattern.size(), pattern);
    case Match::Contains:
        for (qsizetype at = 0; at + pattern.size() <= text.size(); ++at)
            if (likeAt(text, at, pattern))
                return true;
        return false;
    case Match::IsNull:
        break;
    }
    return false;
}

} // namespace

bool MyLearnWordExtFilter::matches(const std::function<const QString *(Column)> &cell) const
{
    for (const QList<Term> &group : m_groups)
        if (!std::ranges::any_of(group, [&cell](const Term &term) { return termMatches(term, cell(term.column)); }))
            return false;
    return true;
}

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
