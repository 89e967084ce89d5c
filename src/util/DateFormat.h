#pragma once

#include "util/Date.h"

#include <QString>

#include <vector>

// One date pattern, read once, that formats dates and parses texts leniently.
// Letters: "yyyy" the year in at least 4 digits, "MM" month, "dd" day, "HH" hour 00-23,
// "mm" minute, "ss" second (each 2 digits with a leading zero), "H" the hour without one;
// every other character stands for itself.
class DateFormat {
public:
    explicit DateFormat(const QString &pattern);

    const QString &pattern() const { return m_pattern; }

    // The date's calendar fields in its own zone, as the pattern says.
    QString format(const Date &date) const;

    // A local date from a text in the pattern: each field reads the run of digits at its place,
    // separators must be there exactly, anything after the last field is ignored and field values
    // roll over. A text that does not fit raises a format error.
    Date parse(const QString &text) const;

private:
    struct Token {
        QChar letter;  // a field letter, or null for a literal
        int width;
        QString literal;
    };

    QString m_pattern;
    std::vector<Token> m_tokens;
};
