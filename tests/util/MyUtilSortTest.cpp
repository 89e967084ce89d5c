#include "support/ScriptedRandom.h"
#include "support/TestName.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilArray.h"
#include "util/MyUtilSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

using namespace Qt::StringLiterals;

namespace {

MyVectorPtr<Value> rowOf(std::initializer_list<Value> cells) { return std::make_shared<MyVector<Value>>(cells); }

MyDataStore keyTable(std::initializer_list<Value> keys)
{
    MyDataStore t;
    t.addColumn(u"k"_s, MyDataStoreBase::Kind::Any);
    for (const Value &k : keys)
        t.addRow(rowOf({k}));
    return t;
}

MyVector<Value> ints(const std::vector<int> &xs)
{
    MyVector<Value> v;
    for (int x : xs)
        v.add(x);
    return v;
}

bool ascending(const MyVector<Value> &v) { return MyUtilSort::isSortedVectorOneDimension(v); }

} // namespace

TEST(MyUtilSortTest, SortsValuesAndTracksOneElement)
{
    MyVector<Value> v = ints({3, 1, 2});
    EXPECT_EQ(MyUtil::sortVectorOneDimension(v, 0), 2);
    EXPECT_EQ(v.toString(), u"[1, 2, 3]"_s);

    MyVector<Value> empty;
    EXPECT_EQ(MyUtilSort::sortVectorOneDimension(empty, -1), -1);
    MyVector<Value> one = ints({5});
    EXPECT_EQ(MyUtilSort::sortVectorOneDimension(one, 0), 0);

    MyVector<Value> texts{u"a"_s, u"B"_s};
    MyUtilSort::sortVectorOneDimension(texts, -1, true);
    EXPECT_EQ(texts.toString(), u"[a, B]"_s);
    MyUtilSort::sortVectorOneDimension(texts);
    EXPECT_EQ(texts.toString(), u"[B, a]"_s);
}

TEST(MyUtilSortTest, TrackedIndexFollowsItsElementThroughLargeSorts)
{
    std::mt19937 gen(7);
    std::vector<int> xs(5000);
    std::iota(xs.begin(), xs.end(), 0);
    std::shuffle(xs.begin(), xs.end(), gen);
    MyVector<Value> v = ints(xs);
    const int64_t tracked = 1234;
    const Value element = v.get(tracked);
    const int64_t moved = MyUtilSort::sortVectorOneDimension(v, tracked);
    EXPECT_TRUE(ascending(v));
    EXPECT_EQ(v.get(moved), element);
}

TEST(MyUtilSortTest, ComparatorDecidesTheOrder)
{
    MyVector<Value> v = ints({1, 3, 2});
    MyUtilSort::sortVectorOneDimension<Value>(v, -1, false,
                                              [](const Value &a, const Value &b) { return int(b.toInt() - a.toInt()); });
    EXPECT_EQ(v.toString(), u"[3, 2, 1]"_s);
}

// Comparators that never stop a scan, and NaN among reals, must neither read past the list nor hang.
// The list sorted is the middle of a longer one: a guard element on either side must never reach
// the comparator nor move, and the middle keeps every element it had.
TEST(MyUtilSortTest, InconsistentComparisonsStayInsideTheList)
{
    const int guard = -100;
    const std::vector<int> input{5, 4, 3, 2, 1, 0, 9, 8, 7, 4};
    std::vector<int> guarded{guard, guard};
    guarded.insert(guarded.end(), input.begin(), input.end());
    guarded.insert(guarded.end(), {guard, guard});
    const int64_t first = 2;
    const int64_t last = first + int64_t(input.size()) - 1;

    std::mt19937 gen(3);
    const std::vector<std::pair<const char *, std::function<int()>>> comparators{
        {"always less", [] { return -1; }},
        {"always greater", [] { return 1; }},
        {"at random", [&gen] { return int(gen() % 3) - 1; }}};
    for (const auto &[name, answer] : comparators) {
        MyVector<Value> v = ints(guarded);
        bool sawGuard = false;
        MyUtilSort::quickSortVectorOneDimension<Value>(v, first, last, 0, false, [&](const Value &a, const Value &b) {
            sawGuard = sawGuard || a.toInt() == guard || b.toInt() == guard;
            return answer();
        });
        EXPECT_FALSE(sawGuard) << name << ": the comparator was given an element outside the list";
        std::vector<int> out;
        for (int64_t i = 0; i < v.size(); ++i)
            out.push_back(int(v.get(i).toInt()));
        EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + first), std::vector<int>(first, guard)) << name;
        EXPECT_EQ(std::vector<int>(out.begin() + last + 1, out.end()), std::vector<int>(2, guard)) << name;
        std::vector<int> middle(out.begin() + first, out.begin() + last + 1);
        std::vector<int> expected = input;
        std::sort(middle.begin(), middle.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(middle, expected) << name << ": every element is still there";
    }

    MyVector<Value> reals{2.0, std::nan(""), 1.0, std::nan(""), 0.5};
    MyUtilSort::sortVectorOneDimension(reals);
    EXPECT_EQ(reals.toString(), u"[0.5, 1.0, 2.0, NaN, NaN]"_s);
}

TEST(MyUtilSortTest, AMillionAdversarialValuesSortWithoutDeepRecursion)
{
    const int n = 1000000;
    std::vector<int> organPipe(n), equal(n, 7);
    for (int i = 0; i < n; ++i)
        organPipe[size_t(i)] = i < n / 2 ? i : n - i;
    for (const auto &xs : {organPipe, equal}) {
        MyVector<Value> v = ints(xs);
        MyUtilSort::quickSortVectorOneDimension(v, 0, n - 1, -1);
        EXPECT_TRUE(ascending(v));
    }
}

TEST(MyUtilSortTest, RowListsSortByColumnsAndSkipRowsAlreadyInOrder)
{
    // (1, 5), (2, 3) fails the per-column check and is sorted again; the order stays.
    MyVector<Value> rows{Value(rowOf({1, 5})), Value(rowOf({2, 3}))};
    EXPECT_FALSE(MyUtilSort::isSortedVectorTwoDimension(rows, MyVector<Value>{0, 1}));
    MyUtil::sortVectorTwoDimension2(rows, MyVector<Value>{0, 1});
    EXPECT_EQ(rows.toString(), u"[[1, 5], [2, 3]]"_s);

    // Equal keys already in order keep their places: the sorted check skips the sort.
    const auto first = rowOf({1, u"first"_s}), second = rowOf({1, u"second"_s});
    MyVector<Value> equal{Value(first), Value(second), Value(rowOf({2, u"x"_s}))};
    EXPECT_EQ(MyUtilSort::sortVectorTwoDimension2(equal, MyVector<Value>{0}, 1), 1);
    EXPECT_EQ(equal.get(0).toVector(), first);

    MyVector<Value> notRows{Value(1), Value(2)};
    EXPECT_THROW(MyUtilSort::quickSortVectorTwoDimension(notRows, 0, 1, MyVector<Value>{0}, -1), MyStateError);
    EXPECT_THROW(MyUtilSort::sortVectorTwoDimension2(rows, MyVector<Value>{u"0"_s}), MyStateError);
}

struct FindCase {
    const char *name;
    Value key;
    bool insertionPoint;
    int64_t expected;
};

class BinaryFindTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(BinaryFindTest, FindsTheFirstEqualRowOrTheInsertionPoint)
{
    const auto &c = GetParam();
    const MyDataStore t = keyTable({u"A"_s, u"B"_s, u"B"_s, u"B"_s, u"C"_s});
    EXPECT_EQ(MyUtilSort::binaryFindDS(t, 0, c.key, true, c.insertionPoint), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, BinaryFindTest, ::testing::Values(
    FindCase{"first of equal rows", Value(u"B"_s), false, 1},
    FindCase{"first row", Value(u"A"_s), false, 0},
    FindCase{"greater than all with insertion point", Value(u"D"_s), true, 5},
    FindCase{"greater than all", Value(u"D"_s), false, -1},
    FindCase{"smaller than all with insertion point", Value(u"0"_s), true, 0},
    FindCase{"smaller than all", Value(u"0"_s), false, -1},
    FindCase{"between rows with insertion point", Value(u"BB"_s), true, 4},
    FindCase{"case matters", Value(u"b"_s), false, -1}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyUtilSortTest, BinaryFindOverSeveralColumnsAndEmptyTables)
{
    MyDataStore t;
    t.addColumn(u"list"_s, MyDataStoreBase::Kind::Text);
    t.addColumn(u"word"_s, MyDataStoreBase::Kind::Text);
    for (const auto &[l, w] : {std::pair{u"L1", u"100"}, {u"L1", u"200"}, {u"L2", u"100"}})
        t.addRow(rowOf({QString::fromUtf16(l), QString::fromUtf16(w)}));
    const Value columns(rowOf({0, 1}));
    EXPECT_EQ(MyUtilSort::binaryFindDS(t, columns, Value(rowOf({u"L2"_s, u"100"_s})), true, false), 2);
    EXPECT_EQ(MyUtilSort::binaryFindDS(t, columns, Value(rowOf({u"L1"_s, u"150"_s})), true, true), 1);
    EXPECT_EQ(MyUtilSort::binaryFindDS(keyTable({}), 0, Value(1), true, true), -1);
}

TEST(MyUtilSortTest, CaseInsensitiveFindWorksOnCaseSensitivelySortedTables)
{
    const MyDataStore t = keyTable({u"ABC"_s});
    MyVector<Value> keys{u"abc"_s};
    EXPECT_EQ(MyUtilSort::binaryFindDS2(t, MyVector<Value>{0}, keys, false, false), 0);
    EXPECT_EQ(keys.get(0), Value(u"ABC"_s));
    EXPECT_EQ(MyUtilSort::binaryFindDS(keyTable({u"abc"_s}), 0, Value(u"abc"_s), false, false), 0);

    // In code-unit order "_" lies between "Z" and "a"; upper-cased cells fall out of that order,
    // and a search over them alone misses the row a.
    const MyDataStore codes = keyTable({u"B"_s, u"_x"_s, u"a"_s});
    EXPECT_EQ(MyUtilSort::binaryFindDS(codes, 0, Value(u"a"_s), false, false), 2);
    EXPECT_EQ(MyUtilSort::binaryFindDS(codes, 0, Value(u"A"_s), false, false), 2);
    EXPECT_EQ(MyUtilSort::binaryFindDS(codes, 0, Value(u"zz"_s), false, false), -1);
    EXPECT_THROW(MyUtilSort::binaryFindDS(keyTable({Value()}), 0, Value(u"q"_s), false, false), MyStateError);
}

TEST(MyUtilArrayTest, ParallelListsMoveTogether)
{
    MyVector<Value> a = ints({2, 1}), b{u"x"_s, u"y"_s};
    MyUtilArray::sort2VectorsOneDimension(a, b);
    EXPECT_EQ(a.toString(), u"[1, 2]"_s);
    EXPECT_EQ(b.toString(), u"[y, x]"_s);

    MyVector<Value> c = ints({3, 1, 2}), d = ints({30, 10, 20}), e = ints({3, 1, 2}), f{u"c"_s, u"a"_s, u"b"_s};
    MyUtilArray::sort4VectorsOneDimension(c, d, e, f);
    EXPECT_EQ(d.toString(), u"[10, 20, 30]"_s);
    EXPECT_EQ(f.toString(), u"[a, b, c]"_s);

    MyVector<Value> longer = ints({1, 2, 3}), shorter = ints({1});
    EXPECT_THROW(MyUtilArray::sort2VectorsOneDimension(longer, shorter), MyRangeError);
}

TEST(MyUtilArrayTest, ShuffleDrawsFromTheRandomSource)
{
    ScriptedRandom &random = installScriptedRandom();
    random.script({0, 0});
    MyVector<Value> v = ints({1, 2, 3});
    MyUtilArray::shuffle(v);
    EXPECT_EQ(v.toString(), u"[2, 3, 1]"_s);
    EXPECT_EQ(random.boundsAsked(), (std::deque<int64_t>{3, 2}));
    EXPECT_EQ(MyUtilArray::vectorToStringArray(MyVector<Value>{u"a"_s, Value()}), (QStringList{u"a"_s, QString()}));
}
