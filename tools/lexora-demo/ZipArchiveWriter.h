#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// Writes a ZIP archive of named files with libzip, compressed. libzip writes beside the target
// and renames at the end, so a failure leaves no archive behind.
class ZipArchiveWriter {
public:
    using Entry = std::pair<QString, QByteArray>;
    static void write(const QString &path, const QList<Entry> &entries);
};
