#pragma once

#include "uiutilandroid/ImageSource.h"

#include <QString>

#include <cstdint>
#include <optional>

class MySysDataDbSQL;

// The application-wide helpers of the shell.
class AppUtil {
public:
    // --- program identity
    // The displayed program name.
    static QString getProgramNameStr();
    // The author line of the About page.
    static QString getAuthorStr();
    // Where bug reports go; it opens the text of a shared error log.
    static QString getBugReportAddress();

    // --- flags
    // The flag of one of the 37 known language codes (any case); "icon_empty" for any other.
    static ImageSource getFlagImageResource(const std::optional<QString> &languageCode);
    static QString getFlagImageName(const std::optional<QString> &languageCode);
    // The same, an empty code counting as "hu" (or as "en").
    static ImageSource getHuFlagImageResource(const std::optional<QString> &languageCode);
    static ImageSource getEnFlagImageResource(const std::optional<QString> &languageCode);

    // --- system database
    // The one system database, opened (or created) on the first call; later calls get the same
    // object. A failure raises "No system database." with the path, and the next call tries again.
    static MySysDataDbSQL &getSysDataDb();
    // Whether the system database has been opened in this run.
    static bool isSysDataDbOpen();
    // Closes the system database; the next getSysDataDb opens the file again (tests use it).
    static void closeSysDataDb();

    // --- program settings at start-up
    // Creates the folders the program writes into, makes sure "RANDOM" and "LANGUAGE" are stored,
    // records the first installation and the last started version, runs each data migration whose
    // version gate the last started version passes (each at most once, in its own transaction)
    // and the clean-ups of every start. The folders, "RANDOM" and "LANGUAGE" raise their errors;
    // the later steps report theirs and the start goes on.
    static void initSysProperties();
    // Whole days since "INSTALL_DATETIME"; 0 when it is missing or unreadable.
    static int64_t getDaysFromFirstInstall();
    static QString getProgramType();
};
