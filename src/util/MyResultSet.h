#pragma once

#include "util/Value.h"

#include <QString>

// A query result as a row table reads it: the column names, then the rows one after another.
// The SQL frame implements it over its prepared statement.
class MyResultSet {
public:
    virtual ~MyResultSet() = default;

    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    // Moves to the next row; false after the last one.
    virtual bool next() = 0;
    // The cell of the current row, in the database's own type (none, integer, real, text, bytes).
    virtual Value value(int column) const = 0;
};
