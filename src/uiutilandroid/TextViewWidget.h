#pragma once

#include "uiutilandroid/ViewWidgetAttributes.h"

#include <QFont>

class TextView;

// The twin of a text: the model's text, size and colour win over the attributes.
class TextViewWidget : public ViewWidgetAttributes<TextViewWidget> {
public:
    enum class TextAlign { Start, End, Center };

    explicit TextViewWidget(WidgetState *state);

    TextViewWidget &textView(TextView &model);
    TextViewWidget &text(QString text);
    TextViewWidget &color(QRgb color);
    TextViewWidget &fontSize(double size);
    TextViewWidget &fontWeight(QFont::Weight weight);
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
    QString shownText() const;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    TextView *m_textView = nullptr;
    std::optional<QString> m_text;
    std::optional<QRgb> m_color;
    std::optional<double> m_fontSize;
    std::optional<QFont::Weight> m_fontWeight;
    TextAlign m_textAlign = TextAlign::Start;
};
