#pragma once

#include "util/MyHashMap.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The UI language code, which chooses the dictionary of the translated texts, and the other
// language facts of the program: the offered codes, the system locale's language, the language
// of server replies, and language names.
class MyLanguageUtil {
public:
    // "en" while the system database is not open (nothing is held then); afterwards the stored
    // setting "LANGUAGE" (default "hu"), held once read. A failing read is reported and gives "hu".
    static QString getCurLanguageCode();
    // Forgets the held code, so that the next read takes the stored one (after a language change).
    static void resetCurLanguageCode();
    // The system database installs the reader of "LANGUAGE" (default "hu") when it opens; a null
    // reader means it is not open.
    static void setLanguageSettingReader(std::function<QString()> reader);

    // Start-up check of "LANGUAGE": a missing, empty or not offered code is stored as "hu". It
    // leaves the held code alone.
    static void initCurLocale();
    // The language part of the system locale's name (before the first "_"), read once per run.
    static QString getLocaleLanguage();
    // The language that picks language-specific entries of server replies: the locale's language,
    // or the UI language when the locale's is English.
    static QString getMainLanguage();
    static QString getDefStudyLanguage();
    // The offered UI languages, "en" and "hu", in this order.
    static QStringList getLanguageCodes();
    // The position among the offered codes, compared exactly; -1 for any other code.
    static int getLanguageCodePos(const QString &code);
    // Nothing to do on this platform; screens call it after reading the code.
    static void setResourceLanguage();
    // The code of a locale with only this language: the code itself, withdrawn codes ("iw", "in")
    // replaced by their successors.
    static QString getLangName(const QString &code);
    // The 37 language codes with their English names.
    static std::shared_ptr<MyHashMap<QString, QString>> getLanguages();
    // Forgets the locale language read in this run (tests).
    static void resetLocaleLanguage();
};
