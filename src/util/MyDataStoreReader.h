#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <cstdint>
#include <memory>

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
    virtual void removeRow(int64_t index) = 0;
    // Empties the reader's view of the table; true when done.
    virtual bool removeAllRows() = 0;
    // Exchanges two rows in the reader's view of the table; the file itself never changes.
    virtual void swapRow(int64_t a, int64_t b) = 0;
};
