#pragma once

#include "uiutilandroid/View.h"

#include <optional>

// The model of a piece of text.
class TextView : public View {
public:
    std::optional<QString> text;
    double textSize = 0;  // 0 or less: the twin's font size
    std::optional<QRgb> textColor;

    void setText(const std::optional<QString> &text);
    std::optional<QString> getText() const { return text; }
    void setTextSize(double size) { textSize = size; }
    void setTextColor(QRgb color) { textColor = color; }

    Twin buildCustomWidget(WidgetState *state) override;
};
