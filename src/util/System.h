#pragma once

#include "util/MyException.h"
#include "util/MyVector.h"

#include <algorithm>
#include <cstdint>

// The classic system operations the program uses.
class System {
public:
    // Whole milliseconds since 1970-01-01 00:00 UTC, from the clock seam.
    static int64_t currentTimeMillis();

    // Copies length elements from source[sourcePos] on to destination[destPos] on. Overlapping
    // ranges of one list copy as if through a temporary; a range outside either list raises a
    // range error and copies nothing.
    template <typename T>
    static void arraycopy(const MyVector<T> &source, qsizetype sourcePos, MyVector<T> &destination,
                          qsizetype destPos, qsizetype length)
    {
        checkRange(sourcePos, length, source.size());
        checkRange(destPos, length, destination.size());
        const auto from = source.elements().begin() + sourcePos;
        auto &to = destination.elements();
        if (&source == &destination && sourcePos < destPos)
            std::copy_backward(from, from + length, to.begin() + destPos + length);
        else
            std::copy(from, from + length, to.begin() + destPos);
    }

private:
    static void checkRange(qsizetype pos, qsizetype length, qsizetype size);
};
