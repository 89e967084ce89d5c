#include "LearnerDbFixture.h"

#include "support/QtPrinters.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Codes and names as they may come from module files, the server or the learner: each must find
// exactly its own rows, never act as SQL or as a pattern, and change nothing else.
struct OutsideText {
    const char *name;
    QString text;
};

// Rows a spliced or pattern-matched text would reach: the part before a quote, the table an
// injected statement names, what "50%_" matches as a LIKE pattern.
const QStringList neighbours{u"x"_s, u"a"_s, u"50abc"_s, u"O"_s, u"OTHER"_s};

class SqlBindingTest : public LearnerDbFixture, public ::testing::WithParamInterface<OutsideText> {
protected:
    static QString list(const QString &code) { return u"L-"_s + code; }
    Date today() const { return Date::fromDateAndTime(2024, 5, 1); }

    // A list with one entry, a download list, a recommendation and a statistics row per code.
    void store(const QString &code, int64_t seconds)
    {
        db->setLearnCategory(code, list(code), nullptr);
        db->setLearnCategoryDetail(code, list(code), u"W-"_s + code, 1, {}, 0, 0);
        db->setDownload(-1, code, u"<start/>"_s, std::nullopt);
        MySysDataDbSQL::RecommValues recomm;
        recomm.groupName = u"G-"_s + code;
        recomm.name = code;
        db->setRecomm(-1, recomm);
        MySysDataDbSQL::LearnStatValues values{};
        values[0] = seconds;
        db->setLearnStat(today(), code, list(code), values, u"LEARN_KNOWN"_s, std::nullopt, u"W-"_s + code);
    }
    QStringList tables() { return texts(u"SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"_s); }
};

TEST_P(SqlBindingTest, OutsideTextFindsOnlyItsOwnRowsAndChangesNothingElse)
{
    const QString code = GetParam().text;
    for (const QString &neighbour : neighbours)
        store(neighbour, 1);
    const QStringList tablesBefore = tables();
    store(code, 7);

    const auto lists = db->getLearnCategories(code, list(code));
    ASSERT_EQ(lists->getRowCount(), 1);
    EXPECT_EQ(lists->getStringValueAt(0, u"module_code"_s), code);
    EXPECT_EQ(lists->getStringValueAt(0, u"category_code"_s), list(code));
    EXPECT_EQ(db->getLearnCategoryCount(code), 1);
    const auto entries = db->getLearnCategoryDetails(code, {}, {}, true);
    ASSERT_EQ(entries->getRowCount(), 1);
    EXPECT_EQ(entries->getStringValueAt(0, u"word_code"_s), u"W-"_s + code);

    const int64_t download = db->getDownloadId(code);
    EXPECT_EQ(download, neighbours.size() + 1);
    const auto downloads = db->getDownloads(-1, code);
    ASSERT_EQ(downloads->getRowCount(), 1);
    EXPECT_EQ(downloads->getStringValueAt(0, u"name"_s), code);

    const int64_t recomm = db->getRecommId(u"G-"_s + code, code);
    EXPECT_EQ(recomm, neighbours.size() + 1);
    EXPECT_EQ(db->getRecommId(u"G-"_s + code, std::nullopt), recomm);  // an empty name adds no condition
    EXPECT_EQ(db->getRecommId(u"G-"_s + code, u"x"_s), -1);

    const auto stats = db->getLearnStats(today(), code, list(code));
    ASSERT_EQ(stats->getRowCount(), 1);
    EXPECT_EQ(stats->getStringValueAt2(0, 1), code);
    EXPECT_EQ(stats->getStringValueAt2(0, 20), u"W-"_s + code);
    EXPECT_EQ(db->getLearnStatSum(code, {})->getLongValueAt2(0, 0), 7);

    db->deleteLearnCategory(code, list(code), false);
    EXPECT_EQ(db->getLearnCategories(code, list(code))->getRowCount(), 0);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory"_s), neighbours.size());
    for (const QString &neighbour : neighbours)
        EXPECT_EQ(db->getLearnCategories(neighbour, list(neighbour))->getRowCount(), 1) << neighbour.toStdString();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory_detail"_s), neighbours.size() + 1);
    EXPECT_EQ(scalar(u"SELECT sum(day_time_sec) FROM learn_stat"_s), neighbours.size() + 7);
    EXPECT_EQ(tables(), tablesBefore);
}

INSTANTIATE_TEST_SUITE_P(Texts, SqlBindingTest,
                         ::testing::Values(OutsideText{"quote and always true", u"x' OR '1'='1"_s},
                                           OutsideText{"second statement", u"a;DROP TABLE learnword"_s},
                                           OutsideText{"like wildcards", u"50%_"_s},
                                           OutsideText{"name with a quote", u"O'Brien"_s}),
                         [](const auto &info) { return testName(info.param.name); });

} // namespace
