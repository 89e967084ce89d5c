#include "search/MySearchableTextParts.h"

#include "search/MySearchSubPanel.h"
#include "util/MyUtilString.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype MIN_PART_LENGTH = 3;
constexpr qsizetype BEST_COMBINATIONS = 5;

// The first of the longest words.
QString longestWord(const QString &text)
{
    QString longest;
    for (const QString &word : MyUtilString::tokenize(text, MySearchSubPanel::initSearchDelimsStr()))
        if (word.size() > longest.size())
            longest = word;
    return longest;
}

} // namespace

MySearchableTextParts::MySearchableTextParts(const QString &value)
    : text(value), toSearch2(value.toLower()), candidates(getSearchableParts(true, value))
{
    for (const QString &candidate : candidates)
        m_candidateSet.insert(candidate);
    analyze();
}

MyVector<QString> MySearchableTextParts::getSearchableParts(bool direction, const QString &text)
{
    MyVector<QString> parts;
    for (const QString &piece : MyUtilString::tokenize(text, MySearchSubPanel::initSearchDelimsStr()))
        if (piece.size() >= MIN_PART_LENGTH)
            parts.addAllUnique(getSearchableParts2(direction, piece));
    return parts;
}

MyVector<QString> MySearchableTextParts::getSearchableParts2(bool, const QString &token) { return {token.toLower()}; }

QString MySearchableTextParts::getWithoutBlock(const QString &value, const QString &startMarker,
                                               const QString &endMarker)
{
    QString result = value;
    for (;;) {
        const qsizetype start = result.indexOf(startMarker);
        if (start < 0)
            return result;
        const qsizetype end = result.indexOf(endMarker, start + 1);
        if (end < 0)
            return result;
        result = result.left(start) + result.mid(end + endMarker.size());
    }
}

void MySearchableTextParts::analyze()
{
    combinations = {};
    m_known.clear();
    m_next.clear();
    m_runs = 0;
    for (qsizetype i = 0; i <= toSearch2.size() - MIN_PART_LENGTH; ++i)
        analyze2(QString(toSearch2.left(i)).replace(u' ', QStringLiteral("+ +")), i);

    const QString longest = longestWord(toSearch2);
    std::vector<std::pair<int64_t, QString>> scored;
    for (const QString &combination : combinations)
        if (!combination.contains(longest))
            scored.emplace_back(uncoveredLetters(combination), combination);
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    int64_t limit = text.size() - 1;
    if (qsizetype(scored.size()) >= BEST_COMBINATIONS)
        limit = std::min(limit, scored[BEST_COMBINATIONS - 1].first);
    combinations = {};
    for (const auto &[score, combination] : scored)
        if (score <= limit)
            combinations.add(combination);
}

void MySearchableTextParts::analyze2(const QString &s, qsizetype p)
{
    if (m_next.empty())
        findOccurrences();
    m_path = s;
    walk(p);
}

void MySearchableTextParts::walk(qsizetype p)
{
    if (m_runs >= MAX_RUNS)
        return;
    ++m_runs;
    const qsizetype pathLength = m_path.size();
    for (qsizetype c = 1; c < candidates.size(); ++c) {
        const qsizetype found = m_next[size_t(c * (toSearch2.size() + 1) + p)];
        if (found < 0)
            continue;
        if (found > p)
            appendPart(QStringView(toSearch2).mid(p, found - p));
        appendPart(candidates.get(c));
        walk(found + candidates.get(c).size());
        m_path.truncate(pathLength);
    }
    appendPart(QStringView(toSearch2).mid(p));
    addCombination(m_path);
    m_path.truncate(pathLength);
}

// Joins a piece of the text with its spaces written as "+ +"; no "+" after an empty path or one
// ending with "+", nor before a piece that begins with one.
void MySearchableTextParts::appendPart(QStringView piece)
{
    if (piece.isEmpty())
        return;
    const bool opensWithPlus = piece.front() == u' ' || piece.front() == u'+';
    if (!m_path.isEmpty() && !m_path.endsWith(u'+') && !opensWithPlus)
        m_path += u'+';
    for (const QChar c : piece) {
        if (c == u' ')
            m_path += u"+ +";
        else
            m_path += c;
    }
}

void MySearchableTextParts::findOccurrences()
{
    // For each candidate and position, where the candidate next stands at or after it.
    const size_t width = size_t(toSearch2.size()) + 1;
    m_next.assign(size_t(candidates.size()) * width, -1);
    for (qsizetype c = 1; c < candidates.size(); ++c) {
        const QString &candidate = candidates.get(c);
        if (candidate.size() < MIN_PART_LENGTH)
            continue;
        qsizetype next = -1;
        for (qsizetype p = toSearch2.size(); p >= 0; --p) {
            if (QStringView(toSearch2).mid(p).startsWith(candidate))
                next = p;
            m_next[size_t(c) * width + size_t(p)] = next;
        }
    }
}

void MySearchableTextParts::addCombination(const QString &combination)
{
    if (m_known.contains(combination))
        return;
    m_known.insert(combination);
    combinations.add(combination);
}

int64_t MySearchableTextParts::uncoveredLetters(const QString &combination) const
{
    int64_t letters = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= combination.size(); ++i) {
        if (i < combination.size() && combination[i] != u'+' && combination[i] != u' ')
            continue;
        const QStringView piece = QStringView(combination).mid(start, i - start);
        if (!piece.isEmpty() && !m_candidateSet.contains(piece.toString()))
            letters += piece.size();
        start = i + 1;
    }
    return letters;
}
