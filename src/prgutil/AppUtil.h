#pragma once

#include <QString>

#include <cstdint>

class MySysDataDbSQL;

// The application-wide helpers of the shell.
class AppUtil {
public:
    // --- program identity
    // The displayed program name.
    static QString getProgramNameStr();
    // Where bug reports go; it opens the text of a shared error log.
    static QString getBugReportAddress();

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
