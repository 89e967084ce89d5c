#include "util/MyCodeString.h"
#include "util/MyHashSet.h"
#include "util/MyReturnInteger.h"
#include "util/MyUtilEquality.h"
#include "util/MyVector.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Value item(const Value &code, const QString &text = QStringLiteral("t"))
{
    return Value(std::make_shared<MyCodeString>(code, text));
}

TEST(MyHashSetTest, KeepsFirstInsertionOrder)
{
    MyHashSet set;
    EXPECT_EQ(set.toString(), QStringLiteral("{}"));
    set.add(QStringLiteral("b"));
    set.add(QStringLiteral("a"));
    set.add(QStringLiteral("b"));
    EXPECT_EQ(set.toString(), QStringLiteral("{b, a}"));
    EXPECT_TRUE(set.contains(QStringLiteral("a")));
    set.clear();
    EXPECT_FALSE(set.contains(QStringLiteral("a")));
    EXPECT_EQ(set.size(), 0);
}

TEST(MyCodeStringTest, OrdersByCodeWithNullFirst)
{
    const auto a1 = item(Value(u"A1"));
    EXPECT_LT(*a1.as<MyCodeString>()->compareTo(item(Value(u"B2"))), 0);
    EXPECT_EQ(*a1.as<MyCodeString>()->compareTo(Value(u"A1")), 1);  // not an item
    EXPECT_EQ(*item(Value()).as<MyCodeString>()->compareTo(item(Value())), 0);
    EXPECT_EQ(*item(Value()).as<MyCodeString>()->compareTo(a1), -1);
    EXPECT_EQ(*a1.as<MyCodeString>()->compareTo(item(Value())), 1);

    // The universal comparison reaches the items' own order, so a sort orders them by code.
    std::vector<Value> items{item(Value(u"c"), u"C"_s), item(Value(u"a"), u"A"_s), item(Value(), u"none"_s)};
    std::sort(items.begin(), items.end(),
              [](const Value &x, const Value &y) { return MyUtilEquality::compare(x, y) < 0; });
    MyVector<> sorted;
    for (const Value &v : items)
        sorted.add(v);
    EXPECT_EQ(sorted.toString(), QStringLiteral("[none, A, C]"));
}

TEST(MyCodeStringTest, TextFormNeedsText)
{
    EXPECT_EQ(MyCodeString(Value(u"k"), u"shown"_s).toString(), QStringLiteral("shown"));
    EXPECT_THROW(MyCodeString(Value(u"k"), std::nullopt).toString(), MyStateError);
}

TEST(MyReturnIntegerTest, PrintsDecimal)
{
    MyReturnInteger r;
    EXPECT_EQ(r.value, 0);
    r.value = -3;
    EXPECT_EQ(r.toString(), QStringLiteral("-3"));
}

} // namespace
