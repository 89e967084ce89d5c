#pragma once

#include <QString>

// The program's version texts, and the e-mail rule of the account.
class MyRegUtil {
public:
    // The full version, used in requests, install records and version comparisons.
    static QString getProgramFullVersion();
    // The displayed version: the full one less one trailing ".0" ("10.0").
    static QString getProgramVersion();
    // "0" put in front when the first "." is the second character, so that two versions order
    // by plain text comparison (9.5.1 becomes 09.5.1).
    static QString getProgramVersionToCompare(const QString &version);
    // Orders two version texts by their numbers, part by part (10.10.0 above 10.9.0); a missing
    // part counts as 0 and a part that is not a number as 0. Negative, 0 or positive.
    static int compareVersions(const QString &a, const QString &b);
    // Whether the text is a version: whole numbers joined by ".", such as "10.0.0".
    static bool isVersion(const QString &text);

    // "" for an acceptable e-mail address, else the translated reason: empty, no "@", no ".", or a
    // space. Nothing more is examined (not where the "@" and the "." stand).
    static QString checkEmail(const QString &text);
};
