#include "util/MyUtilEquality.h"

#include "util/CompatExtensions.h"
#include "util/MyObject.h"
#include "util/Value.h"

#include <cmath>
#include <optional>

namespace {

int sign(int64_t x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }

// NaN is equal to NaN and greater than every other number, so sorts always terminate.
std::optional<int> compareNaN(double a, double b)
{
    const bool an = std::isnan(a), bn = std::isnan(b);
    if (an && bn)
        return 0;
    if (an)
        return 1;
    if (bn)
        return -1;
    return std::nullopt;
}

int compareReals(double a, double b)
{
    if (const auto n = compareNaN(a, b))
        return *n;
    // Equal infinities differ by NaN, which would order a value before itself.
    if (a == b || MyUtilEquality::isFloatEqual(a, b))
        return 0;
    return a - b > MyUtilEquality::floatTolerance ? 1 : -1;
}

// Exact order of an integer and a real (no tolerance, as the integer's own comparison does).
int compareIntReal(int64_t i, double d)
{
    if (const auto n = compareNaN(double(i), d))
        return *n;
    const long double li = static_cast<long double>(i), ld = static_cast<long double>(d);
    return li < ld ? -1 : (li > ld ? 1 : 0);
}

// Rule 3: the natural order of a's kind against b, when it has one for b.
std::optional<int> naturalOrder(const Value &a, const Value &b)
{
    switch (a.kind()) {
    case Value::Kind::Int:
        if (b.isInt())
            return a.toInt() < b.toInt() ? -1 : (a.toInt() > b.toInt() ? 1 : 0);
        if (b.isReal())
            return compareIntReal(a.toInt(), b.toReal());
        return std::nullopt;
    case Value::Kind::Real:
        if (b.isInt())
            return -compareIntReal(b.toInt(), a.toReal());
        return std::nullopt;
    case Value::Kind::Date:
        if (b.isDate())
            return sign(a.toDate().microsecondsSinceEpoch() - b.toDate().microsecondsSinceEpoch());
        return std::nullopt;
    case Value::Kind::Object:
        if (const auto r = a.toObject()->compareTo(b))
            return *r < 0 ? -1 : (*r > 0 ? 1 : 0);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

int compareTexts(const QString &a, const QString &b, bool ignoreCase)
{
    const int r = ignoreCase ? String_::compareToIgnoreCase(a, b) : a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int comparePlainLists(const Value &a, const Value &b)
{
    const qsizetype na = a.plainListSize(), nb = b.plainListSize();
    for (qsizetype i = 0; i < na; ++i) {
        if (i >= nb)
            return 1;
        // Text lists are ordered by their elements' own comparison.
        const int r = MyUtilEquality::compare(a.plainListAt(i), b.plainListAt(i));
        if (r != 0)
            return r;
    }
    return nb > na ? -1 : 0;
}

} // namespace

int MyUtilEquality::compare(const Value &a, const Value &b, bool ignoreCase)
{
    if (a.isNull() || b.isNull())
        return a.isNull() ? (b.isNull() ? 0 : -1) : 1;
    if (a.isReal() && b.isReal())
        return compareReals(a.toReal(), b.toReal());
    if (!a.isText())
        if (const auto r = naturalOrder(a, b))
            return *r;
    if (a.isText() && b.isText())
        return compareTexts(a.toText(), b.toText(), ignoreCase);
    if (a.isBool() && b.isBool())
        return a.toBool() == b.toBool() ? 0 : (a.toBool() ? 1 : -1);
    if (a.isPlainList() && b.isPlainList())
        return comparePlainLists(a, b);
    return compareTexts(a.toString(), b.toString(), false);
}

bool MyUtilEquality::isEmpty(const Value &x)
{
    if (x.isNull())
        return true;
    if (x.isText())
        return x.toText().isEmpty();
    if (x.isNumber())
        return x.toReal() == 0.0;
    return false;
}

bool MyUtilEquality::isFloatEqual(double a, double b) { return std::abs(a - b) < floatTolerance; }
