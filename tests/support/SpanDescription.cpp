#include "support/SpanDescription.h"

#include "textstyle/MyTextSpan.h"

using namespace Qt::StringLiterals;

namespace {

QString number(double value) { return QString::number(value, 'g', 6); }

QString colorName(const QColor &color)
{
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

} // namespace

QString describeSegment(const MyTextSegment &segment)
{
    QString text = segment.text;
    text.replace(u'\n', u"\\n"_s).replace(u'\t', u"\\t"_s);
    QString out;
    switch (segment.kind) {
    case MyTextSegment::Kind::Text: out = text; break;
    case MyTextSegment::Kind::Raised: out = u'^' + text; break;
    case MyTextSegment::Kind::Lowered: out = u'_' + text; break;
    case MyTextSegment::Kind::Picture:
        out = u"img:"_s + segment.pictureSource + u' ' + (segment.pictureWidth ? number(*segment.pictureWidth) : u"-"_s)
            + u'x' + (segment.pictureHeight ? number(*segment.pictureHeight) : u"-"_s);
        break;
    }
    QString marks;
    const MyTextStyle &style = segment.style;
    if (style.fontWeight == QFont::Bold)
        marks += u" b"_s;
    if (style.fontStyle == QFont::StyleItalic)
        marks += u" i"_s;
    if (style.decoration == MyTextDecoration::Underline)
        marks += u" u"_s;
    if (style.decoration == MyTextDecoration::LineThrough)
        marks += u" s"_s;
    if (style.color)
        marks += u' ' + colorName(*style.color);
    if (style.backgroundColor)
        marks += u" bg"_s + colorName(*style.backgroundColor);
    if (style.fontSize)
        marks += u" size"_s + number(*style.fontSize);
    if (style.fontFamily)
        marks += u" family:"_s + *style.fontFamily;
    if (segment.linkAddress)
        marks += u" link:"_s + *segment.linkAddress;
    if (segment.hasTapAction())
        marks += u" tap"_s;
    if (!marks.isEmpty())
        out += u'|' + marks.mid(1);
    return u'[' + out + u']';
}

QString describeSpan(const MyTextSpan &span)
{
    QString out;
    for (const MyTextSegment &segment : span.children)
        out += describeSegment(segment);
    return out;
}
