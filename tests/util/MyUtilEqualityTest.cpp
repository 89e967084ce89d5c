#include "util/MyUtilEquality.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CompareCase {
    const char *name;
    Value a, b;
    bool ignoreCase;
    int expected;
};

class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, OrdersByTheRules)
{
    const auto &c = GetParam();
    EXPECT_EQ(MyUtilEquality::compare(c.a, c.b, c.ignoreCase), c.expected);
}

const double nan = std::nan("");

INSTANTIATE_TEST_SUITE_P(Rules, CompareTest,
    ::testing::Values(CompareCase{"two nulls", Value(), Value(), false, 0},
                      CompareCase{"null first", Value(), Value(1), false, -1},
                      CompareCase{"null last", Value(u"a"), Value(), false, 1},
                      CompareCase{"reals within tolerance", Value(0.1 + 0.2), Value(0.3), false, 0},
                      CompareCase{"reals beyond tolerance", Value(1.0), Value(1.00000002), false, -1},
                      CompareCase{"nan equals nan", Value(nan), Value(nan), false, 0},
                      CompareCase{"nan after reals", Value(nan), Value(1e300), false, 1},
                      CompareCase{"nan after integers", Value(5), Value(nan), false, -1},
                      CompareCase{"infinity equals infinity", Value(HUGE_VAL), Value(HUGE_VAL), false, 0},
                      CompareCase{"minus infinity first", Value(-HUGE_VAL), Value(-1e300), false, -1},
                      CompareCase{"integers by value", Value(2), Value(10), false, -1},
                      CompareCase{"integer against real", Value(1), Value(1.0), false, 0},
                      CompareCase{"texts by code units", Value(u"2"), Value(u"10"), false, 1},
                      CompareCase{"capital before small", Value(u"apple"), Value(u"Banana"), false, 1},
                      CompareCase{"ignore case", Value(u"apple"), Value(u"Banana"), true, -1},
                      CompareCase{"false before true", Value(false), Value(true), false, -1},
                      CompareCase{"true equals true", Value(true), Value(true), false, 0},
                      CompareCase{"shorter list first", Value(QByteArray("\x01\x02", 2)),
                                  Value(QByteArray("\x01\x02\x03", 3)), false, -1},
                      CompareCase{"greater element wins", Value(QByteArray("\x01\x03", 2)),
                                  Value(QByteArray("\x01\x02\x03", 3)), false, 1},
                      CompareCase{"text against number by text", Value(u"10"), Value(9), false, -1},
                      CompareCase{"dates by instant", Value(Date(1000)), Value(Date(2000)), false, -1}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyUtilEqualityTest, VectorsCompareByPrintedForm)
{
    auto a = std::make_shared<MyVector<>>(MyVector<>{Value(1)});
    auto b = std::make_shared<MyVector<>>(MyVector<>{Value(2)});
    EXPECT_EQ(MyUtilEquality::compare(Value(a), Value(b)), -1);
}

TEST(MyUtilEqualityTest, EmptinessOfZeroTextAndNullOnly)
{
    EXPECT_TRUE(MyUtilEquality::isEmpty(Value()));
    EXPECT_TRUE(MyUtilEquality::isEmpty(Value(0)));
    EXPECT_TRUE(MyUtilEquality::isEmpty(Value(-0.0)));
    EXPECT_TRUE(MyUtilEquality::isEmpty(Value(u"")));
    EXPECT_FALSE(MyUtilEquality::isEmpty(Value(u" ")));
    EXPECT_FALSE(MyUtilEquality::isEmpty(Value(u"0")));
    EXPECT_FALSE(MyUtilEquality::isEmpty(Value(std::make_shared<MyVector<>>())));
}

} // namespace
