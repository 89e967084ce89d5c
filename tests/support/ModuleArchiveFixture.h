#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Module archives for tests, written with libzip. An entry whose name ends in "/" is a folder.
struct ArchiveEntry {
    QString name;
    QByteArray bytes;
};

void writeModuleArchive(const QString &path, const QList<ArchiveEntry> &entries);

// The bytes of a module or dictionary file of that code holding the given word codes, made with
// the project's table-file writer.
QByteArray moduleFileBytes(const QString &code, const QStringList &wordCodes);
