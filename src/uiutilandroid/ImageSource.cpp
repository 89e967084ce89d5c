#include "uiutilandroid/ImageSource.h"

#include "uiutilandroid/DrawingCache.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// Every resource file of assets/, each page area's drawings in one of its own.
void ImageSource::registerAssets()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(editor);
        Q_INIT_RESOURCE(game);
        Q_INIT_RESOURCE(images);
        Q_INIT_RESOURCE(learnstart);
        Q_INIT_RESOURCE(lists);
        Q_INIT_RESOURCE(picturesearch);
        Q_INIT_RESOURCE(play);
        Q_INIT_RESOURCE(search);
        Q_INIT_RESOURCE(sharedlists);
        Q_INIT_RESOURCE(study);
        return true;
    }();
    (void)registered;
}

namespace {

bool isDrawing(const QString &path) { return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

} // namespace

ImageSource ImageSource::asset(const QString &key)
{
    ImageSource source;
    source.m_assetKey = key;
    return source;
}

ImageSource ImageSource::memory(QByteArray bytes)
{
    ImageSource source;
    source.m_bytes = std::make_shared<const QByteArray>(std::move(bytes));
    return source;
}

QString ImageSource::resourcePath() const
{
    registerAssets();
    const QString path = QStringLiteral(":/") + *m_assetKey;
    if (QFile::exists(path))
        return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString drawing = (dot > 0 ? path.left(dot) : path) + QStringLiteral(".svg");
    return QFile::exists(drawing) ? drawing : path;
}

QImage ImageSource::image() const
{
    if (m_bytes)
        return QImage::fromData(*m_bytes);
    if (!m_assetKey)
        return QImage();
    const QString path = resourcePath();
    if (!isDrawing(path))
        return QImage(path);
    QSvgRenderer renderer(path);
    QImage picture(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

QImage ImageSource::render(QSize size, bool cover, std::optional<QColor> tint) const
{
    // Lists draw the same few program pictures in every row at every rebuild; parsing a drawing
    // each time costs far more than the row itself.
    if (!m_assetKey)
        return draw(size, cover, tint);
    const QString key = *m_assetKey + u'|' + QString::number(size.width()) + u'x' + QString::number(size.height())
                        + QString::fromUtf16(cover ? u"|c|" : u"|f|") + (tint ? QString::number(tint->rgba(), 16) : QString());
    if (const auto found = s_assetRenders.constFind(key); found != s_assetRenders.cend())
        return *found;
    if (s_assetRenders.size() >= maxAssetRenders)
        s_assetRenders.clear();
    return *s_assetRenders.insert(key, drawOrReadKept(key, size, cover, tint));
}

QImage ImageSource::drawOrReadKept(const QString &key, QSize size, bool cover, std::optional<QColor> tint) const
{
    const QString path = resourcePath();
    if (!isDrawing(path))
        return draw(size, cover, tint);
    // Rendering the first page's drawings is a good part of every start; an earlier start's
    // pixels are read back instead.
    QFile file(path);
    const QString entry = DrawingCache::entryName(key, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (QImage kept = DrawingCache::read(entry, size.expandedTo(QSize(1, 1))); !kept.isNull())
        return kept;
    QImage drawn = draw(size, cover, tint);
    DrawingCache::write(entry, drawn);
    return drawn;
}

QImage ImageSource::draw(QSize size, bool cover, std::optional<QColor> tint) const
{
    QImage canvas(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const Qt::AspectRatioMode mode = cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    // A contained picture of another shape stands in the middle of its place.
    const auto origin = [&canvas, cover](QSizeF drawn) {
        return cover ? QPointF() : QPointF((canvas.width() - drawn.width()) / 2, (canvas.height() - drawn.height()) / 2);
    };
    if (const QString path = m_assetKey ? resourcePath() : QString(); isDrawing(path)) {
        QSvgRenderer renderer(path);
        const QSizeF drawn = QSizeF(renderer.defaultSize()).scaled(QSizeF(canvas.size()), mode);
        renderer.render(&painter, QRectF(origin(drawn), drawn));
    } else if (const QImage own = image(); !own.isNull()) {
        const QImage drawn = own.scaled(canvas.size(), mode, Qt::SmoothTransformation);
        painter.drawImage(origin(QSizeF(drawn.size())), drawn);
    }
    painter.end();
    return tint ? tinted(std::move(canvas), *tint) : canvas;
}

QImage ImageSource::tinted(QImage image, const QColor &color)
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

bool ImageSource::operator==(const ImageSource &other) const
{
    if (m_bytes || other.m_bytes)
        return m_bytes && other.m_bytes && *m_bytes == *other.m_bytes;
    return m_assetKey == other.m_assetKey;
}
