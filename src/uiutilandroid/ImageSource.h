#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

// A picture source: an asset of the program by key ("images/icon_empty.png") or encoded bytes
// in memory. Asset pictures may be drawings: a key ending in ".png" falls back to the drawing
// of the same name ending in ".svg", rendered sharp at the size asked for.
class ImageSource {
public:
    ImageSource() = default;
    static ImageSource asset(const QString &key);
    static ImageSource memory(QByteArray bytes);
    // The program's pictures and licence texts are compiled into the core library; a static
    // library must register them before its resources are read.
    static void registerAssets();

    bool isNull() const { return !m_assetKey && !m_bytes; }
    const std::optional<QString> &assetKey() const { return m_assetKey; }
    // The encoded bytes of an in-memory source.
    const QByteArray *bytes() const { return m_bytes.get(); }

    // The picture at its own size; a null image when it cannot be read.
    QImage image() const;
    // The picture drawn into size (cover: filling it and cropping the overflow, or contain), every
    // visible pixel painted in tint when one is given.
    QImage render(QSize size, bool cover = true, std::optional<QColor> tint = std::nullopt) const;

    bool operator==(const ImageSource &other) const;

    // Paints every visible pixel of image in color, keeping its transparency.
    static QImage tinted(QImage image, const QColor &color);
    // Forgets the drawn program pictures held in memory; those kept on disk stay (tests).
    static void forgetRenders() { s_assetRenders.clear(); }

private:
    QString resourcePath() const;
    QImage draw(QSize size, bool cover, std::optional<QColor> tint) const;
    QImage drawOrReadKept(const QString &key, QSize size, bool cover, std::optional<QColor> tint) const;

    static constexpr qsizetype maxAssetRenders = 512;
    // Program pictures drawn so far, by key, size, fit and tint.
    inline static QHash<QString, QImage> s_assetRenders;

    std::optional<QString> m_assetKey;
    std::shared_ptr<const QByteArray> m_bytes;
};
