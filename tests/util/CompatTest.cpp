#include "util/CompatExtensions.h"
#include "util/Math.h"
#include "util/StringBuilder.h"
#include "util/System.h"

#include "support/SettableClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A bare integer cannot reach append: it must say whether it is a character or digits.
template <typename T> concept Appendable = requires(StringBuilder sb, T x) { sb.append(x); };
static_assert(!Appendable<int> && !Appendable<qsizetype> && !Appendable<char> && !Appendable<bool>);
static_assert(Appendable<double> && Appendable<QString> && Appendable<Value> && Appendable<QChar>);

TEST(StringBuilderTest, CharacterCodesAndTextFormsStayApart)
{
    StringBuilder sb;
    sb.appendChar(65);
    EXPECT_EQ(sb.toString(), u"A"_s);
    sb.write(65);
    EXPECT_EQ(sb.toString(), u"A65"_s);
    sb.append(65.0).append(Value()).append(u"x"_s).append(QChar(u'!'));
    EXPECT_EQ(sb.toString(), u"A6565.0nullx!"_s);
    sb.append(Value(7));
    EXPECT_EQ(sb.toString(), u"A6565.0nullx!7"_s);
    EXPECT_THROW(sb.appendChar(-1), MyRangeError);
}

TEST(StringBuilderTest, ConstructionLengthAndParts)
{
    EXPECT_TRUE(StringBuilder::withCapacity(100).isEmpty());
    StringBuilder sb(u"abc"_s);
    EXPECT_EQ(sb.substring(-1), u"abc"_s);
    EXPECT_EQ(sb.substring(2), u"ab"_s);
    EXPECT_EQ(sb.indexOf(u"c"_s), 2);
    EXPECT_EQ(sb.indexOf(u"z"_s), -1);
    sb.setLength(0);
    EXPECT_EQ(sb.length(), 0);
}

TEST(CompatExtensionsTest, IntegerExtensions)
{
    EXPECT_EQ(int_::toHexString(255), u"ff"_s);
    EXPECT_EQ(int_::toHexString(-1), u"-1"_s);
    EXPECT_EQ(int_::toHexString(0), u"0"_s);
    EXPECT_EQ(int_::toHexString(INT64_MIN), u"-8000000000000000"_s);
    EXPECT_EQ(int_::toChar(0x151), u"\u0151"_s);
    EXPECT_EQ(int_::toChar(0x1F600).size(), 2);
    EXPECT_THROW(int_::toChar(0x110000), MyRangeError);
}

TEST(CompatExtensionsTest, TextExtensions)
{
    EXPECT_TRUE(String_::equalsIgnoreCase(u"Yes"_s, u"YES"_s));
    EXPECT_TRUE(String_::equalsIgnoreCase(u"\u00C1rv\u00CDZ"_s, u"\u00E1rv\u00EDz"_s));
    EXPECT_FALSE(String_::equalsIgnoreCase(u""_s, std::nullopt));
    EXPECT_LT(String_::compareToIgnoreCase(u"apple"_s, u"Banana"_s), 0);
    EXPECT_EQ(String_::charAt(u"abc"_s, 1), u"b"_s);
    EXPECT_EQ(String_::unicodeAt(u"abc"_s, 2), 'c');
    EXPECT_THROW(String_::unicode(u""_s), MyRangeError);
    EXPECT_THROW(String_::charAt(u"abc"_s, 3), MyRangeError);
    EXPECT_EQ(String_::getBytes(u"\u00E9"_s), QByteArray("\xC3\xA9"));
    EXPECT_EQ(String_::valueOf(-12), u"-12"_s);
    EXPECT_TRUE(Object_::equals(Value(1), Value(1.0)));
    EXPECT_FALSE(Object_::equals(Value(u"1"), Value(1)));
}

TEST(MathTest, NanAndSignedZero)
{
    const double nan = std::nan("");
    EXPECT_TRUE(std::isnan(Math::min(nan, 1.0)));
    EXPECT_TRUE(std::isnan(Math::max(1.0, nan)));
    EXPECT_TRUE(std::signbit(Math::min(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(Math::max(-0.0, 0.0)));
    EXPECT_EQ(Math::min(3, 2), 2);
    EXPECT_EQ(Math::max(int64_t(3), 2.5), 3.0);
    EXPECT_EQ(Math::abs(-4), 4);
    EXPECT_EQ(Math::abs(-0.5), 0.5);
}

TEST(SystemTest, TimeComesFromTheClock)
{
    installSettableClock(1'500'000'000'123'456);
    EXPECT_EQ(System::currentTimeMillis(), 1'500'000'000'123);
}

TEST(SystemTest, ArraycopyOverlappingShiftsWithoutRepeating)
{
    MyVector<> v{Value(1), Value(2), Value(3), Value(4)};
    System::arraycopy(v, 0, v, 1, 3);
    EXPECT_EQ(v.toString(), u"[1, 1, 2, 3]"_s);
    System::arraycopy(v, 1, v, 0, 3);
    EXPECT_EQ(v.toString(), u"[1, 2, 3, 3]"_s);
    MyVector<> dest{Value(0), Value(0)};
    System::arraycopy(v, 2, dest, 0, 2);
    EXPECT_EQ(dest.toString(), u"[3, 3]"_s);
    EXPECT_THROW(System::arraycopy(v, 3, dest, 0, 2), MyRangeError);
    EXPECT_EQ(dest.toString(), u"[3, 3]"_s);
}

} // namespace
