#pragma once

#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/RaisedButton.h"
#include "uiutilandroid/TextOverflow.h"
#include "uiutilandroid/ViewWidgetAttributes.h"

#include <QFont>

class Button;

// The twin of a caption button. The model's caption, style, colour and enabled flag win; the
// chain adds no container or click layer of its own around the button.
class ButtonWidget : public ViewWidgetAttributes<ButtonWidget> {
public:
    // The colours and lift of a named style.
    struct Style {
        std::optional<QRgb> background;
        std::optional<QRgb> foreground;
        std::optional<double> elevation;  // the toolkit's when unset
        bool operator==(const Style &) const = default;
    };
    // The style's name in any case; "flat" and the empty style take the background colour.
    static Style styleFor(const std::optional<QString> &name, std::optional<QRgb> backgroundColor);

    explicit ButtonWidget(WidgetState *state);

    ButtonWidget &button(Button &model);
    ButtonWidget &text(QString text);
    ButtonWidget &color(QRgb color);
    ButtonWidget &fontSize(double size);
    ButtonWidget &fontWeight(QFont::Weight weight);
    ButtonWidget &buttonStyle(QString style);
    ButtonWidget &drawableLeft(ImageSource picture);
    ButtonWidget &drawableSize(double size);
    ButtonWidget &drawableTint(QRgb tint);
    ButtonWidget &isExpandingText(bool expanding);
    ButtonWidget &maxLines(int lines);
    ButtonWidget &overflow(TextOverflow overflow);
    ButtonWidget &gravity(QString gravity);

    ButtonWidget &minHeight(int64_t) = delete;
    ButtonWidget &maxHeight(int64_t) = delete;
    ButtonWidget &backgroundColor(QRgb) = delete;
    ButtonWidget &backgroundImage(QString) = delete;
    ButtonWidget &backgroundTint(QRgb) = delete;
    ButtonWidget &roundedCornerRadius(double) = delete;
    ButtonWidget &layout_margin(int64_t) = delete;
    ButtonWidget &visibility(int64_t) = delete;

    QString caption() const;
    bool isEnabled() const;
    // Everything the element draws, resolved from model and attributes.
    RaisedButton::Look look() const;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

protected:
    void construct() override;

private:
    Button *m_button = nullptr;
    std::optional<QString> m_text;
    std::optional<QRgb> m_color;
    std::optional<double> m_fontSize;
    std::optional<QFont::Weight> m_fontWeight;
    std::optional<QString> m_buttonStyle;
    std::optional<ImageSource> m_drawableLeft;
    double m_drawableSize = 32;
    std::optional<QRgb> m_drawableTint;
    bool m_isExpandingText = false;
    std::optional<int> m_maxLines;
    std::optional<TextOverflow> m_overflow;
    Qt::Alignment m_captionAlign = Qt::AlignHCenter;
};
