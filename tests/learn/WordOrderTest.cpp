#include "learn/MyLearnProperties.h"

#include "support/ScriptedRandom.h"
#include "support/SettableClock.h"
#include "support/TestName.h"
#include "util/Date.h"
#include "util/MyDataStore.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Row {
    QString code;
    std::optional<int64_t> shown;
    std::optional<QString> shownAt;
};

std::shared_ptr<MyDataStore> learnRows(const QList<Row> &rows)
{
    auto table = std::make_shared<MyDataStore>();
    table->addColumn(u"word_code"_s, MyDataStore::Kind::Text);
    table->addColumn(u"displayed"_s, MyDataStore::Kind::Integer);
    table->addColumn(u"displayed_datetime"_s, MyDataStore::Kind::Text);
    for (const Row &r : rows) {
        const int64_t i = table->addRowWithNulls();
        table->setValueAt2(Value(r.code), i, 0);
        if (r.shown)
            table->setValueAt2(Value(*r.shown), i, 1);
        table->setValueAt2(Value(r.shownAt), i, 2);
    }
    return table;
}

QStringList listed(const MyVector<QString> &codes) { return QStringList(codes.begin(), codes.end()); }

class WordOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installSettableClock(Date::fromDateAndTime(2024, 5, 1, 10, 0, 0).microsecondsSinceEpoch());
        random = &installScriptedRandom();
    }
    QStringList order(const QString &key, const QList<Row> &rows, int64_t n = 0, bool thin = false)
    {
        session.order = key;
        session.displayUnknownCount = n;
        table = learnRows(rows);
        return listed(session.makePlayItemWordCodeV(*table, thin));
    }
    // 30 rows W00..W29: the ten most shown 25 down to 16 among others shown 15 times or less.
    static QList<Row> thirtyRows(const QList<int64_t> &counts)
    {
        QList<Row> rows;
        for (int i = 0; i < 30; ++i)
            rows.append({u"W%1"_s.arg(i, 2, 10, QChar(u'0')), i < counts.size() ? std::optional(counts[i]) : i % 9});
        return rows;
    }

    MyLearnProperties session;
    std::shared_ptr<MyDataStore> table;
    ScriptedRandom *random = nullptr;
};

TEST_F(WordOrderTest, ThinningKeepsTheMostShownWordsThenTheFirstN)
{
    const QList<int64_t> counts{13, 2, 25, 0, 14, 24, 12, 23, 15, 22, 21, 20, 19, 18, 17, 16};
    // b = 16, so the limit is 13: rows 1, 3 and 6 go, and the cut keeps the first ten of the rest.
    EXPECT_EQ(order(u"ABC"_s, thirtyRows(counts), 10, true),
              (QStringList{u"W00"_s, u"W02"_s, u"W04"_s, u"W05"_s, u"W07"_s, u"W08"_s, u"W09"_s, u"W10"_s, u"W11"_s,
                           u"W12"_s}));
    EXPECT_EQ(table->getRowCount(), 10) << "the caller's table keeps the rows taken";

    EXPECT_EQ(order(u"ABC"_s, thirtyRows(counts), 10, false).join(u' '), u"W00 W01 W02 W03 W04 W05 W06 W07 W08 W09"_s)
        << "without thin only the cut applies";
    // The ten most shown reach only 10: nothing is thinned.
    EXPECT_EQ(order(u"ABC"_s, thirtyRows({3, 10, 1, 10, 10, 10, 10, 10, 10, 10, 10, 10}), 10, true).join(u' '),
              u"W00 W01 W02 W03 W04 W05 W06 W07 W08 W09"_s);
    EXPECT_EQ(order(u"ABC"_s, thirtyRows(counts), 0, true).size(), 30) << "N = 0 takes every row";
}

// Four rows, N = 3: "P" (the probe) shown probe times, the three others b times, so b is the
// third largest count. When the probe is thinned away the cut keeps the others; else it leads.
struct ThinCase {
    const char *name;
    int64_t b, probe;
    bool probeKept;
};

class WordOrderThinning : public WordOrderTest, public ::testing::WithParamInterface<ThinCase> {};

TEST_P(WordOrderThinning, KeepsTheWordsShownAtLeastTheLimit)
{
    const ThinCase &c = GetParam();
    const QList<Row> rows{{u"P"_s, c.probe}, {u"Q"_s, c.b}, {u"R"_s, c.b}, {u"S"_s, c.b}};
    EXPECT_EQ(order(u"ABC"_s, rows, 3, true).join(u' '), c.probeKept ? u"P Q R"_s : u"Q R S"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, WordOrderThinning,
    ::testing::Values(ThinCase{"b 10 thins nothing", 10, 0, true},
                      ThinCase{"b 11 takes 11 as the limit", 11, 10, false},
                      ThinCase{"b 11 keeps a word shown 11 times", 11, 11, true},
                      ThinCase{"b 12 takes 12 as the limit", 12, 11, false},
                      ThinCase{"b 13 takes the halfway limit 11", 13, 11, true},
                      ThinCase{"b 13 drops a word shown 10 times", 13, 10, false},
                      ThinCase{"b 14 takes the halfway limit 12", 14, 11, false}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(WordOrderTest, RecentlyShownWordsComeLastFromTheLongestAgo)
{
    const QList<Row> rows{{u"B"_s, 1, u"2024-05-01 08:00:00"_s},
                          {u"A"_s, 1, u"2024-04-28 09:00:00"_s},
                          {u"D"_s, 1, u"2024-04-29 23:00:00"_s},
                          {u"C"_s, std::nullopt, std::nullopt}};
    EXPECT_EQ(order(u"ABC"_s, rows).join(u' '), u"A C D B"_s) << "three days ago is not recent";
    EXPECT_EQ(order(u"TIME"_s, rows).join(u' '), u"C A D B"_s) << "never shown first, then by time";

    random->script({900, 100});
    EXPECT_EQ(order(u"RANDOM"_s, rows).join(u' '), u"C A D B"_s) << "the unseen by their draws, then the recent";
    EXPECT_TRUE(order(u"RANDOM"_s, {}).isEmpty());
}

} // namespace
