#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"

#include "support/ScriptedRandom.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct ScoreCase {
    const char *name;
    const char *mode;
    int64_t answers, limit, time, faults, expected;
};

class ScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTest, BasePlusTheShareOfTheTimeBonus)
{
    const ScoreCase &c = GetParam();
    EXPECT_EQ(MyLearnPanelResults::getScore2(QString::fromLatin1(c.mode), c.answers, c.limit, c.time, c.faults),
              c.expected);
}

constexpr int64_t huge = std::numeric_limits<int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreTest,
    ::testing::Values(ScoreCase{"choose half the time", "LEARNCHOOSE", 4, 30000, 15000, 0, 750},
                      ScoreCase{"choose one fault", "LEARNCHOOSE", 4, 30000, 15000, 1, 300},
                      ScoreCase{"write one fault", "LEARNWRITE", 4, 50000, 25000, 1, 516},
                      ScoreCase{"pair two faults", "LEARNPAIR", 6, 50000, 0, 2, 266},
                      ScoreCase{"write three faults", "LEARNWRITE", 6, 50000, 0, 3, 200},
                      ScoreCase{"faults equal options minus one", "LEARNCHOOSE", 4, 30000, 0, 3, 0},
                      ScoreCase{"write faults equal options minus one", "LEARNWRITE", 4, 50000, 0, 3, 0},
                      ScoreCase{"write faults one below that", "LEARNWRITE", 5, 50000, 0, 3, 200},
                      ScoreCase{"time 0 gives the whole bonus", "LEARNCHOOSE", 4, 30000, 0, 0, 1000},
                      ScoreCase{"time at the limit gives none", "LEARNCHOOSE", 4, 30000, 30000, 0, 500},
                      ScoreCase{"a limit of 0 takes the default", "LEARNCHOOSE", 4, 0, 15000, 0, 750},
                      ScoreCase{"a negative limit takes the default", "LEARNPAIR", 4, -5, 25000, 0, 750},
                      ScoreCase{"a negative time counts as 0", "LEARNCHOOSE", 4, 30000, -90000, 0, 1000},
                      ScoreCase{"a time past the limit", "LEARNCHOOSE", 4, 30000, huge, 0, 500},
                      ScoreCase{"a tiny limit", "LEARNCHOOSE", 4, 1, 0, 0, 1000},
                      ScoreCase{"a huge limit", "LEARNCHOOSE", 4, huge, 0, 0, 1000}),
    [](const auto &info) { return testName(info.param.name); });

TEST(RoundResultsTest, OneEntryPerCodeAndTheFirstAnswerStays)
{
    MyLearnPanelResults results(u"LEARNCHOOSE"_s);
    EXPECT_EQ(results.getScore(), 0);
    EXPECT_EQ(results.addResult(u"1"_s, 4, 30000, 15000, 1), 300);
    results.addResult(u"2"_s, 4, 30000, 0, 0);
    EXPECT_EQ(results.addResult(u"1"_s, 4, 30000, 15000, 0), 750);
    EXPECT_EQ(results.wordCodeV.size(), 2);
    EXPECT_EQ(results.getScore(), 1750);
    EXPECT_EQ(results.getTimeMillisec(-1), 100000);
    EXPECT_EQ(MyLearnPanelResults(u"LEARNWRITE"_s).getMaxTimeMillisec(-1), 50000);

    results.setFirstAnswerWordCode(u"1"_s, u"1"_s, u"7"_s);
    results.setFirstAnswerWordCode(u"1"_s, std::nullopt, u"8"_s);
    results.setFirstAnswerWordCode(u"1"_s, u"5"_s, u"9"_s);
    EXPECT_EQ(results.getFirstAnswerWordCode(u"1"_s, std::nullopt), u"7"_s) << "the paired code equal to the code";
    EXPECT_EQ(results.getFirstAnswerWordCode(u"1"_s, u"5"_s), u"9"_s);
    EXPECT_EQ(results.getFirstAnswerWordCode(u"2"_s, std::nullopt), std::nullopt);
}

MyVectorPtr<Value> codes(std::initializer_list<const char16_t *> list)
{
    auto v = std::make_shared<MyVector<Value>>();
    for (const char16_t *code : list)
        v->add(Value(code));
    return v;
}

TEST(RoundResultsTest, AComputerOpponentPlaysFromItsDraws)
{
    ScriptedRandom &random = installScriptedRandom();
    MyLearnPanelInputs inputs;
    inputs.wordCodeV = codes({u"1", u"2"});
    inputs.wrongAnswerHashMap->put(u"1"_s, codes({u"11", u"12"}));
    inputs.maxTimeMillisecHashMap.put(u"2"_s, 20000);
    // Skill 5; question 1: time 2000 + 1000, fault draw 90 - 10 = 80 (two faults), wrong answer 12;
    // question 2: time 1000, fault draw 99 - 10 (two faults), and no wrong answer to draw from.
    random.script({5, 2000, 90, 1, 0, 99});
    MyLearnPanelResults results(u"LEARNCHOOSE"_s);
    results.addRandomResults(inputs);
    EXPECT_EQ(results.timeMillisecV.get(0), 3000);
    EXPECT_EQ(results.faultCountV.get(0), 2);
    EXPECT_EQ(results.getFirstAnswerWordCode(u"1"_s, std::nullopt), u"12"_s);
    EXPECT_EQ(results.maxTimeMillisecV.get(1), 20000);
    EXPECT_EQ(results.faultCountV.get(1), 2);
    EXPECT_EQ(results.getFirstAnswerWordCode(u"2"_s, std::nullopt), std::nullopt);
    EXPECT_EQ(results.getAnswerCount(1), 4);

    // Pairing: skill 0, time 1000 x 5, fault draw 99 - 10 (two faults), so the first pair is mixed up.
    MyLearnPanelInputs pairs;
    pairs.wordCodeV = codes({u"1"});
    pairs.wrongAnswerHashMap->put(u"1"_s, codes({u"11", u"12", u"13"}));
    random.script({0, 0, 99, 2, 1});
    MyLearnPanelResults paired(u"LEARNPAIR"_s);
    paired.addRandomResults(pairs);
    EXPECT_EQ(paired.timeMillisecV.get(0), 5000);
    EXPECT_EQ(paired.getFirstAnswerWordCode(u"1"_s, std::nullopt), u"13"_s);
    EXPECT_EQ(paired.getFirstAnswerWordCode(u"1"_s, u"11"_s), u"12"_s);
    EXPECT_EQ(paired.getFirstAnswerWordCode(u"1"_s, u"12"_s), u"12"_s);
    EXPECT_EQ(paired.getFirstAnswerWordCode(u"1"_s, u"13"_s), u"13"_s);
}

} // namespace
