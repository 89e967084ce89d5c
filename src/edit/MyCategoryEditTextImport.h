#pragma once

#include <QList>
#include <QString>

#include <utility>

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

    static constexpr qsizetype separatorProbeLength = 500;
};
