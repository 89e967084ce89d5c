#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// One entry of a dictd dictionary: the headword of its index line, and what its body says: the
// English word as written (apostrophes restored, the pronunciation dropped) and its Hungarian
// meanings without their numbers.
struct DictdEntry {
    int64_t indexLine = 0;
    QString headword;
    QString english;
    QStringList meanings;
};

struct DictdDictionary {
    QList<DictdEntry> entries;
    // The dictionary's own description ("00databaseinfo"): edition, licence, sources.
    QString info;
};

// Reads a dictd dictionary: its index (headword, offset and length in Base64 digits, one entry a
// line) and its body, plain or gzip-compressed (".dz"). Both files come from outside: every line,
// range and text is checked, and the first fault raises a format error naming the entry.
class DictdReader {
public:
    static DictdDictionary read(const QString &indexPath, const QString &bodyPath);
};
