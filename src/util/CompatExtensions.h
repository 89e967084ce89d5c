#pragma once

#include "util/Value.h"

#include <QCoro/QCoroTask>
#include <QByteArray>
#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// Familiar operations on platform types, one group per extended type, named after it with a
// trailing underscore. Positions, lengths and character codes count UTF-16 code units.

namespace String_ {
// The one-character text at i; a range error outside the text.
QString charAt(const QString &s, qsizetype i);
// The code unit at 0 (at i); a range error outside the text.
int unicode(const QString &s);
int unicodeAt(const QString &s, qsizetype i);
// False when other is unset; otherwise whether the full lower-case forms are equal.
bool equalsIgnoreCase(const QString &s, const std::optional<QString> &other);
// The order of the lower-case forms by code units; only the sign of the result counts.
int compareToIgnoreCase(const QString &s, const QString &other);
QByteArray getBytes(const QString &s);
QString valueOf(int64_t n);
} // namespace String_

namespace int_ {
// The text of the one character whose code is the integer; a range error for a code that is no
// Unicode code point.
QString toChar(int64_t code);
// Lower-case hexadecimal without leading zeros; a negative value is "-" and its magnitude.
QString toHexString(int64_t value);
} // namespace int_

// A plain text used as a growing buffer. A character code and a value's text form are separate
// operations, so a count can never be appended as a character by accident.
namespace StringBuffer_ {
void appendChar(QString &buffer, int64_t code);
// The value's text form: null as "null", reals by the real-number rule, integers as digits.
void append(QString &buffer, const Value &x);
} // namespace StringBuffer_

namespace Object_ {
// Value equality: texts by content, numbers by value, handles by identity.
bool equals(const Value &a, const Value &b);
} // namespace Object_

// --- colours: integers 0xAARRGGBB

namespace int_ {
// The toolkit colour of the low 32 bits; an alpha byte of 0 counts as opaque (0x00RRGGBB).
QColor toColor(int64_t color);
// The toolkit colour of the low 32 bits as given: alpha 0 stays fully transparent.
QColor toColorWithAlpha(int64_t color);
} // namespace int_

namespace Color_ {
// Packed with alpha byte 0.
int64_t rgb(int64_t red, int64_t green, int64_t blue);
int64_t argb(int64_t alpha, int64_t red, int64_t green, int64_t blue);
int red(int64_t color);
int green(int64_t color);
int blue(int64_t color);
// "#" and 3, 6 or 8 hexadecimal digits (rgb, rrggbb, aarrggbb); the shorter forms get alpha 0xFF.
// "Unknown color" without "#" or with another length; a format error for other digits.
int64_t parseColor(const QString &text);
} // namespace Color_

// --- the platform audio player

class AudioPlayer;

// Awaitable forms of the player's operations. They hold the player weakly: a player that is
// replaced or destroyed meanwhile ends the wait.
namespace SoundPlayer_ {
// How long the wait below gives the player to start.
inline constexpr int64_t startBoundMs = 2100;
// Resumes a paused player; completes with true when playing has started, false when it has not
// within startBoundMs or the player is gone. Raises the player's error.
QCoro::Task<bool> start(std::weak_ptr<AudioPlayer> player);
bool isPlaying(const AudioPlayer *player);
} // namespace SoundPlayer_
