#pragma once

#include "search/WordIndexBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// A seeded dictionary module written with the project's table-file writer: an ENGLISHWORD table
// of numbered meanings and example sentences, and its ENGLISHWORDINDEX sorted by the folded WORD
// with WORD_ORIG, TYPE 1 to 6, long-tailed WORDIDS and, when asked, LENGTHS. The same seed
// always gives the same file.
struct DictionaryOptions {
    int64_t words = 10'000;
    uint32_t seed = 1;
    QString moduleCode = QStringLiteral("GEN");
    bool withLengths = true;
    // Share of the words that carry example sentences.
    double exampleShare = 0.2;
    // Longer WORDIDS lists are split over several index rows of the same word.
    qsizetype maxIdsPerIndexRow = 5'000;
};

using DictionaryIndexRow = WordIndexBuilder::Row;

struct GeneratedDictionary {
    QString path;
    // The distinct words of each language the file uses, lower-case with their accents.
    QStringList englishWords;
    QStringList hungarianWords;
    // The index rows as written, in file order.
    std::vector<DictionaryIndexRow> indexRows;
    int64_t entries = 0;
};

// Writes the module to path (".wl" for a module, ".wdic" for a dictionary).
GeneratedDictionary writeGeneratedDictionary(const QString &path, const DictionaryOptions &options = {});
