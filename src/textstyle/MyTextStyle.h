#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

enum class MyTextDecoration { Underline, LineThrough };

// The style of one piece of formatted text. What is unset comes from the enclosing text.
struct MyTextStyle {
    std::optional<QColor> color;
    std::optional<QColor> backgroundColor;
    std::optional<double> fontSize;
    std::optional<int> fontWeight;  // QFont weights: 700 is bold
    std::optional<QFont::Style> fontStyle;
    std::optional<MyTextDecoration> decoration;
    std::optional<QString> fontFamily;

    // The set fields as CSS declarations for Qt rich text; "" when nothing is set.
    QString toCss() const;

    bool operator==(const MyTextStyle &) const = default;
};
