#include "util/CompatExtensions.h"

#include "platform/AudioPlayer.h"
#include "util/MyException.h"
#include "util/MyTask.h"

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

// --- colours

QColor int_::toColor(int64_t color)
{
    const auto argb = QRgb(color & 0xFFFFFFFF);
    return QColor::fromRgba(qAlpha(argb) == 0 ? argb | 0xFF000000 : argb);
}

QColor int_::toColorWithAlpha(int64_t color) { return QColor::fromRgba(QRgb(color & 0xFFFFFFFF)); }

int64_t Color_::rgb(int64_t red, int64_t green, int64_t blue)
{
    return ((red & 255) << 16) | ((green & 255) << 8) | (blue & 255);
}

int64_t Color_::argb(int64_t alpha, int64_t red, int64_t green, int64_t blue)
{
    return ((alpha & 255) << 24) | rgb(red, green, blue);
}

int Color_::red(int64_t color) { return int((color >> 16) & 255); }

int Color_::green(int64_t color) { return int((color >> 8) & 255); }

int Color_::blue(int64_t color) { return int(color & 255); }

int64_t Color_::parseColor(const QString &text)
{
    if (!text.startsWith(u'#'))
        throw MyException(QStringLiteral("Unknown color"));
    QString digits = text.mid(1);
    if (digits.size() == 3) {
        const QString short3 = digits;
        digits.clear();
        for (const QChar c : short3)
            digits.append(c).append(c);
    }
    // Up to 15 digits cannot overflow; longer texts are no colour at all.
    if (digits.isEmpty() || digits.size() > 15)
        throw MyFormatError(QStringLiteral("Invalid radix-16 number: ") + text);
    int64_t value = 0;
    for (const QChar c : digits) {
        const int d = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (d < 0)
            throw MyFormatError(QStringLiteral("Invalid radix-16 number: ") + text);
        value = value * 16 + d;
    }
    if (digits.size() == 6)
        return value | 0xFF000000;
    if (digits.size() == 8)
        return value;
    throw MyException(QStringLiteral("Unknown color"));
}

// --- the platform audio player

namespace {

constexpr int64_t startPollMs = 10;

// Polls until the player plays; the player's error is raised. The player is not held between
// the looks, so one that goes ends the wait.
QCoro::Task<bool> untilPlaying(std::weak_ptr<AudioPlayer> player)
{
    for (int64_t waited = 0;; waited += startPollMs) {
        {
            const auto current = player.lock();
            if (!current)
                co_return false;
            if (!current->errorText().isEmpty())
                throw MyException(current->errorText());
            if (current->isPlaying())
                co_return true;
        }
        if (waited >= SoundPlayer_::startBoundMs)
            co_return false;
        co_await delay(startPollMs);
    }
}

} // namespace

QCoro::Task<bool> SoundPlayer_::start(std::weak_ptr<AudioPlayer> player)
{
    if (const auto current = player.lock())
        current->resume();
    return untilPlaying(std::move(player));
}

bool SoundPlayer_::isPlaying(const AudioPlayer *player) { return player && player->isPlaying(); }
