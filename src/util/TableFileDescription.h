#pragma once

#include "util/TableFileWriter.h"

#include <QList>
#include <QString>

// The plain-text description of a table file that the table-file tool and the tests write files
// from: one statement per line, tables one after another. syntaxHelp() documents it.
class TableFileDescription {
public:
    // Fails with a format error naming the line when the description is not understood.
    static QList<TableFileWriter::Table> parse(const QString &description);
    static QString syntaxHelp();
};
