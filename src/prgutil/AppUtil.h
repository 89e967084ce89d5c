#pragma once

#include <QString>

// The application-wide helpers of the shell.
class AppUtil {
public:
    // --- program identity
    // The displayed program name.
    static QString getProgramNameStr();
    // Where bug reports go; it opens the text of a shared error log.
    static QString getBugReportAddress();
};
