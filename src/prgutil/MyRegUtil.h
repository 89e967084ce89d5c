#pragma once

#include <QString>

// The program's version texts.
class MyRegUtil {
public:
    // The full version, used in requests, install records and version comparisons.
    static QString getProgramFullVersion();
    // The displayed version: the full one less one trailing ".0" ("10.0").
    static QString getProgramVersion();
    // "0" put in front when the first "." is the second character, so that two versions order
    // by plain text comparison (9.5.1 becomes 09.5.1).
    static QString getProgramVersionToCompare(const QString &version);
};
