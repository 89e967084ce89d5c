#include "util/CompatExtensions.h"

#include "util/MyException.h"

namespace {

void checkPosition(const QString &s, qsizetype i)
{
    if (i < 0 || i >= s.size())
        throw MyRangeError(QStringLiteral("Index out of range: %1 (length %2)").arg(i).arg(s.size()));
}

} // namespace

QString String_::charAt(const QString &s, qsizetype i)
{
    checkPosition(s, i);
    return QString(s[i]);
}

int String_::unicode(const QString &s) { return unicodeAt(s, 0); }

int String_::unicodeAt(const QString &s, qsizetype i)
{
    checkPosition(s, i);
    return s[i].unicode();
}

bool String_::equalsIgnoreCase(const QString &s, const std::optional<QString> &other)
{
    return other && s.toLower() == other->toLower();
}

int String_::compareToIgnoreCase(const QString &s, const QString &other) { return s.toLower().compare(other.toLower()); }

QByteArray String_::getBytes(const QString &s) { return s.toUtf8(); }

QString String_::valueOf(int64_t n) { return QString::number(n); }

QString int_::toChar(int64_t code)
{
    if (code < 0 || code > 0x10FFFF)
        throw MyRangeError(QStringLiteral("Not a character code: %1").arg(code));
    if (code <= 0xFFFF)
        return QString(QChar(char16_t(code)));
    const char32_t c = char32_t(code);
    return QString::fromUcs4(&c, 1);
}

QString int_::toHexString(int64_t value)
{
    // The magnitude as unsigned, so that the most negative integer has one too.
    const uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    const QString digits = QString::number(magnitude, 16);
    return value < 0 ? u'-' + digits : digits;
}

void StringBuffer_::appendChar(QString &buffer, int64_t code) { buffer += int_::toChar(code); }

void StringBuffer_::append(QString &buffer, const Value &x) { buffer += x.toString(); }

bool Object_::equals(const Value &a, const Value &b) { return a.equals(b); }
