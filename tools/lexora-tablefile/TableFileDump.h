#pragma once

#include <QString>
#include <QTextStream>

// Prints every table of a table file as the program's reader sees it.
class TableFileDump {
public:
    // Returns the exit code; a damaged file raises the reader's error.
    static int dump(const QString &path, QTextStream &out);
};
