#include "textstyle/MyDocumentFont.h"

std::optional<double> MyDocumentFont::getFontSize() const
{
    if (!m_fields.size)
        return std::nullopt;
    return double(*m_fields.size);
}

std::optional<int> MyDocumentFont::getFontWeight() const
{
    if (!m_fields.bold)
        return std::nullopt;
    return QFont::Bold;
}

std::optional<QFont::Style> MyDocumentFont::getFontStyle() const
{
    if (!m_fields.italic)
        return std::nullopt;
    return QFont::StyleItalic;
}
