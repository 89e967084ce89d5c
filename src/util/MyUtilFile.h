#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes, copying, and the splitting of path texts. The splitters look for
// a back-slash first and only then for a slash, so Windows-style paths split as they always did.
class MyUtilFile {
public:
    // Appends the text as UTF-8, creating the file when it is missing.
    static void saveStringToFile(const QString &text, const QString &path);
    // Creates the file or replaces its whole content.
    static void saveToFile(const QByteArray &bytes, const QString &path);
    static QByteArray getFileInByte(const QString &path);
    // The content read as UTF-8; bytes that are not UTF-8 are an error.
    static QString getFileInString(const QString &path);
    static void copyFile(const QString &source, const QString &destination);

    static QString getFileNameFromPath(const QString &path);
    static QString getDirectoryNameFromFileName(const QString &path);
    // After the last "." anywhere in the text, separators included; "" without one.
    static QString getExtension(const QString &name);
    static QString getFileNameWithoutExtension(const QString &name);
    // The path text as it is: neither made absolute nor normalised.
    static QString getAbsolutePath(const QString &path) { return path; }
};
