#pragma once

#include "util/MyHashMap.h"
#include "util/MyObject.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyDataStoreReader;

// The one table type: per-column attributes, rows of untyped cells and named properties. Cells
// keep the values stored in them unchanged; the typed getters convert on reading. With a reader
// attached the table is file-backed: its rows live in the file and it is read-only.
//
// A column argument is a column number or a column name; the forms ending in 2 take only a
// number. Callers reading many rows resolve names once (getColumnNumber is a linear scan).
class MyDataStoreBase : public MyObject {
public:
    using Row = MyVector<Value>;
    using RowPtr = std::shared_ptr<Row>;

    // The kind of value a column is declared to hold; only labels the column.
    enum class Kind { Any = 0, Integer = 1, Real = 2, Text = 3, Boolean = 4 };
    static Kind kindOfTypeCode(int64_t typeCode);

    MyDataStoreBase();
    ~MyDataStoreBase() override;

    // The twelve column-attribute lists, one entry per column, in the order table files store
    // them. Only names, labels, kinds and type codes mean anything; the rest travel with the table.
    MyVector<Value> colNameV;
    MyVector<Value> colLabelV;
    MyVector<Value> colAttr2V;
    MyVector<Value> colKindV;  // Kind as an integer
    MyVector<Value> colAttr4V;
    MyVector<Value> colTypeV;
    MyVector<Value> colAttr6V;
    MyVector<Value> colAttr7V;
    MyVector<Value> colAttr8V;
    MyVector<Value> colFlag9V;
    MyVector<Value> colFlag10V;
    MyVector<Value> colFlag11V;
    int64_t colCount = 0;
    MyHashMap<QString, Value> properties;

    // --- construction
    void setColInfo(const MyVector<Value> &names, const MyVector<Value> &labels, const MyVector<Value> &kinds);
    // -1: the number of column names; any other count is kept as given (a file header's count).
    void setColumnCount(int64_t count = -1);
    void addColumn(const QString &name, Kind kind);
    void addColumn2(const QString &name, const QString &label, Kind kind);

    // --- the file-backed mode
    void setDataStoreFile(std::shared_ptr<MyDataStoreReader> reader);
    const std::shared_ptr<MyDataStoreReader> &dataStoreFile() const { return m_reader; }
    bool isFileBacked() const { return m_reader != nullptr; }

    // --- reading
    int64_t getRowCount() const;
    int64_t getColumnCount() const;
    QString getColumnLabel(int64_t column) const;
    // Exact label first, then ignoring case; -1 when no label matches.
    int64_t getColumnNumber(const QString &name) const;
    // The stored row itself (for a file-backed table, the reader's cached row).
    RowPtr getFullRow(int64_t row) const;
    bool isValidRowDS(int64_t row) const;
    Value getProperty(const QString &key) const;

    Value getValueAt(int64_t row, int64_t column) const;
    Value getValueAt(int64_t row, const QString &column) const;
    Value getValueAt2(int64_t row, int64_t column) const;
    std::optional<QString> getStringValueAt(int64_t row, int64_t column) const;
    std::optional<QString> getStringValueAt(int64_t row, const QString &column) const;
    std::optional<QString> getStringValueAt2(int64_t row, int64_t column) const;
    std::optional<int64_t> getIntegerValueAt(int64_t row, int64_t column) const;
    std::optional<int64_t> getIntegerValueAt(int64_t row, const QString &column) const;
    std::optional<int64_t> getIntegerValueAt2(int64_t row, int64_t column) const;
    std::optional<int64_t> getLongValueAt(int64_t row, int64_t column) const;
    std::optional<int64_t> getLongValueAt(int64_t row, const QString &column) const;
    std::optional<int64_t> getLongValueAt2(int64_t row, int64_t column) const;
    std::optional<bool> getBooleanValueAt2(int64_t row, int64_t column) const;

    // Conversions of any value; none stays none, a kind a conversion does not accept is an error.
    static std::optional<int64_t> convertToInteger(const Value &v);
    static std::optional<int64_t> convertToLong(const Value &v);
    static std::optional<double> convertToDouble(const Value &v);
    static std::optional<bool> convertToBoolean(const Value &v);
    static std::optional<QString> convertToString(const Value &v);

    // --- editing (refused for a file-backed table, except removing rows)
    void setValueAt(const Value &value, int64_t row, int64_t column);
    void setValueAt(const Value &value, int64_t row, const QString &column);
    void setValueAt2(const Value &value, int64_t row, int64_t column);
    // The list itself becomes the row; returns its index.
    int64_t addRow(RowPtr row);
    RowPtr getNewRowWithNulls() const;
    int64_t addRowWithNulls();
    void removeRow(int64_t row);
    void removeAllRows();

    // --- sorting, ascending by the key columns
    void sort2(int64_t column);
    void sortNumColV(const MyVector<Value> &columns);
    // Returns the position to which the given row moved (-1 stays -1).
    int64_t sort3(const MyVector<Value> &columns, int64_t row);

    // The in-memory rows, for the sorts.
    MyVector<RowPtr> &rows() { return m_rows; }
    const MyVector<RowPtr> &rows() const { return m_rows; }

    QString toString() const override;

protected:
    void clearColumnAttributes();

private:
    void refuseWhenFileBacked(const char *operation) const;
    [[noreturn]] void throwRowOutOfRange(int64_t row, int64_t column) const;

    MyVector<RowPtr> m_rows;
    std::shared_ptr<MyDataStoreReader> m_reader;
};

using MyDataStoreBasePtr = std::shared_ptr<MyDataStoreBase>;
