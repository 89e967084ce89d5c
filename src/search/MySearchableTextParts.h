#pragma once

#include "util/MyVector.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

// The parts of a word's text or example sentence that a learner can act on. getSearchableParts
// lists the words worth looking up. An instance also breaks the text into word runs: the text's
// own words and the letters between them joined by "+" (a space stands as "+ +"), ranked by the
// letters no known word covers, as material for memorising the text's longest word.
class MySearchableTextParts {
public:
    // How many word runs one analysis may make: without a bound the runs grow about as 2^(k-1)
    // per start position for k distinct words, so a sentence would hang the UI.
    static constexpr int64_t MAX_RUNS = 100'000;

    // Keeps the text and its candidates, then analyses it.
    explicit MySearchableTextParts(const QString &text);

    // The distinct lower-cased words of three or more characters, in order of first appearance.
    // The direction does not change the result.
    static MyVector<QString> getSearchableParts(bool direction, const QString &text);
    // The token lower-cased, alone.
    static MyVector<QString> getSearchableParts2(bool direction, const QString &token);
    // The text without every block from a start marker to the next end marker, both included.
    static QString getWithoutBlock(const QString &text, const QString &startMarker, const QString &endMarker);

    void analyze();
    // The word runs that go on from combination s at position p of toSearch2.
    void analyze2(const QString &s, qsizetype p);

    QString text;
    QString toSearch2;
    MyVector<QString> candidates;
    MyVector<QString> combinations;

private:
    // The runs on from position p after the path built so far; the path is restored after.
    void walk(qsizetype p);
    void appendPart(QStringView piece);
    void findOccurrences();
    void addCombination(const QString &combination);
    int64_t uncoveredLetters(const QString &combination) const;

    QSet<QString> m_known;
    QSet<QString> m_candidateSet;
    // Per candidate and position of toSearch2: the candidate's next position, -1 when none.
    std::vector<qsizetype> m_next;
    QString m_path;
    int64_t m_runs = 0;
};
