#include "textstyle/MyTextSpan.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString anchorPrefix = u"segment:"_s;

QString escapedText(const QString &text)
{
    return text.toHtmlEscaped().replace(u'\n', u"<br>"_s);
}

QString styledSpan(const MyTextStyle &style, const QString &extraCss, const QString &body)
{
    const QString css = style.toCss() + extraCss;
    if (css.isEmpty())
        return body;
    return u"<span style=\""_s + css + u"\">"_s + body + u"</span>"_s;
}

// The picture at its given size (its own where none is given) inside its empty border, as PNG data.
QString pictureHtml(const MyTextSegment &segment, const QImage &image)
{
    const int width = segment.pictureWidth ? qRound(*segment.pictureWidth) : image.width();
    const int height = segment.pictureHeight ? qRound(*segment.pictureHeight) : image.height();
    if (width <= 0 || height <= 0)
        return {};
    const int border = MyTextSegment::pictureBorder;
    QImage framed(width + 2 * border, height + 2 * border, QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    {
        QPainter painter(&framed);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(border, border, width, height), image);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    framed.save(&buffer, "PNG");
    return u"<img src=\"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64()) + u"\" width=\""_s
        + QString::number(framed.width()) + u"\" height=\""_s + QString::number(framed.height()) + u"\">"_s;
}

QString segmentHtml(const MyTextSegment &segment, size_t index, const MyTextSpan::PictureLookup &lookup)
{
    switch (segment.kind) {
    case MyTextSegment::Kind::Raised:
        return styledSpan(segment.style, u"vertical-align:super;"_s, escapedText(segment.text));
    case MyTextSegment::Kind::Lowered:
        return styledSpan(segment.style, u"vertical-align:sub;"_s, escapedText(segment.text));
    case MyTextSegment::Kind::Picture: {
        const std::optional<QImage> image = lookup ? lookup(segment.pictureSource) : std::nullopt;
        return image && !image->isNull() ? pictureHtml(segment, *image) : QString();
    }
    case MyTextSegment::Kind::Text:
        break;
    }
    const QString body = styledSpan(segment.style, {}, escapedText(segment.text));
    if (!segment.hasTapAction())
        return body;
    return u"<a href=\""_s + anchorPrefix + QString::number(index) + u"\">"_s + body + u"</a>"_s;
}

} // namespace

QString MyTextSpan::toPlainText() const
{
    QString text;
    for (const MyTextSegment &segment : children)
        text += segment.text;
    return text;
}

QString MyTextSpan::toHtml(const PictureLookup &lookup) const
{
    // Line feeds at the very end (after a closing paragraph) would show as empty lines.
    size_t end = children.size();
    QString lastText;
    while (end > 0 && children[end - 1].kind != MyTextSegment::Kind::Picture) {
        lastText = children[end - 1].text;
        while (lastText.endsWith(u'\n'))
            lastText.chop(1);
        if (!lastText.isEmpty())
            break;
        --end;
    }
    QString html = u"<span style=\"white-space:pre-wrap;"_s + style.toCss() + u"\">"_s;
    for (size_t i = 0; i < end; ++i) {
        if (i + 1 == end && children[i].kind != MyTextSegment::Kind::Picture) {
            MyTextSegment last = children[i];
            last.text = lastText;
            html += segmentHtml(last, i, lookup);
        } else {
            html += segmentHtml(children[i], i, lookup);
        }
    }
    return html + u"</span>"_s;
}

bool MyTextSpan::runLink(const QString &anchor) const
{
    if (!anchor.startsWith(anchorPrefix))
        return false;
    bool ok = false;
    const qsizetype index = anchor.mid(anchorPrefix.size()).toLongLong(&ok);
    if (!ok || index < 0 || size_t(index) >= children.size() || !children[size_t(index)].hasTapAction())
        return false;
    children[size_t(index)].onTap();
    return true;
}

bool MyTextSpan::hasLinks() const
{
    return std::any_of(children.begin(), children.end(),
                       [](const MyTextSegment &segment) { return segment.hasTapAction(); });
}

std::vector<QString> MyTextSpan::pictureSources() const
{
    std::vector<QString> sources;
    for (const MyTextSegment &segment : children) {
        if (segment.kind == MyTextSegment::Kind::Picture)
            sources.push_back(segment.pictureSource);
    }
    return sources;
}
