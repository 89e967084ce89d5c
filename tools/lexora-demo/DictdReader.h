#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

// One entry of a dictd dictionary: its index line, and what its body says: the English word as
// written (apostrophes restored, the pronunciation dropped) and its Hungarian meanings without
// their numbers, as views of the dictionary's text.
struct DictdEntry {
    int64_t indexLine = 0;
    QStringView english;
    std::span<const QStringView> meanings;
};

// The texts of all entries stand one after another in one text, which the entries view: a
// dictionary is moved, never copied, so that the views stay valid.
struct DictdDictionary {
    DictdDictionary() = default;
    DictdDictionary(DictdDictionary &&) = default;
    DictdDictionary &operator=(DictdDictionary &&) = default;
    DictdDictionary(const DictdDictionary &) = delete;
    DictdDictionary &operator=(const DictdDictionary &) = delete;

    QList<DictdEntry> entries;
    // The dictionary's own description ("00databaseinfo"): edition, licence, sources.
    QString info;
    // What the entries view: their texts, and the meanings of all entries in entry order.
    QString text;
    QList<QStringView> meanings;
};

// Reads a dictd dictionary: its index (headword, offset and length in Base64 digits, one entry a
// line) and its body, plain or gzip-compressed (".dz"). Both files come from outside: every line,
// range and text is checked, and the first fault raises a format error naming the entry.
class DictdReader {
public:
    static DictdDictionary read(const QString &indexPath, const QString &bodyPath);
};
