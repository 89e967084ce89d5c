#include "ReferenceSearch.h"
#include "SearchFixture.h"

#include "search/MySearchThread.h"
#include "support/DictionaryGenerator.h"
#include "support/QtPrinters.h"
#include "util/MyTask.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// A module with weights and a dictionary without, both generated; no own words. Each test runs by
// both ways of searching a module file.
class GeneratedDictionarySearch : public SearchFixture, public ::testing::WithParamInterface<SearchPath> {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        module = writeGeneratedDictionary(folder + u"/GEN.wl"_s, {.words = 10'000, .seed = 7});
        dictionary = writeGeneratedDictionary(
            folder + u"/DIC.wdic"_s,
            {.words = 3'000, .seed = 8, .moduleCode = u"DIC"_s, .withLengths = false, .maxIdsPerIndexRow = 40});
        MyDbUtil::resetRegistry();
    }

    static QString fast(const ReferenceSearch::Options &o)
    {
        MySearchThread job;
        SearchRecorder receiver;
        job.myInit(o.query, o.direction, o.whole, o.exact, o.examples, true, o.loose, o.max, &receiver);
        detach(job.run());
        return receiver.describe();
    }

    SearchPathSwitch path{GetParam()};
    GeneratedDictionary module;
    GeneratedDictionary dictionary;
};

// Prefixes and whole words of both languages, two tokens, accents typed or folded, misses that
// go through both retries, word codes, and every option.
class QueryMaker {
public:
    QueryMaker(const GeneratedDictionary &d, uint32_t seed) : m_d(d), m_random(seed) {}

    ReferenceSearch::Options next()
    {
        ReferenceSearch::Options o;
        o.whole = chance(0.3);
        o.exact = chance(0.1);
        o.examples = chance(0.3);
        o.loose = chance(0.8);
        o.max = chance(0.5) ? 20 : 300;
        o.direction = chance(0.7);
        const QStringList &words = o.direction ? m_d.englishWords : m_d.hungarianWords;
        switch (below(7)) {
        case 0:
            o.query = word(words) + u' ' + prefix(word(words));
            break;
        case 1:
            o.query = prefix(word(words)) + u"sing"_s; // most likely a miss
            break;
        case 2:
            o.query = MyWordLearningDbFile::withoutAccents(prefix(word(words)));
            break;
        case 3:
            o.query = u"#%1"_s.arg(10'000 + below(10'000));
            break;
        case 4:
            o.query = word(words).toUpper();
            break;
        default:
            o.query = prefix(word(words));
        }
        return o;
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    qsizetype below(qsizetype n) { return qsizetype(m_random() % uint32_t(n)); }
    QString word(const QStringList &words) { return words[below(words.size())]; }
    QString prefix(const QString &w) { return w.left(2 + below(std::max<qsizetype>(1, w.size() - 1))); }

    const GeneratedDictionary &m_d;
    std::mt19937 m_random;
};

TEST_P(GeneratedDictionarySearch, GivesTheTablesOfThePlainWalk)
{
    path.ready();
    QueryMaker queries(module, 11);
    int nonEmpty = 0;
    for (int i = 0; i < 400; ++i) {
        const ReferenceSearch::Options o = queries.next();
        const QString expected = ReferenceSearch::run(o);
        ASSERT_EQ(fast(o), expected) << "query \"" << o.query.toStdString() << "\" whole " << o.whole << " exact "
                                     << o.exact << " examples " << o.examples << " loose " << o.loose << " max "
                                     << o.max << " direction " << o.direction;
        nonEmpty += !expected.isEmpty() && expected != u"hu| "_s;
    }
    EXPECT_GT(nonEmpty, 200) << "the queries mostly find something";
}

TEST_P(GeneratedDictionarySearch, AShortPrefixKeepsTheBestHitsOfAllOfThem)
{
    path.ready();
    // "ma" reaches far more than a thousand words; the best twenty by weight must survive the cut.
    const ReferenceSearch::Options o{.query = u"ma"_s, .max = 20};
    const QString hits = fast(o);
    EXPECT_EQ(hits.count(u' ') + 1, 20);
    EXPECT_EQ(hits, ReferenceSearch::run(o));
    int64_t reached = 0;
    for (const DictionaryIndexRow &row : module.indexRows)
        if (row.word.startsWith(u"ma"_s) && (row.type == 1 || row.type == 2))
            reached += row.wordIds.size();
    EXPECT_GT(reached, 1000);
}

INSTANTIATE_TEST_SUITE_P(Paths, GeneratedDictionarySearch,
                         ::testing::Values(SearchPath::IndexTable, SearchPath::MemoryIndex),
                         [](const auto &info) { return searchPathName(info.param); });

} // namespace
