#pragma once

#include "util/Value.h"

#include <QString>
#include <QStringView>

#include <concepts>
#include <cstdint>

// The program's string buffer. Appending a character code (appendChar) and appending a value's
// text (append, write) are separate operations: append refuses a bare integer at compile time, so
// a count is never appended as a character, nor a character code as digits, by an overload
// accident.
class StringBuilder {
public:
    StringBuilder() = default;
    explicit StringBuilder(QString initial) : m_text(std::move(initial)) {}
    // The classic numeric constructor: an empty builder with room for capacity code units.
    static StringBuilder withCapacity(qsizetype capacity);

    // The one character whose code is the integer.
    StringBuilder &appendChar(int64_t code);
    StringBuilder &append(QChar c);
    StringBuilder &append(QStringView text);
    StringBuilder &append(const QString &text);
    StringBuilder &append(const char16_t *text) { return append(QStringView(text)); }
    StringBuilder &append(const StringBuilder &other) { return append(other.m_text); }
    // The value's text form: null as "null", a real by the real-number rule, an integer as digits.
    StringBuilder &append(const Value &x);
    StringBuilder &append(double x) { return append(Value(x)); }
    // Use appendChar for a character code, or write for its decimal digits.
    template <typename I>
        requires std::integral<I>
    StringBuilder &append(I) = delete;
    // The value's text form; an integer as decimal digits.
    StringBuilder &write(const Value &x) { return append(x); }

    // Truncates to length (the program only ever empties the builder this way).
    void setLength(qsizetype length);
    void clear() { m_text.clear(); }
    qsizetype length() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }

    // The first end code units; a negative end (or one past the length) gives the whole content.
    QString substring(qsizetype end) const;
    qsizetype indexOf(const QString &text, qsizetype from = 0) const { return m_text.indexOf(text, from); }
    // Replaces the length code units at start by the replacement.
    void replace(qsizetype start, qsizetype length, const QString &replacement);

    const QString &text() const { return m_text; }
    QString toString() const { return m_text; }

private:
    QString m_text;
};
