#pragma once

class Value;

// The one comparison behind every sort and binary search, and the one emptiness test.
class MyUtilEquality {
public:
    static constexpr double floatTolerance = 1e-8;

    // -1, 0 or 1. Null sorts first; reals within 1e-8 are equal; NaN equals NaN and sorts after
    // every other number; texts by UTF-16 code units (or lower-cased with ignoreCase); false before
    // true; plain lists element-wise; anything else by its text form.
    static int compare(const Value &a, const Value &b, bool ignoreCase = false);
    // Null, "" and numbers equal to zero are empty; nothing else is.
    static bool isEmpty(const Value &x);
    static bool isFloatEqual(double a, double b);
};
