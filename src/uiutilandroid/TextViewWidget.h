#pragma once

#include "textstyle/MyTextSpan.h"
#include "uiutilandroid/TextOverflow.h"
#include "uiutilandroid/ViewWidgetAttributes.h"

#include <QFont>

class QLabel;
class TextView;

// The twin of a text: the model's text, span, size and colour win over the attributes.
class TextViewWidget : public ViewWidgetAttributes<TextViewWidget> {
public:
    enum class TextAlign { Start, End, Center };

    explicit TextViewWidget(WidgetState *state);

    TextViewWidget &textView(TextView &model);
    TextViewWidget &text(QString text);
    TextViewWidget &textSpanned(MyTextSpan span);
    TextViewWidget &color(QRgb color);
    TextViewWidget &fontSize(double size);
    TextViewWidget &fontWeight(QFont::Weight weight);
    TextViewWidget &maxLines(int lines);
    TextViewWidget &overflow(TextOverflow overflow);
    // The alignment follows the gravity as the caller wrote it.
    TextViewWidget &gravity(QString gravity);

    TextViewWidget &layout_margin(int64_t) = delete;
    TextViewWidget &minWidth(int64_t) = delete;
    TextViewWidget &maxHeight(int64_t) = delete;
    TextViewWidget &backgroundImage(QString) = delete;
    TextViewWidget &backgroundTint(QRgb) = delete;
    TextViewWidget &visibility(int64_t) = delete;
    TextViewWidget &onClicked(View::Handler) = delete;

    TextAlign textAlign() const { return m_textAlign; }
    // What the element shows: the model's text or span wins over the attributes; a span wins
    // over a plain text of the same source.
    QString shownText() const;
    const MyTextSpan *shownSpan() const;
    // Unset: cut off (a span is clipped); ellipsis when a line limit is given without one.
    std::optional<TextOverflow> effectiveOverflow() const;
    std::optional<double> effectiveFontSize() const;
    std::optional<QRgb> effectiveColor() const;
    // The element's own background; none under a click handler, whose surface carries it.
    std::optional<QRgb> elementBackground() const;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    void applyStyle(QLabel &label, const TwinFrame &frame) const;

    TextView *m_textView = nullptr;
    std::optional<QString> m_text;
    std::optional<MyTextSpan> m_textSpanned;
    std::optional<QRgb> m_color;
    std::optional<double> m_fontSize;
    std::optional<QFont::Weight> m_fontWeight;
    std::optional<int> m_maxLines;
    std::optional<TextOverflow> m_overflow;
    TextAlign m_textAlign = TextAlign::Start;
};
