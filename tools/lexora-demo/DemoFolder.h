#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The demo content the stand-in serves, built from a dictd English-Hungarian dictionary and an
// English word-frequency list into one folder:
//   catalogue/demo.xml          the catalogue part naming both modules
//   modules/A1.zip              the starter module of word lists ("A1.wl")
//   modules/FreeDictEngHun.zip  the external dictionary ("FreeDictEngHun.wdic")
// Everything is made in a temporary folder beside them and renamed into place at the end, so a
// failure leaves the folder as it was.
struct DemoSources {
    QString dictdIndex;
    QString dictdBody;
    QString frequencies;
};

struct DemoSummary {
    int64_t dictionaryEntries = 0;
    int64_t starterWords = 0;
    int64_t starterLists = 0;
    // The English words of the starter module's first list, in their order.
    QStringList firstListWords;
};

class DemoFolder {
public:
    static inline const QString catalogueFile = QStringLiteral("catalogue/demo.xml");
    static QString archiveFile(const QString &moduleCode);

    static DemoSummary build(const DemoSources &sources, const QString &folder);
};
