#include "util/MyUtilConvert.h"

#include "util/MyUtilString.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

QString trimmedText(const Value &text)
{
    return text.isNull() ? QString() : MyUtilString::trim(text.toString());
}

// The sign, if any, taken off the front.
bool takeSign(QStringView &s)
{
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        const bool negative = s.front() == u'-';
        s = s.mid(1);
        return negative;
    }
    return false;
}

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::optional<int64_t> parseInteger(QStringView s)
{
    const bool negative = takeSign(s);
    int base = 10;
    if (s.startsWith(QStringLiteral("0x")) || s.startsWith(QStringLiteral("0X"))) {
        base = 16;
        s = s.mid(2);
    }
    if (s.isEmpty())
        return std::nullopt;
    // Accumulate the magnitude unsigned, so that the most negative integer still reads.
    uint64_t magnitude = 0;
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    for (const QChar c : s) {
        const int d = digitValue(c);
        if (d < 0 || d >= base)
            return std::nullopt;
        if (magnitude > (limit - uint64_t(d)) / uint64_t(base))
            return std::nullopt;
        magnitude = magnitude * uint64_t(base) + uint64_t(d);
    }
    return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
}

// Digits with an optional point and fraction (at least one digit), then an optional exponent.
bool isDecimalNumber(QStringView s)
{
    qsizetype i = 0, digits = 0;
    const auto isDigit = [&](qsizetype at) { return at < s.size() && s[at] >= u'0' && s[at] <= u'9'; };
    while (isDigit(i))
        ++i, ++digits;
    if (i < s.size() && s[i] == u'.')
        for (++i; isDigit(i); ++i)
            ++digits;
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            ++i;
    }
    return i == s.size();
}

// The decimal order of magnitude of a valid, non-zero number text.
long orderOfMagnitude(const std::string &number)
{
    const size_t e = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, e);
    // strtol saturates, so a huge exponent still gives the right side.
    const long exponent = e == std::string::npos ? 0 : std::strtol(number.c_str() + e + 1, nullptr, 10);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    return exponent + long(point) - long(first) + (first > point ? 1 : 0);
}

std::optional<double> parseReal(QStringView s)
{
    const bool negative = takeSign(s);
    const double sign = negative ? -1.0 : 1.0;
    if (s == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (s == u"Infinity")
        return sign * std::numeric_limits<double>::infinity();
    if (!isDecimalNumber(s))
        return std::nullopt;
    const std::string ascii = s.toLatin1().toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero, as a reader of the full number would.
        value = orderOfMagnitude(ascii) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return sign * value;
}

} // namespace

int64_t MyUtilConvert::stringToInt(const Value &text) { return parseInteger(trimmedText(text)).value_or(0); }

double MyUtilConvert::stringToDouble(const Value &text) { return parseReal(trimmedText(text)).value_or(0.0); }

bool MyUtilConvert::stringToBoolean(const Value &text)
{
    const QString t = trimmedText(text).toLower();
    return t == u"true" || t == u"t" || t == u"yes" || t == u"y" || t == u"1";
}

QString MyUtilConvert::toHexFromBytes(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto v = static_cast<unsigned char>(b);
        out += QChar(hex[v / 16]);
        out += QChar(hex[v % 16]);
    }
    return out;
}
