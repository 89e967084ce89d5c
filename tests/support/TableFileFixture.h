#pragma once

#include <QString>
#include <QStringList>

// Module fixtures made at test time with the project's own table-file writer.

// Writes the table file described (the table-file tool's description language) to path.
QString writeTableFile(const QString &path, const QString &description);

// A module or dictionary: an ITEM table with its code (and minimum program version when given)
// and an ENGLISHWORD table holding the word codes, which must be given in ascending order.
QString moduleDescription(const QString &code, const QStringList &wordCodes,
                          const QString &minProgramVersion = QString());
