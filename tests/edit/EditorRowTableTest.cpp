// The editor's row table keeps its rows compact; every cell still reads back as it was set.
#include "edit/MyCategoryEditDataStore.h"
#include "util/MyException.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using Table = MyCategoryEditDataStore;

// A row's cells as one line: "-" for an empty cell, a text in quotes, bytes in hex, anything else
// by its text form.
QString cellsOf(const Table &table, int64_t row)
{
    QStringList cells;
    for (int64_t column = 0; column < Table::columnCount; ++column) {
        const Value cell = table.value(row, Table::Column(column));
        cells << (cell.isNull()                         ? u"-"_qs
                  : cell.isText()                       ? u'"' + cell.toText() + u'"'
                  : cell.kind() == Value::Kind::Bytes   ? u"0x"_qs + QString::fromLatin1(cell.toBytes().toHex())
                                                        : cell.toString());
    }
    return cells.join(u' ');
}

TEST(EditorRowTable, CellsReadBackAsSetWhateverTheyHold)
{
    Table table;
    const int64_t row = table.addRowWithNulls();
    EXPECT_EQ(cellsOf(table, row), u"- - - - - - - - - - - - - - - -"_qs);
    table.set(row, Table::WORD1, u"szó ünnep"_qs);
    table.set(row, Table::WORD2, u""_qs);
    table.set(row, Table::WORD_CODE, u"W==szó ünnep=="_qs);
    table.set(row, Table::ORDER_NUM, Value(int64_t(7)));
    table.set(row, Table::IMAGE_TMPDATA, QByteArray("\x89PNG", 4));
    table.set(row, Table::IMAGE_TMP_IS_EDITED, u"Y"_qs);
    EXPECT_EQ(cellsOf(table, row), u"\"W==szó ünnep==\" 7 \"szó ünnep\" \"\" - - - - - - - 0x89504e47 - - \"Y\" -"_qs)
        << "an empty text is no empty cell";
    table.set(row, Table::WORD2, Value());
    table.set(row, Table::IMAGE_TMPDATA, Value());
    EXPECT_EQ(cellsOf(table, row), u"\"W==szó ünnep==\" 7 \"szó ünnep\" - - - - - - - - - - - \"Y\" -"_qs);
}

// A downloaded list comes in any order; its page shows it by order number.
TEST(EditorRowTable, SortingByOrderNumberPutsRowsWithoutOneFirstAndKeepsEqualOnesInOrder)
{
    Table table;
    const std::pair<const char16_t *, std::optional<int64_t>> rows[] = {
        {u"c", 3}, {u"none", std::nullopt}, {u"a", 1}, {u"c2", 3}, {u"b", 2}};
    for (const auto &[word, order] : rows) {
        const int64_t row = table.addRowWithNulls();
        table.set(row, Table::WORD1, QString::fromUtf16(word));
        if (order)
            table.set(row, Table::ORDER_NUM, Value(*order));
    }
    table.sortByOrderNum();
    QStringList words;
    for (int64_t row = 0; row < table.getRowCount(); ++row)
        words << table.text(row, Table::WORD1).value_or(QString());
    EXPECT_EQ(words, (QStringList{u"none"_qs, u"a"_qs, u"b"_qs, u"c"_qs, u"c2"_qs}));
}

TEST(EditorRowTable, UnusualValuesKeepTheirKind)
{
    Table table;
    const int64_t row = table.addRowWithNulls();
    const int64_t big = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    table.set(row, Table::ORDER_NUM, Value(big));
    table.set(row, Table::WORD_CODE, Value(int64_t(42)));
    EXPECT_EQ(table.value(row, Table::ORDER_NUM).toInt(), big);
    EXPECT_TRUE(table.value(row, Table::WORD_CODE).isInt());
    EXPECT_EQ(table.text(row, Table::WORD_CODE), u"42"_qs);
    table.set(row, Table::WORD_CODE, u"W==a==b"_qs);
    EXPECT_EQ(table.value(row, Table::WORD_CODE), Value(u"W==a==b"_qs));
}

TEST(EditorRowTable, TheOriginalCodeStaysWhenTheCodeChanges)
{
    Table table;
    table.addWordRow(u"apple", u"alma");
    table.set(0, Table::WORD_CODE, u"W==apple==alma"_qs);
    table.set(0, Table::ORIG_WORD_CODE, u"W==apple==alma"_qs);
    table.set(0, Table::WORD2, u"alma fa"_qs);
    table.set(0, Table::WORD_CODE, u"W==apple==alma fa"_qs);
    EXPECT_EQ(table.text(0, Table::ORIG_WORD_CODE), u"W==apple==alma"_qs);
    EXPECT_EQ(table.text(0, Table::WORD_CODE), u"W==apple==alma fa"_qs);
    table.set(0, Table::ORIG_WORD_CODE, Value());
    EXPECT_EQ(table.text(0, Table::ORIG_WORD_CODE), std::nullopt);
    EXPECT_EQ(table.text(0, Table::WORD1), u"apple"_qs);
}

// An own word's code is often "W==" word "==" meaning; such a row keeps its code through any
// later edit of its texts.
TEST(EditorRowTable, ACodeThatRepeatsTheTextsStaysAsSetWhenTheTextsChange)
{
    struct Edit {
        const char *name;
        std::function<void(Table &)> edit;
    };
    const Edit edits[] = {
        {"nothing", [](Table &) {}},
        {"the word changed", [](Table &t) { t.set(1, Table::WORD1, u"hawk"_qs); }},
        {"the meaning emptied", [](Table &t) { t.set(1, Table::WORD2, Value()); }},
        {"the word no text", [](Table &t) { t.set(1, Table::WORD1, Value(int64_t(5))); }},
        {"the row before removed", [](Table &t) { t.removeRow(0); }},
        {"moved into another table", [](Table &t) {
             Table other;
             other.takeRows(t);
             t.takeRows(other);
         }},
    };
    for (const Edit &e : edits) {
        Table table;
        table.addWordRow(u"first", u"első");
        table.addWordRow(u"owl", u"bagoly");
        table.set(1, Table::WORD_CODE, u"W==owl==bagoly"_qs);
        table.set(1, Table::ORIG_WORD_CODE, u"W==owl==bagoly"_qs);
        e.edit(table);
        const int64_t row = table.getRowCount() - 1;
        EXPECT_EQ(table.text(row, Table::WORD_CODE), u"W==owl==bagoly"_qs) << e.name;
        EXPECT_EQ(table.text(row, Table::ORIG_WORD_CODE), u"W==owl==bagoly"_qs) << e.name;
    }
    Table table;
    table.addWordRow(u"owl", u"bagoly");
    table.set(0, Table::WORD_CODE, u"W==owl==bagoly"_qs);
    table.set(0, Table::WORD_CODE, Value());
    EXPECT_EQ(table.text(0, Table::WORD_CODE), std::nullopt) << "a code taken away stays away";
    EXPECT_EQ(table.text(0, Table::WORD1), u"owl"_qs);
}

// Rows rewritten and removed again and again leave waste behind, which the table gathers up.
TEST(EditorRowTable, ManyEditsAndRemovalsKeepEveryOtherRow)
{
    Table table;
    constexpr int rows = 3000;
    for (int i = 0; i < rows; ++i)
        table.addWordRow(u"word%1"_qs.arg(i), u"meaning%1"_qs.arg(i));
    for (int round = 0; round < 20; ++round)
        for (int i = 0; i < rows; ++i)
            table.set(i, Table::WORD_CODE, u"W==word%1==meaning%1 round %2"_qs.arg(i).arg(round) + QString(40, u'x'));
    for (int i = rows - 1; i >= 0; i -= 2)
        table.removeRow(i);
    ASSERT_EQ(table.getRowCount(), rows / 2);
    for (int i = 0; i < rows / 2; ++i) {
        ASSERT_EQ(table.text(i, Table::WORD1), u"word%1"_qs.arg(2 * i));
        ASSERT_EQ(table.text(i, Table::WORD2), u"meaning%1"_qs.arg(2 * i));
        ASSERT_EQ(table.text(i, Table::WORD_CODE),
                  u"W==word%1==meaning%1 round 19"_qs.arg(2 * i) + QString(40, u'x'));
    }
}

TEST(EditorRowTable, TakenRowsFollowTheTablesOwn)
{
    Table list, imported;
    list.addRowWithNulls();
    list.addWordRow(u"apple", u"alma");
    imported.addWordRow(u"pear", u"körte");
    imported.addRowWithNulls();
    list.takeRows(imported);
    EXPECT_EQ(imported.getRowCount(), 0);
    ASSERT_EQ(list.getRowCount(), 4);
    EXPECT_EQ(list.text(0, Table::WORD1), std::nullopt);
    EXPECT_EQ(list.text(1, Table::WORD2), u"alma"_qs);
    EXPECT_EQ(list.text(2, Table::WORD2), u"körte"_qs);
    EXPECT_EQ(list.text(3, Table::WORD1), std::nullopt);
    list.set(3, Table::WORD1, u"plum"_qs);
    EXPECT_EQ(list.text(2, Table::WORD1), u"pear"_qs);
    EXPECT_EQ(list.text(3, Table::WORD1), u"plum"_qs);
    EXPECT_THROW(list.text(4, Table::WORD1), MyException);
}

} // namespace
