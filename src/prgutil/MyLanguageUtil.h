#pragma once

#include <QString>

#include <functional>

// The UI language code, which chooses the dictionary of the translated texts.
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
};
