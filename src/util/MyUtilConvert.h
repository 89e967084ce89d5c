#pragma once

#include "util/Value.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Texts to numbers and booleans, never failing: a text that does not convert gives 0, 0.0 or
// false. The whole text must be the number, apart from white space around it. A value that is
// not a text is read by its text form; null reads as "".
class MyUtilConvert {
public:
    // Optional sign and decimal digits, or "0x" and hexadecimal digits; 0 beyond 64 bits.
    static int64_t stringToInt(const Value &text);
    static int64_t stringToLong(const Value &text) { return stringToInt(text); }
    // Optional sign, digits with an optional point and fraction, optional exponent; also NaN and
    // Infinity. A comma is not a decimal separator.
    static double stringToDouble(const Value &text);
    static double stringToFloat(const Value &text) { return stringToDouble(text); }
    static Value toDouble(const Value &text) { return Value(stringToDouble(text)); }
    // "true", "t", "yes", "y" or "1" in any case.
    static bool stringToBoolean(const Value &text);
    // Two upper-case hexadecimal digits per byte, no separators.
    static QString toHexFromBytes(const QByteArray &bytes);

    static constexpr char16_t hex[16] = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7',
                                         u'8', u'9', u'A', u'B', u'C', u'D', u'E', u'F'};
};
