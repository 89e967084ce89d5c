#include "search/MySearchableTextParts.h"

#include "search/MySearchSubPanel.h"
#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "util/MyUtilString.h"

#include <QElapsedTimer>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QStringList listOf(const MyVector<QString> &v) { return QStringList(v.elements().begin(), v.elements().end()); }

struct PartsCase {
    const char *name;
    QString text;
    QStringList parts;
};

class SearchableParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(SearchableParts, AreTheDistinctLowerCasedWordsOfThreeOrMore)
{
    const PartsCase &c = GetParam();
    EXPECT_EQ(listOf(MySearchableTextParts::getSearchableParts(true, c.text)), c.parts);
    EXPECT_EQ(listOf(MySearchableTextParts::getSearchableParts(false, c.text)), c.parts) << "either direction";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SearchableParts,
    ::testing::Values(PartsCase{"short words drop out", u"To be, or not to be"_s, {u"not"_s}},
                      PartsCase{"each word once", u"Ice-cream, ice cream"_s, {u"ice"_s, u"cream"_s}},
                      PartsCase{"typographic delimiters", u"\u201eMake\u201d\u2014do\u2026it\u00a0now!"_s,
                                {u"make"_s, u"now"_s}},
                      PartsCase{"empty text", u""_s, {}}),
    [](const auto &info) { return testName(info.param.name); });

TEST(GetWithoutBlock, RemovesEachBlockWithItsMarkersAndKeepsTheSpaces)
{
    EXPECT_EQ(MySearchableTextParts::getWithoutBlock(u"run (fast) away (now)"_s, u"("_s, u")"_s), u"run  away "_s);
    EXPECT_EQ(MySearchableTextParts::getWithoutBlock(u"a (b) c (d"_s, u"("_s, u")"_s), u"a  c (d"_s)
        << "a start marker without an end stays with what follows it";
    EXPECT_EQ(MySearchableTextParts::getWithoutBlock(u"x) y"_s, u"("_s, u")"_s), u"x) y"_s);
    EXPECT_EQ(MySearchableTextParts::getWithoutBlock(u"{a}b{c}"_s, u"{"_s, u"}"_s), u"b"_s);
}

struct CombinationCase {
    const char *name;
    QString text;
    QStringList combinations;
};

class Combinations : public ::testing::TestWithParam<CombinationCase> {};

TEST_P(Combinations, BreakTheLongestWordByUncoveredLetters)
{
    const CombinationCase &c = GetParam();
    MySearchableTextParts parts(c.text);
    QStringList found = listOf(parts.combinations);
    found.sort();
    EXPECT_EQ(found, c.combinations);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Combinations,
    ::testing::Values(CombinationCase{"two words", u"ice cream"_s, {u"ice+ +c+ream"_s, u"ice+ +cr+eam"_s}},
                      CombinationCase{"one word gives none", u"pineapple"_s, {}},
                      CombinationCase{"under three characters gives none", u"ox"_s, {}},
                      CombinationCase{"empty gives none", u""_s, {}}),
    [](const auto &info) { return testName(info.param.name); });

// The analysis as plainly as it reads, with no bound on the number of word runs.
class UnboundedAnalysis {
public:
    explicit UnboundedAnalysis(const QString &text) : m_text(text), m_lower(text.toLower())
    {
        for (const QString &candidate : MySearchableTextParts::getSearchableParts(true, text))
            m_candidates << candidate;
    }

    QSet<QString> combinations()
    {
        for (qsizetype i = 0; i <= m_lower.size() - 3; ++i)
            run(spaces(m_lower.left(i)), i);
        QString longest;
        for (const QString &word : MyUtilString::tokenize(m_lower, MySearchSubPanel::initSearchDelimsStr()))
            if (word.size() > longest.size())
                longest = word;
        std::vector<std::pair<qsizetype, QString>> scored;
        for (const QString &c : m_runs)
            if (!c.contains(longest))
                scored.emplace_back(score(c), c);
        std::sort(scored.begin(), scored.end());
        qsizetype limit = m_text.size() - 1;
        if (scored.size() >= 5)
            limit = std::min(limit, scored[4].first);
        QSet<QString> kept;
        for (const auto &[points, c] : scored)
            if (points <= limit)
                kept.insert(c);
        return kept;
    }

private:
    static QString spaces(QString t) { return t.replace(u' ', u"+ +"_s); }
    static QString join(const QString &s, const QString &part)
    {
        return s.isEmpty() || s.endsWith(u'+') || part.startsWith(u'+') ? s + part : s + u'+' + part;
    }
    qsizetype score(const QString &c) const
    {
        qsizetype letters = 0;
        for (const QString &piece : QString(c).replace(u' ', u'+').split(u'+'))
            if (!m_candidates.contains(piece))
                letters += piece.size();
        return letters;
    }
    void run(const QString &s, qsizetype p)
    {
        for (qsizetype c = 1; c < m_candidates.size(); ++c) {
            const QString &candidate = m_candidates[c];
            const qsizetype at = candidate.size() > 2 ? m_lower.indexOf(candidate, p) : -1;
            if (at < 0)
                continue;
            const QString gap = m_lower.mid(p, at - p);
            run(join(gap.isEmpty() ? s : join(s, spaces(gap)), candidate), at + candidate.size());
        }
        const QString rest = m_lower.mid(p);
        m_runs.insert(rest.isEmpty() ? s : join(s, spaces(rest)));
    }

    QString m_text;
    QString m_lower;
    QStringList m_candidates;
    QSet<QString> m_runs;
};

TEST(WordRuns, TheBoundKeepsTheResultOfTextsUpToEightCandidates)
{
    for (const QString &text : {u"the cat sat on the mat with a hat"_s, u"one two three four five six seven eight"_s,
                                u"ice cream and ice tea and cream tea and ice cream"_s,
                                u"Pineapple and apple, grape and grapefruit"_s}) {
        const MySearchableTextParts parts(text);
        ASSERT_LE(parts.candidates.size(), 8) << text.toStdString();
        const QStringList found = listOf(parts.combinations);
        EXPECT_EQ(QSet<QString>(found.begin(), found.end()), UnboundedAnalysis(text).combinations())
            << text.toStdString();
    }
}

TEST(WordRuns, ASentenceOfManyWordsEndsQuickly)
{
    QString text;
    for (int i = 0; text.size() < 200; ++i)
        text += u"word%1 "_s.arg(QChar(u'a' + i % 26)) + (i % 3 ? u"and "_s : u"the "_s);
    text.truncate(200);
    QElapsedTimer timer;
    timer.start();
    const MySearchableTextParts parts(text);
    // The bound is what keeps this short; the benchmark measures it.
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(parts.candidates.empty());
}

} // namespace
