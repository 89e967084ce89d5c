#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// Drawn program pictures kept on disk between starts, so a start after the first reads the
// pixels of its first page's drawings instead of rendering them again. An entry is named by a
// hash of what determines its pixels, the drawing's own bytes among them, so a changed drawing
// in a new build never shows a stale picture. Anything unreadable counts as missing.
class DrawingCache {
public:
    // The folder of the entries: the program's cache folder unless set; an empty text keeps
    // nothing (tests set their own).
    static void setFolder(std::optional<QString> folder) { s_folder = std::move(folder); }
    static QString folder();

    // The entry's file name for a picture described by key (name, size, fit, tint) drawn from
    // the drawing's bytes: hexadecimal digits only.
    static QString entryName(const QString &key, const QByteArray &drawing);
    // The kept picture of that entry, or a null image when there is none of exactly that size.
    static QImage read(const QString &name, QSize size);
    // Keeps the picture; a folder that cannot be written keeps nothing.
    static void write(const QString &name, const QImage &picture);

private:
    static constexpr qint64 maxBytes = 16 * 1024 * 1024;
    static constexpr int maxSide = 4096;
    inline static std::optional<QString> s_folder;
};
