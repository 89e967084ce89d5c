#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The rows of a file-backed row table. The table-file reader implements it: it fills the owner
// table's column attributes and properties when it opens a table, then serves single rows on
// demand. File-backed tables are read-only, so the table itself refuses cell writes and new rows
// before they reach the reader; only dropping and reordering rows reach it.
class MyDataStoreReader {
public:
    using Row = MyVector<Value>;
    using RowPtr = std::shared_ptr<Row>;

    virtual ~MyDataStoreReader() = default;

    virtual int64_t getRowCount() const = 0;
    // The row at index; raises an error for an index outside 0 .. getRowCount() - 1.
    virtual RowPtr getRow(int64_t index) = 0;
    // The order of the keys against the row's cells at the columns, as MyUtilEquality::compare
    // (key, cell) gives it column by column, taken from the stored form without building the row.
    // None when the reader cannot: the caller then compares on getRow.
    virtual std::optional<int> compareStoredKeys(int64_t, const std::vector<int64_t> &, const std::vector<Value> &)
    {
        return std::nullopt;
    }
    virtual void removeRow(int64_t index) = 0;
    // Empties the reader's view of the table; true when done.
    virtual bool removeAllRows() = 0;
    // Exchanges two rows in the reader's view of the table; the file itself never changes.
    virtual void swapRow(int64_t a, int64_t b) = 0;
};
