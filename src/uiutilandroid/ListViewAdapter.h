#pragma once

#include "uiutilandroid/Twin.h"

#include <cstdint>

class WidgetState;

// The source of the rows of a list (or the tiles of a grid). An implementer owns its data; the
// list asks only for the rows it shows, and again for a row that comes back into view. getView
// catches its own errors (reports them and returns an empty or partly filled row).
class ListViewAdapter {
public:
    virtual ~ListViewAdapter() = default;

    // The number of rows, read at every build.
    virtual int64_t getCount() const = 0;
    // The element of row position (0-based) for the page state.
    virtual Twin getView(int64_t position, WidgetState *state) = 0;
};
