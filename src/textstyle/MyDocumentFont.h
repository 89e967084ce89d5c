#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// font and span: the colours, face, weight, slant and size read from their attributes.
class MyDocumentFont : public MyDocumentMarkBase {
public:
    struct Fields {
        std::optional<QColor> color;
        std::optional<QColor> backgroundColor;
        std::optional<QString> face;
        bool bold = false;
        bool italic = false;
        std::optional<int> size;
    };

    explicit MyDocumentFont(Fields fields) : m_fields(std::move(fields)) {}

    std::optional<QColor> getColor() const override { return m_fields.color; }
    std::optional<QColor> getBackgroundColor() const override { return m_fields.backgroundColor; }
    std::optional<QString> getFontFamily() const override { return m_fields.face; }
    std::optional<double> getFontSize() const override;
    std::optional<int> getFontWeight() const override;
    std::optional<QFont::Style> getFontStyle() const override;

private:
    Fields m_fields;
};
