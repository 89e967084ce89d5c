#include "util/DateFormat.h"

#include "util/MyException.h"

namespace {

constexpr QStringView fieldLetters = u"yMdHms";
// Longer runs cannot be a date field; refusing them keeps the arithmetic in range.
constexpr int maxFieldDigits = 9;

bool isFieldLetter(QChar c) { return fieldLetters.contains(c); }

// Appends the number with at least width digits; written in place, as every stored date and
// time is formatted here.
void appendPadded(QString &out, int64_t value, int width)
{
    if (value < 0)
        out += u'-';
    uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    char16_t digits[20];
    int count = 0;
    do {
        digits[count++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    for (int i = count; i < width; ++i)
        out += u'0';
    while (count > 0)
        out += QChar(digits[--count]);
}

[[noreturn]] void cannotRead(const QString &what, const QString &text, qsizetype position)
{
    throw MyFormatError(QStringLiteral("Trying to read %1 from %2 at position %3").arg(what, text).arg(position));
}

} // namespace

DateFormat::DateFormat(const QString &pattern) : m_pattern(pattern)
{
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype end = i + 1;
        if (isFieldLetter(c)) {
            while (end < pattern.size() && pattern[end] == c)
                ++end;
            m_tokens.push_back({c, int(end - i), {}});
        } else {
            while (end < pattern.size() && !isFieldLetter(pattern[end]))
                ++end;
            m_tokens.push_back({QChar(), 0, pattern.mid(i, end - i)});
        }
        i = end;
    }
}

QString DateFormat::format(const Date &date) const
{
    const Date::Fields f = date.fields();
    QString out;
    out.reserve(m_pattern.size() + 8);
    for (const Token &t : m_tokens) {
        switch (t.letter.unicode()) {
        case 0: out += t.literal; break;
        case u'y': appendPadded(out, f.year, t.width); break;
        case u'M': appendPadded(out, f.month, t.width); break;
        case u'd': appendPadded(out, f.day, t.width); break;
        case u'H': appendPadded(out, f.hour, t.width); break;
        case u'm': appendPadded(out, f.minute, t.width); break;
        case u's': appendPadded(out, f.second, t.width); break;
        }
    }
    return out;
}

Date DateFormat::parse(const QString &text) const
{
    int64_t year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    qsizetype pos = 0;
    for (size_t k = 0; k < m_tokens.size(); ++k) {
        const Token &t = m_tokens[k];
        if (t.letter.isNull()) {
            if (!QStringView(text).mid(pos).startsWith(t.literal))
                cannotRead(t.literal, text, pos);
            pos += t.literal.size();
            continue;
        }
        // A field directly followed by another reads no more digits than its pattern shows.
        const bool fieldFollows = k + 1 < m_tokens.size() && !m_tokens[k + 1].letter.isNull();
        const qsizetype limit = fieldFollows ? t.width : maxFieldDigits + 1;
        // The digits are summed as they are read: this runs for every date of every loaded row.
        qsizetype end = pos;
        int64_t value = 0;
        for (; end < text.size() && end - pos < limit && text[end] >= u'0' && text[end] <= u'9'; ++end)
            value = value * 10 + (text[end].unicode() - u'0');
        if (end == pos || end - pos > maxFieldDigits)
            cannotRead(QString(t.width, t.letter), text, pos);
        pos = end;
        switch (t.letter.unicode()) {
        case u'y': year = value; break;
        case u'M': month = value; break;
        case u'd': day = value; break;
        case u'H': hour = value; break;
        case u'm': minute = value; break;
        case u's': second = value; break;
        }
    }
    try {
        return Date::fromDateAndTime(year, month, day, hour, minute, second);
    } catch (const MyRangeError &) {
        throw MyFormatError(QStringLiteral("Date out of range: ") + text);
    }
}
