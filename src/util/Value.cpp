#include "util/Value.h"

#include "util/MyException.h"
#include "util/MyHashMap.h"
#include "util/MyObject.h"
#include "util/MyVector.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

[[noreturn]] void wrongKind(const char *wanted, const Value &v)
{
    throw MyStateError(QStringLiteral("Value is not %1: %2").arg(QLatin1String(wanted), v.toString()));
}

// The integer equal to a real, when there is one.
std::optional<int64_t> exactInteger(double d)
{
    if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return std::nullopt;
    return int64_t(d);
}

template <typename List> QString plainListText(const List &list)
{
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += QStringLiteral(", ");
        if constexpr (std::is_same_v<List, QByteArray>)
            out += QString::number(uint8_t(list[i]));
        else if constexpr (std::is_same_v<List, QStringList>)
            out += list[i];
        else
            out += QString::number(list[i]);
    }
    return out + u']';
}

size_t combine(size_t seed, size_t h) { return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

} // namespace

Value::Value(VectorPtr v)
{
    if (v)
        m_data = std::move(v);
}

Value::Value(MapPtr m)
{
    if (m)
        m_data = std::move(m);
}

bool Value::isPlainList() const
{
    const Kind k = kind();
    return k == Kind::Bytes || k == Kind::IntList || k == Kind::TextList;
}

bool Value::toBool() const
{
    if (!isBool())
        wrongKind("a boolean", *this);
    return std::get<bool>(m_data);
}

int64_t Value::toInt() const
{
    if (!isInt())
        wrongKind("an integer", *this);
    return std::get<int64_t>(m_data);
}

double Value::toReal() const
{
    if (isInt())
        return double(std::get<int64_t>(m_data));
    if (!isReal())
        wrongKind("a number", *this);
    return std::get<double>(m_data);
}

const QString &Value::toText() const
{
    if (!isText())
        wrongKind("a text", *this);
    return std::get<QString>(m_data);
}

const QByteArray &Value::toBytes() const
{
    if (kind() != Kind::Bytes)
        wrongKind("a byte list", *this);
    return std::get<QByteArray>(m_data);
}

const QList<int64_t> &Value::toIntList() const
{
    if (kind() != Kind::IntList)
        wrongKind("an integer list", *this);
    return std::get<QList<int64_t>>(m_data);
}

const QStringList &Value::toTextList() const
{
    if (kind() != Kind::TextList)
        wrongKind("a text list", *this);
    return std::get<QStringList>(m_data);
}

const Date &Value::toDate() const
{
    if (!isDate())
        wrongKind("a date", *this);
    return std::get<Date>(m_data);
}

const Value::VectorPtr &Value::toVector() const
{
    if (!isVector())
        wrongKind("a vector", *this);
    return std::get<VectorPtr>(m_data);
}

const Value::MapPtr &Value::toMap() const
{
    if (!isMap())
        wrongKind("a map", *this);
    return std::get<MapPtr>(m_data);
}

const Value::ObjectPtr &Value::toObject() const
{
    if (!isObject())
        wrongKind("an object", *this);
    return std::get<ObjectPtr>(m_data);
}

qsizetype Value::plainListSize() const
{
    switch (kind()) {
    case Kind::Bytes: return std::get<QByteArray>(m_data).size();
    case Kind::IntList: return std::get<QList<int64_t>>(m_data).size();
    case Kind::TextList: return std::get<QStringList>(m_data).size();
    default: wrongKind("a plain list", *this);
    }
}

Value Value::plainListAt(qsizetype i) const
{
    if (i < 0 || i >= plainListSize())
        throw MyRangeError(QStringLiteral("Index out of range: %1").arg(i));
    switch (kind()) {
    case Kind::Bytes: return Value(int(uint8_t(std::get<QByteArray>(m_data)[i])));
    case Kind::IntList: return Value(std::get<QList<int64_t>>(m_data)[i]);
    default: return Value(std::get<QStringList>(m_data)[i]);
    }
}

QString Value::toString() const
{
    switch (kind()) {
    case Kind::None: return QStringLiteral("null");
    case Kind::Bool: return std::get<bool>(m_data) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Int: return QString::number(std::get<int64_t>(m_data));
    case Kind::Real: return realToString(std::get<double>(m_data));
    case Kind::Text: return std::get<QString>(m_data);
    case Kind::Bytes: return plainListText(std::get<QByteArray>(m_data));
    case Kind::IntList: return plainListText(std::get<QList<int64_t>>(m_data));
    case Kind::TextList: return plainListText(std::get<QStringList>(m_data));
    case Kind::Date: return std::get<Date>(m_data).toString();
    case Kind::Vector: return std::get<VectorPtr>(m_data)->toString();
    case Kind::Map: return std::get<MapPtr>(m_data)->toString();
    case Kind::Object: return std::get<ObjectPtr>(m_data)->toString();
    }
    return {};
}

bool Value::equals(const Value &other) const
{
    if (isInt() && other.isReal()) {
        const auto i = exactInteger(other.toReal());
        return i && *i == toInt();
    }
    if (isReal() && other.isInt())
        return other.equals(*this);
    return m_data == other.m_data;
}

size_t Value::hash() const
{
    switch (kind()) {
    case Kind::None: return 0;
    case Kind::Bool: return std::get<bool>(m_data) ? 1 : 2;
    case Kind::Int: return qHash(std::get<int64_t>(m_data));
    case Kind::Real: {
        const double d = std::get<double>(m_data);
        if (const auto i = exactInteger(d))
            return qHash(*i);  // 1.0 and 1 are one key
        return qHash(d);
    }
    case Kind::Text: return qHash(std::get<QString>(m_data));
    case Kind::Bytes: return qHash(std::get<QByteArray>(m_data));
    case Kind::IntList: {
        size_t h = 17;
        for (int64_t x : std::get<QList<int64_t>>(m_data))
            h = combine(h, qHash(x));
        return h;
    }
    case Kind::TextList: {
        size_t h = 19;
        for (const QString &s : std::get<QStringList>(m_data))
            h = combine(h, qHash(s));
        return h;
    }
    case Kind::Date: return qHash(std::get<Date>(m_data).microsecondsSinceEpoch());
    case Kind::Vector: return std::hash<const void *>()(std::get<VectorPtr>(m_data).get());
    case Kind::Map: return std::hash<const void *>()(std::get<MapPtr>(m_data).get());
    case Kind::Object: return std::hash<const void *>()(std::get<ObjectPtr>(m_data).get());
    }
    return 0;
}

QString Value::realToString(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (d == 0)
        return std::signbit(d) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Shortest round-trip digits and decimal exponent, then laid out by magnitude.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::abs(d), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const size_t ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const int k = int(digits.size());
    const int n = exponent + 1;  // value = 0.digits × 10^n

    std::string out = d < 0 ? "-" : "";
    if (n >= k && n <= 21) {
        out += digits + std::string(size_t(n - k), '0') + ".0";
    } else if (n > 0 && n <= 21) {
        out += digits.substr(0, size_t(n)) + "." + digits.substr(size_t(n));
    } else if (n > -6 && n <= 0) {
        out += "0." + std::string(size_t(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1)
            out += "." + digits.substr(1);
        out += "e" + std::string(n - 1 >= 0 ? "+" : "-") + std::to_string(std::abs(n - 1));
    }
    return QString::fromLatin1(out.c_str());
}
