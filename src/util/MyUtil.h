#pragma once

#include "util/Value.h"

#include <QString>

// The program-wide static utility class. Most operations live with their subject and are reached
// from here under short names; each area keeps its own section below.
class MyUtil {
public:
    // --- equality, emptiness, conversions
    static int compare(const Value &a, const Value &b);
    static bool isEmpty(const Value &x);
    // a, unless a is null; then b.
    static Value isNull(const Value &a, const Value &b);
};
