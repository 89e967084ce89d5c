#include "textstyle/MyTextStyle.h"

using namespace Qt::StringLiterals;

namespace {

QString cssColor(const QColor &color)
{
    return color.alpha() == 255 ? color.name(QColor::HexRgb)
                                : u"rgba(%1,%2,%3,%4)"_s.arg(color.red()).arg(color.green()).arg(color.blue())
                                      .arg(color.alphaF());
}

// A family name as a quoted CSS string; quotes and backslashes would end it early.
QString cssString(const QString &text)
{
    QString quoted = text;
    quoted.remove(u'\\').remove(u'\'').remove(u'"').remove(u';').remove(u'<').remove(u'>');
    return u'\'' + quoted + u'\'';
}

} // namespace

QString MyTextStyle::toCss() const
{
    QString css;
    if (color)
        css += u"color:"_s + cssColor(*color) + u';';
    if (backgroundColor)
        css += u"background-color:"_s + cssColor(*backgroundColor) + u';';
    if (fontSize)
        css += u"font-size:"_s + QString::number(*fontSize, 'g', 6) + u"px;"_s;
    if (fontWeight)
        css += u"font-weight:"_s + QString::number(*fontWeight) + u';';
    if (fontStyle)
        css += *fontStyle == QFont::StyleNormal ? u"font-style:normal;"_s : u"font-style:italic;"_s;
    if (decoration)
        css += *decoration == MyTextDecoration::Underline ? u"text-decoration:underline;"_s
                                                          : u"text-decoration:line-through;"_s;
    if (fontFamily)
        css += u"font-family:"_s + cssString(*fontFamily) + u';';
    return css;
}
