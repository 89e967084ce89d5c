#pragma once

#include <QString>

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
};
