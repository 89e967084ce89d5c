#include "support/TestName.h"
#include "util/MyDataStore.h"
#include "util/MyDataStoreReader.h"
#include "util/MyException.h"
#include "util/MyResultSet.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using RowPtr = MyDataStoreBase::RowPtr;

RowPtr row(std::initializer_list<Value> cells) { return std::make_shared<MyVector<Value>>(cells); }

QString messageOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const MyException &e) {
        return e.message();
    }
    return u"(no error)"_s;
}

class ScriptedResult : public MyResultSet {
public:
    ScriptedResult(QStringList names, std::vector<std::vector<Value>> rows)
        : m_names(std::move(names)), m_rows(std::move(rows)) {}
    int columnCount() const override { return int(m_names.size()); }
    QString columnName(int c) const override { return m_names[c]; }
    bool next() override { return ++m_at < int(m_rows.size()); }
    Value value(int c) const override { return m_rows[size_t(m_at)][size_t(c)]; }

private:
    QStringList m_names;
    std::vector<std::vector<Value>> m_rows;
    int m_at = -1;
};

// Rows served from memory as a table-file reader serves them; records what reaches it.
class FakeReader : public MyDataStoreReader {
public:
    explicit FakeReader(std::vector<RowPtr> rows) : m_rows(std::move(rows)) {}
    int64_t getRowCount() const override { return int64_t(m_rows.size()); }
    RowPtr getRow(int64_t i) override
    {
        ++reads;
        return m_rows.at(size_t(i));
    }
    void removeRow(int64_t i) override { m_rows.erase(m_rows.begin() + i); }
    bool removeAllRows() override
    {
        m_rows.clear();
        return true;
    }
    void swapRow(int64_t a, int64_t b) override
    {
        ++swaps;
        std::swap(m_rows[size_t(a)], m_rows[size_t(b)]);
    }
    int reads = 0;
    int swaps = 0;

private:
    std::vector<RowPtr> m_rows;
};

MyDataStore oneColumnTable(const Value &cell)
{
    MyDataStore t;
    t.addColumn(u"c"_s, MyDataStoreBase::Kind::Any);
    t.addRow(row({cell}));
    return t;
}

} // namespace

TEST(MyDataStoreTest, QueryResultGivesColumnsAndRowsWithTheDatabaseTypes)
{
    ScriptedResult result({u" word1 "_s, u"n"_s}, {{Value(u"a"_s), Value(1)}, {Value(), Value(2.5)}});
    const MyDataStore t(result);
    EXPECT_EQ(t.getColumnCount(), 2);
    EXPECT_EQ(t.colNameV.get(0), Value(u"word1"_s));
    EXPECT_EQ(t.getColumnLabel(0), u"word1"_s);
    EXPECT_EQ(t.colTypeV.get(1), Value(3));  // no type codes: every column is text
    EXPECT_EQ(t.colKindV.get(1), Value(int(MyDataStoreBase::Kind::Text)));
    EXPECT_EQ(t.colFlag9V.get(0), Value(true));
    EXPECT_EQ(t.colFlag11V.get(0), Value(true));
    ASSERT_EQ(t.getRowCount(), 2);
    EXPECT_TRUE(t.getValueAt(0, u"n"_s).isInt());  // cells keep their own type
    EXPECT_TRUE(t.getValueAt(1, 0).isNull());

    ScriptedResult empty({u"a"_s, u"b"_s}, {});
    const MyVector<Value> codes{1, 2};
    const MyDataStore typed(empty, &codes);
    EXPECT_EQ(typed.getRowCount(), 0);
    EXPECT_EQ(typed.colKindV.get(0), Value(int(MyDataStoreBase::Kind::Integer)));
    EXPECT_EQ(typed.colKindV.get(1), Value(int(MyDataStoreBase::Kind::Real)));
}

TEST(MyDataStoreTest, ColumnLookupPrefersAnExactLabel)
{
    MyDataStore t;
    t.addColumn(u"Name"_s, MyDataStoreBase::Kind::Text);
    t.addColumn(u"name"_s, MyDataStoreBase::Kind::Text);
    EXPECT_EQ(t.getColumnNumber(u"name"_s), 1);
    EXPECT_EQ(t.getColumnNumber(u"NAME"_s), 0);
    EXPECT_EQ(t.getColumnNumber(u"x"_s), -1);
}

struct GetterCase {
    const char *name;
    Value cell;
    std::optional<int64_t> integer;
    std::optional<QString> text;
    std::optional<bool> boolean;
};

class GetterTest : public ::testing::TestWithParam<GetterCase> {};

TEST_P(GetterTest, ConvertsAsSpecified)
{
    const auto &c = GetParam();
    const MyDataStore t = oneColumnTable(c.cell);
    EXPECT_EQ(t.getIntegerValueAt(0, 0), c.integer);
    EXPECT_EQ(t.getLongValueAt(0, u"c"_s), c.integer);
    EXPECT_EQ(t.getStringValueAt(0, 0), c.text);
    EXPECT_EQ(t.getBooleanValueAt2(0, 0), c.boolean);
}

INSTANTIATE_TEST_SUITE_P(Cells, GetterTest, ::testing::Values(
    GetterCase{"text true", Value(u"true"_s), 1, u"true"_s, true},
    GetterCase{"text TRUE", Value(u"TRUE"_s), 0, u"TRUE"_s, true},
    GetterCase{"text 12", Value(u"12"_s), 12, u"12"_s, false},
    GetterCase{"text 0x1F", Value(u"0x1F"_s), 31, u"0x1F"_s, false},
    GetterCase{"text not a number", Value(u"12abc"_s), 0, u"12abc"_s, false},
    GetterCase{"text Yes with spaces", Value(u"  Yes "_s), 0, u"  Yes "_s, true},
    GetterCase{"real 2 9 truncates", Value(2.9), 2, u"2.9"_s, true},
    GetterCase{"real minus 2 9 truncates", Value(-2.9), -2, u"-2.9"_s, true},
    GetterCase{"real 2 0 text form", Value(2.0), 2, u"2.0"_s, true},
    GetterCase{"real 0 0 is false", Value(0.0), 0, u"0.0"_s, false},
    GetterCase{"integer 5", Value(5), 5, u"5"_s, true},
    GetterCase{"boolean true", Value(true), 1, u"true"_s, true},
    GetterCase{"none stays none", Value(), std::nullopt, std::nullopt, std::nullopt}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyDataStoreTest, ConversionsRefuseKindsTheyDoNotAccept)
{
    EXPECT_THROW(MyDataStoreBase::convertToInteger(Value(std::nan(""))), MyException);
    EXPECT_THROW(MyDataStoreBase::convertToDouble(Value(true)), MyException);
    EXPECT_THROW(MyDataStoreBase::convertToBoolean(Value(QByteArray("a"))), MyException);
    EXPECT_EQ(MyDataStoreBase::convertToDouble(Value(u" 3.5 "_s)), 3.5);
    EXPECT_EQ(MyDataStoreBase::convertToDouble(Value(u"3,5"_s)), 0.0);
    EXPECT_EQ(MyDataStoreBase::convertToString(Value(QByteArray("\x01\x02", 2))), u"[1, 2]"_s);
}

TEST(MyDataStoreTest, OutOfRangeReadsGiveTheExactMessages)
{
    MyDataStore empty;
    EXPECT_EQ(messageOf([&] { empty.getValueAt(0, 0); }), u"MyDataStore.getValueAt(0,0)   getRowCount():0"_s);
    EXPECT_EQ(messageOf([&] { empty.getValueAt(3, u"missing"_s); }), u"MyDataStore.getValueAt(3,-1)  (-1)"_s);

    MyDataStore t;
    t.addColumn(u"a"_s, MyDataStoreBase::Kind::Any);
    t.addRow(row({1}));
    EXPECT_EQ(messageOf([&] { t.getValueAt(0, 5); }), u"MyDataStore.getValueAt(0,5)   v.size():1"_s);
    EXPECT_EQ(messageOf([&] { t.setValueAt(Value(2), 0, u"missing"_s); }),
              u"MyDataStore.getValueAt(0,-1)   getRowCount():1"_s);
    EXPECT_FALSE(t.isValidRowDS(-1));
    EXPECT_FALSE(t.isValidRowDS(t.getRowCount()));
    EXPECT_TRUE(t.isValidRowDS(0));
}

TEST(MyDataStoreTest, RowsAreSharedNotCopied)
{
    MyDataStore t;
    t.addColumn(u"a"_s, MyDataStoreBase::Kind::Any);
    const RowPtr added = row({1});
    t.addRow(added);
    added->setElementAt(Value(7), 0);
    EXPECT_EQ(t.getValueAt(0, 0), Value(7));
    t.getFullRow(0)->setElementAt(Value(8), 0);
    EXPECT_EQ(added->get(0), Value(8));
    t.setValueAt(Value(9), 0, u"A"_s);
    EXPECT_EQ(added->get(0), Value(9));
}

TEST(MyDataStoreTest, AddingColumnsAndNullRowsKeepsRowsRectangular)
{
    MyDataStore t;
    for (const char16_t *name : {u"a", u"b", u"c"})
        t.addColumn(QString::fromUtf16(name), MyDataStoreBase::Kind::Any);
    t.addRow(row({1, 2, 3}));
    t.addRow(row({4, 5, 6}));
    t.addColumn(u"d"_s, MyDataStoreBase::Kind::Integer);
    EXPECT_EQ(t.getFullRow(1)->size(), 4);
    EXPECT_TRUE(t.getValueAt(1, 3).isNull());
    EXPECT_EQ(t.colTypeV.get(3), Value(0));
    EXPECT_EQ(t.colFlag11V.get(3), Value(false));
    EXPECT_EQ(t.addRowWithNulls(), 2);
    EXPECT_EQ(t.getFullRow(2)->toString(), u"[null, null, null, null]"_s);
    t.removeRow(0);
    EXPECT_EQ(t.getValueAt(0, 0), Value(4));
    t.removeAllRows();
    EXPECT_EQ(t.getRowCount(), 0);
}

TEST(MyDataStoreTest, SortsItsRowsAndTracksOneRow)
{
    MyDataStore t;
    t.addColumn(u"k"_s, MyDataStoreBase::Kind::Any);
    t.addColumn(u"v"_s, MyDataStoreBase::Kind::Any);
    t.addRow(row({u"b"_s, 1}));
    t.addRow(row({u"a"_s, 2}));
    t.addRow(row({u"a"_s, 1}));
    EXPECT_EQ(t.sort3(MyVector<Value>{0, 1}, 0), 2);
    EXPECT_EQ(t.getFullRow(0)->toString(), u"[a, 1]"_s);
    EXPECT_EQ(t.getFullRow(2)->toString(), u"[b, 1]"_s);
}

TEST(MyDataStoreTest, FileBackedTableReadsThroughItsReaderAndIsReadOnly)
{
    MyDataStore t;
    t.addColumn(u"k"_s, MyDataStoreBase::Kind::Any);
    auto reader = std::make_shared<FakeReader>(std::vector<RowPtr>{row({1}), row({2}), row({3})});
    t.setDataStoreFile(reader);
    EXPECT_EQ(t.getRowCount(), 3);
    EXPECT_EQ(t.getIntegerValueAt(2, u"k"_s), 3);
    EXPECT_THROW(t.setValueAt(Value(5), 0, 0), MyStateError);
    EXPECT_THROW(t.addRowWithNulls(), MyStateError);
    EXPECT_EQ(t.getValueAt(0, 0), Value(1));  // nothing was written
    EXPECT_EQ(t.getRowCount(), 3);

    t.sort2(0);  // already in order: no row is moved
    EXPECT_EQ(reader->swaps, 0);
    t.removeAllRows();
    EXPECT_EQ(t.getRowCount(), 0);
}
