#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>

// One module of the catalogue the stand-in serves, in the fields the program's catalogue reader
// takes.
struct CatalogueRecord {
    QString code;
    QString title;
    QString titleHu;
    QString type;
    QString description;
    QString descriptionHu;
    QString language;
    QString downloadUrl;
    int64_t downloadBytes = 0;
    int64_t fileBytes = 0;
    QDateTime moduleDate;
    QString groupCode;
};

// Writes a catalogue part: a "<source>" element holding one "<module>" element per record, each
// value escaped so that it reads back as it was, the descriptions in CDATA.
class DemoCatalogue {
public:
    static QString xml(const QList<CatalogueRecord> &records);
    // A size as the catalogue gives it, in megabytes with one decimal ("0.3 MB"), at least 0.1.
    static QString megabytes(int64_t bytes);
};
