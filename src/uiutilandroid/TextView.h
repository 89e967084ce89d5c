#pragma once

#include "textstyle/MyTextSpan.h"
#include "uiutilandroid/View.h"
#include "util/MyReturnInteger.h"

#include <optional>

// The model of a piece of text: a plain text or a formatted one, at most one of them set.
class TextView : public View {
public:
    std::optional<QString> text;
    std::optional<MyTextSpan> textSpanned;  // shown instead of text when set
    double textSize = 0;                    // 0 or less: the twin's font size
    std::optional<QRgb> textColor;

    // Nothing stores the empty text.
    void setText(const std::optional<QString> &text);
    void setTextSpanned(MyTextSpan span);
    // The plain text, else the formatted text's plain form, else nothing.
    std::optional<QString> getText() const;
    void setTextSize(double size) { textSize = size; }
    void setTextColor(QRgb color) { textColor = color; }

    // The word at the start of the text, cut at the dictionary search's delimiters.
    QString getTextAtCursor1() const;
    QString getTextAtCursor(const QString &delimiters) const;
    // The word at the start of the text; first and last receive the indexes of its first and last
    // character (-1 for an empty text). A digit starts a number that ends at the first non-digit,
    // and a letter word ends at the first digit. A view without any text raises a state error.
    QString getTextAtCursor2(const QString &delimiters, MyReturnInteger &first, MyReturnInteger &last) const;

    Twin buildCustomWidget(WidgetState *state) override;
};
