#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

class MyCategoryEditDataStore;

// The rows of an own-list text file: one row per line, the word to study and its meaning in the
// first two fields. The separator of the whole text is the tab when its first 500 characters hold
// one, else ";". Comment lines (first field beginning "#") and lines of fewer than two fields are
// skipped; BEL characters go, lines and fields are trimmed, and a field in double quotes loses
// them (a separator inside them still separates).
class MyCategoryEditTextImport {
public:
    using Row = std::pair<QString, QString>;

    static QChar separatorOf(const QString &text);
    static QList<Row> readRows(const QString &text);
    // Reads the UTF-8 file whole first (a file that cannot be read or is no UTF-8 imports
    // nothing), then appends its rows to the editor's table; returns their number.
    static int64_t appendFile(const QString &path, MyCategoryEditDataStore &table);

    static constexpr qsizetype separatorProbeLength = 500;
};
