#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Operations on a file object, which is nothing but a path text: it may name a file, a folder
// or nothing. Failures of the file system raise a file-system error.
class File_ {
public:
    // True when a file, a folder or a link (also a broken one) is at the path; never fails.
    static bool existsCompat(const QString &path);
    static bool isDirectory(const QString &path);
    // The entry names of the folder, not recursive, in the file system's order.
    static QStringList list(const QString &path);
    // Creates the folder and its missing parents, each readable by its owner only; an existing
    // folder is no error and keeps its permissions.
    static bool mkdirs(const QString &path);
    // Deletes a file, a link or an empty folder; true also when nothing was there.
    static bool deleteCompat(const QString &path);
    // Renames or moves, replacing a file at the target.
    static bool renameTo(const QString &path, const QString &target);
    // Milliseconds since 1970 of the last change; 0 when nothing is there.
    static int64_t lastModifiedCompat(const QString &path);
};
