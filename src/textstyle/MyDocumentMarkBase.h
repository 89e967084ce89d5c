#pragma once

#include "textstyle/MyTextStyle.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

// One open style tag of a rich text. Each mark answers the same questions; an unset answer
// leaves the style to the marks around it.
class MyDocumentMarkBase {
public:
    virtual ~MyDocumentMarkBase() = default;

    virtual std::optional<QColor> getColor() const { return std::nullopt; }
    virtual std::optional<QColor> getBackgroundColor() const { return std::nullopt; }
    virtual std::optional<QString> getFontFamily() const { return std::nullopt; }
    virtual std::optional<double> getFontSize() const { return std::nullopt; }
    virtual std::optional<double> getRelativeFontSize() const { return std::nullopt; }
    virtual std::optional<int> getFontWeight() const { return std::nullopt; }
    virtual std::optional<QFont::Style> getFontStyle() const { return std::nullopt; }
    virtual std::optional<MyTextDecoration> getTextDecoration() const { return std::nullopt; }
    virtual bool isSup() const { return false; }
    virtual bool isSub() const { return false; }
};
