#pragma once

#include "textstyle/MyTextSegment.h"
#include "textstyle/MyTextStyle.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A formatted text: segments in text order under one style (the document colour). Rendered as Qt
// rich text, links become anchors that name their segment, so a tap finds its action again.
class MyTextSpan {
public:
    // The loaded picture of a web address, or none while it is not (yet) there.
    using PictureLookup = std::function<std::optional<QImage>(const QString &source)>;

    MyTextStyle style;
    std::vector<MyTextSegment> children;

    QString toPlainText() const;
    // Qt rich text (for QLabel and QTextDocument). Pictures appear once lookup has them, embedded
    // as data, so the rich-text engine never loads anything itself.
    QString toHtml(const PictureLookup &lookup = {}) const;
    // Runs the tap action of the anchor an activated link of toHtml names; false when none.
    bool runLink(const QString &anchor) const;
    // True when some segment is a link that can be followed.
    bool hasLinks() const;
    // The picture addresses toHtml may show.
    std::vector<QString> pictureSources() const;
};
