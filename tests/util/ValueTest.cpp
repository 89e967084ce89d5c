#include "util/MyHashMap.h"
#include "util/MyUtilEquality.h"
#include "util/MyUtilSort.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include "support/QtPrinters.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RealCase {
    const char *name;
    double value;
    const char *text;
};

class RealTextTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealTextTest, WritesTheShortestRoundTripForm)
{
    EXPECT_EQ(Value::realToString(GetParam().value), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Rules, RealTextTest,
    ::testing::Values(RealCase{"whole number", 2.0, "2.0"}, RealCase{"fraction", 0.1, "0.1"},
                      RealCase{"sum not rounded", 0.1 + 0.2, "0.30000000000000004"},
                      RealCase{"negative", -3.25, "-3.25"}, RealCase{"small in range", 1e-6, "0.000001"},
                      RealCase{"below 1e-6", 1e-7, "1e-7"}, RealCase{"exponent with digits", 1.5e-7, "1.5e-7"},
                      RealCase{"large whole", 1e20, "100000000000000000000.0"},
                      RealCase{"from 1e21", 1e21, "1e+21"}, RealCase{"negative zero", -0.0, "-0.0"},
                      RealCase{"nan", std::nan(""), "NaN"},
                      RealCase{"infinity", std::numeric_limits<double>::infinity(), "Infinity"},
                      RealCase{"minus infinity", -std::numeric_limits<double>::infinity(), "-Infinity"}),
    [](const auto &info) { return testName(info.param.name); });

TEST(ValueTest, NumbersEqualByValueAlsoAsMapKeys)
{
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value(1.5));
    EXPECT_NE(Value(u"1"), Value(1));
    EXPECT_NE(Value(true), Value(1));
    MyHashMap<> map;
    map.put(Value(1), Value(u"one"));
    EXPECT_EQ(map.get(Value(1.0)), Value(u"one"));
    map.put(Value(1.0), Value(u"uno"));
    EXPECT_EQ(map.size(), 1);
}

TEST(ValueTest, HandlesCompareByIdentity)
{
    auto a = std::make_shared<MyVector<>>();
    auto b = std::make_shared<MyVector<>>();
    EXPECT_EQ(Value(a), Value(a));
    EXPECT_NE(Value(a), Value(b));
}

TEST(ValueTest, WrongKindReadRaisesStateError)
{
    EXPECT_THROW(Value(u"x").toInt(), MyStateError);
    EXPECT_EQ(Value(3).toReal(), 3.0);
}

// Bytes are 0 to 255: a signed char would make 128 come out as -128 and sort before 1.
struct ByteCase {
    const char *name;
    QByteArray bytes;
    const char *text;
    int last;
};

class ByteListTest : public ::testing::TestWithParam<ByteCase> {};

TEST_P(ByteListTest, ReadsEveryByteAsZeroTo255)
{
    const auto &c = GetParam();
    const Value list(c.bytes);
    EXPECT_EQ(list.toString(), QString::fromLatin1(c.text));
    EXPECT_EQ(list.plainListAt(list.plainListSize() - 1), Value(c.last));
    const Value lastOnly(c.bytes.right(1));
    const Value one(QByteArray(1, '\x01'));
    EXPECT_EQ(MyUtilEquality::compare(lastOnly, one), c.last > 1 ? 1 : -1);
    EXPECT_EQ(MyUtilEquality::compare(one, lastOnly), c.last > 1 ? -1 : 1);
}

INSTANTIATE_TEST_SUITE_P(Bytes, ByteListTest,
    ::testing::Values(ByteCase{"zero", QByteArray(1, '\x00'), "[0]", 0},
                      ByteCase{"127", QByteArray("\x00\x7F", 2), "[0, 127]", 127},
                      ByteCase{"128", QByteArray("\x00\x80", 2), "[0, 128]", 128},
                      ByteCase{"255", QByteArray("\x00\x80\xFF", 3), "[0, 128, 255]", 255}),
    [](const auto &info) { return testName(info.param.name); });

TEST(ValueTest, ByteListsSortByUnsignedBytes)
{
    MyVector<Value> lists;
    for (const char *bytes : {"\xFF", "\x01", "\x80", "\x7F"})
        lists.add(Value(QByteArray(bytes, 1)));
    MyUtilSort::sortVectorOneDimension(lists);
    EXPECT_EQ(lists.toString(), u"[[1], [127], [128], [255]]");
}

TEST(MyVectorTest, TextForms)
{
    MyVector<> v;
    v.add(Value(u"abc"));
    v.add(Value(5));
    v.add(Value());
    v.add(Value(std::make_shared<MyVector<>>()));
    EXPECT_EQ(v.toString(), QStringLiteral("[abc, 5, null, []]"));

    auto self = std::make_shared<MyVector<>>();
    self->add(Value(self));
    EXPECT_EQ(self->toString(), QStringLiteral("[(this Collection)]"));
    self->removeAllElements();  // break the cycle
}

TEST(MyVectorTest, ValueEqualityInSearches)
{
    MyVector<> v{Value(1), Value(u"a"), Value(1)};
    EXPECT_TRUE(v.contains(Value(1.0)));
    EXPECT_EQ(v.indexOf(Value(1)), 0);
    EXPECT_EQ(v.indexOf(Value(u"b")), -1);
    auto inner = std::make_shared<MyVector<>>();
    v.add(Value(inner));
    EXPECT_FALSE(v.contains(Value(std::make_shared<MyVector<>>())));
    EXPECT_TRUE(v.contains(Value(inner)));
}

TEST(MyVectorTest, AddAllUniqueAndAddAllNull)
{
    MyVector<> v;
    v.addAllUnique(QList<Value>{Value(u"a"), Value(u"b"), Value(u"a")});
    EXPECT_EQ(v.toString(), QStringLiteral("[a, b]"));
    v.addAll(static_cast<const MyVector<> *>(nullptr));
    EXPECT_EQ(v.size(), 2);
}

TEST(MyVectorTest, CloneCopiesNestedVectorsAndSharesTheRest)
{
    auto y = std::make_shared<MyVector<>>(MyVector<>{Value(u"y")});
    auto inner = std::make_shared<MyVector<>>(MyVector<>{Value(u"x"), Value(y)});
    auto shared = std::make_shared<MyHashMap<>>();
    MyVector<> v{Value(inner), Value(u"z"), Value(shared)};

    MyVector<> copy = v.clone();
    copy.get(0).toVector()->add(Value(1));
    copy.get(0).toVector()->get(1).toVector()->add(Value(2));
    EXPECT_EQ(v.toString(), QStringLiteral("[[x, [y]], z, {}]"));
    EXPECT_EQ(copy.get(2), v.get(2));
}

TEST(MyVectorTest, StackAndRangeErrors)
{
    MyVector<> v{Value(u"a"), Value(u"b")};
    EXPECT_EQ(v.pop(), Value(u"b"));
    EXPECT_EQ(v.toString(), QStringLiteral("[a]"));
    v.pop();
    try {
        v.pop();
        FAIL();
    } catch (const MyException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("EmptyStack"));
    }
    EXPECT_THROW(v.peek(), MyException);
    EXPECT_THROW(v.get(0), MyRangeError);
    EXPECT_THROW(v.insertElementAt(Value(1), 1), MyRangeError);
    EXPECT_TRUE(v.empty());
}

TEST(MyVectorTest, ChangeDuringIterationIsAnError)
{
    MyVector<> v{Value(1), Value(2)};
    EXPECT_THROW(
        {
            for (const Value &x : v)
                v.add(x);
        },
        MyStateError);
}

TEST(MyHashMapTest, NullValuesAndMissingKeys)
{
    MyHashMap<> m;
    m.put(Value(u"k"), Value());
    EXPECT_TRUE(m.containsKey(Value(u"k")));
    EXPECT_TRUE(m.get(Value(u"missing")).isNull());
    EXPECT_EQ(m.toString(), QStringLiteral("{k: null}"));
    EXPECT_EQ(m.entriesToMyVector2D()->toString(), QStringLiteral("[[k, null]]"));
}

} // namespace
