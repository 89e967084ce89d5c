#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"

#include "support/ScriptedRandom.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <set>

using namespace Qt::StringLiterals;

namespace {

const double inf = std::numeric_limits<double>::infinity();

struct ConvertCase {
    const char *name;
    Value text;
    int64_t asInt;
    double asReal;
};

class ConvertTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertTest, ReadsWholeTextsOnly)
{
    const auto &c = GetParam();
    EXPECT_EQ(MyUtilConvert::stringToInt(c.text), c.asInt);
    EXPECT_EQ(MyUtilConvert::stringToLong(c.text), c.asInt);
    const double real = MyUtilConvert::stringToDouble(c.text);
    if (std::isnan(c.asReal))
        EXPECT_TRUE(std::isnan(real));
    else
        EXPECT_EQ(real, c.asReal);
}

INSTANTIATE_TEST_SUITE_P(Rules, ConvertTest,
    ::testing::Values(ConvertCase{"plain", Value(u"42"), 42, 42.0},
                      ConvertCase{"spaces around", Value(u" 42\t "), 42, 42.0},
                      ConvertCase{"byte order mark around", Value(u"\uFEFF42\u00A0"), 42, 42.0},
                      ConvertCase{"signs", Value(u"-7"), -7, -7.0},
                      ConvertCase{"plus sign", Value(u"+7"), 7, 7.0},
                      ConvertCase{"trailing letters", Value(u"42abc"), 0, 0.0},
                      ConvertCase{"decimal point", Value(u"4.2"), 0, 4.2},
                      ConvertCase{"comma is no point", Value(u"1,5"), 0, 0.0},
                      ConvertCase{"hexadecimal", Value(u"0x10"), 16, 0.0},
                      ConvertCase{"negative hexadecimal", Value(u"-0xff"), -255, 0.0},
                      ConvertCase{"bare prefix", Value(u"0x"), 0, 0.0},
                      ConvertCase{"largest integer", Value(u"9223372036854775807"), INT64_MAX, 9223372036854775807.0},
                      ConvertCase{"smallest integer", Value(u"-9223372036854775808"), INT64_MIN, -9223372036854775808.0},
                      ConvertCase{"beyond 64 bits", Value(u"9223372036854775808"), 0, 9223372036854775808.0},
                      ConvertCase{"hex beyond 64 bits", Value(u"0x10000000000000000"), 0, 0.0},
                      ConvertCase{"exponent", Value(u"1.5e3"), 0, 1500.0},
                      ConvertCase{"point without fraction", Value(u"3."), 0, 3.0},
                      ConvertCase{"fraction without digits before", Value(u"-.5"), 0, -0.5},
                      ConvertCase{"lone point", Value(u"."), 0, 0.0},
                      ConvertCase{"exponent without digits", Value(u"1e"), 0, 0.0},
                      ConvertCase{"nan", Value(u"NaN"), 0, std::nan("")},
                      ConvertCase{"infinity", Value(u"-Infinity"), 0, -inf},
                      ConvertCase{"overflow is infinity", Value(u"1e400"), 0, inf},
                      ConvertCase{"underflow is zero", Value(u"0.001e-400"), 0, 0.0},
                      ConvertCase{"null", Value(), 0, 0.0}, ConvertCase{"empty", Value(u""), 0, 0.0},
                      ConvertCase{"inner space", Value(u"4 2"), 0, 0.0},
                      ConvertCase{"arabic digits", Value(u"\u0664\u0662"), 0, 0.0}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyUtilConvertTest, BooleansFromWords)
{
    for (const char16_t *yes : {u"true", u" Yes ", u"T", u"y", u"1"})
        EXPECT_TRUE(MyUtilConvert::stringToBoolean(Value(yes))) << QString::fromUtf16(yes).toStdString();
    for (const Value &no : {Value(u"on"), Value(u""), Value(), Value(u"0"), Value(u"yess")})
        EXPECT_FALSE(MyUtil::stringToBoolean(no)) << no.toString().toStdString();
}

TEST(MyUtilConvertTest, HexFromBytes)
{
    EXPECT_EQ(MyUtil::toHexFromBytes(QByteArray("\x00\x0f\xab\xff", 4)), u"000FABFF"_s);
    EXPECT_EQ(MyUtil::toHexFromBytes(QByteArray()), u""_s);
}

TEST(MyUtilNumbersTest, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(MyUtil::round(0.5), 1.0);
    EXPECT_EQ(MyUtil::round(1.5), 2.0);
    EXPECT_EQ(MyUtil::round(2.5), 3.0);
    EXPECT_EQ(MyUtil::round(-2.5), -3.0);
    EXPECT_TRUE(std::signbit(MyUtil::round(-0.4)));
    EXPECT_TRUE(std::isnan(MyUtil::round(std::nan(""))));
    EXPECT_EQ(MyUtil::round(-inf), -inf);
}

TEST(MyUtilNumbersTest, NumberWithItsNoun)
{
    EXPECT_EQ(MyUtil::getNumberStr(1, u"word"_s, u"words"_s), u"1 word"_s);
    EXPECT_EQ(MyUtil::getNumberStr(0, u"word"_s, u"words"_s), u"0 word"_s);
    EXPECT_EQ(MyUtil::getNumberStr(-1, u"word"_s, u"words"_s), u"-1 word"_s);
    EXPECT_EQ(MyUtil::getNumberStr(2, u"word"_s, u"words"_s), u"2 words"_s);
}

TEST(MyUtilNumbersTest, RandomDrawsComeFromTheOneSource)
{
    ScriptedRandom &random = installScriptedRandom();
    random.script({3, 1});
    EXPECT_EQ(MyUtil::getRandomInt(10), 3);
    EXPECT_EQ(MyUtil::getRandomInt(5), 1);
    EXPECT_EQ(random.boundsAsked(), (std::deque<int64_t>{10, 5}));
    EXPECT_THROW(MyUtil::getRandomInt(0), MyRangeError);
}

TEST(MyUtilNumbersTest, ProgramRandomSourceStaysInRangeAndVaries)
{
    // Draws in quick succession must not repeat the way a generator re-seeded from the clock does.
    std::set<int64_t> seen;
    for (int i = 0; i < 50; ++i) {
        const int64_t r = MyUtil::getRandomInt(1'000'000);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 1'000'000);
        seen.insert(r);
    }
    EXPECT_GT(seen.size(), 40u);
    EXPECT_EQ(MyUtil::getRandomInt(1), 0);
}

} // namespace
