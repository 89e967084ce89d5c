#include "uiutilandroid/TextViewWidget.h"

#include "uiutilandroid/PlainTextLabel.h"
#include "uiutilandroid/RichTextElement.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/TwinFrame.h"

TextViewWidget::TextViewWidget(WidgetState *state) : ViewWidgetAttributes(state, nullptr) {}

TextViewWidget &TextViewWidget::textView(TextView &model)
{
    m_textView = &model;
    setModel(&model);
    return *this;
}

TextViewWidget &TextViewWidget::text(QString text)
{
    m_text = std::move(text);
    return *this;
}

TextViewWidget &TextViewWidget::textSpanned(MyTextSpan span)
{
    m_textSpanned = std::move(span);
    return *this;
}

TextViewWidget &TextViewWidget::color(QRgb color)
{
    m_color = color;
    return *this;
}

TextViewWidget &TextViewWidget::fontSize(double size)
{
    m_fontSize = size;
    return *this;
}

TextViewWidget &TextViewWidget::fontWeight(QFont::Weight weight)
{
    m_fontWeight = weight;
    return *this;
}

TextViewWidget &TextViewWidget::maxLines(int lines)
{
    m_maxLines = lines;
    return *this;
}

TextViewWidget &TextViewWidget::overflow(TextOverflow overflow)
{
    m_overflow = overflow;
    return *this;
}

TextViewWidget &TextViewWidget::gravity(QString gravity)
{
    if (gravity.contains(u"left"))
        m_textAlign = TextAlign::Start;
    else if (gravity.contains(u"right"))
        m_textAlign = TextAlign::End;
    else if (gravity == u"center_vertical")
        m_textAlign = TextAlign::Start;
    else
        m_textAlign = TextAlign::Center;
    return ViewWidgetAttributes::gravity(std::move(gravity));
}

const MyTextSpan *TextViewWidget::shownSpan() const
{
    if (m_textView && m_textView->textSpanned)
        return &*m_textView->textSpanned;
    if (m_textView && m_textView->text)
        return nullptr;
    return m_textSpanned ? &*m_textSpanned : nullptr;
}

QString TextViewWidget::shownText() const
{
    if (const MyTextSpan *span = shownSpan())
        return span->toPlainText();
    if (m_textView && m_textView->text)
        return *m_textView->text;
    return m_text.value_or(QString());
}

std::optional<TextOverflow> TextViewWidget::effectiveOverflow() const
{
    if (m_overflow)
        return m_overflow;
    if (m_maxLines && *m_maxLines != 0)
        return TextOverflow::Ellipsis;
    return std::nullopt;
}

std::optional<double> TextViewWidget::effectiveFontSize() const
{
    if (m_textView && m_textView->textSize > 0)
        return m_textView->textSize;
    return m_fontSize;
}

std::optional<QRgb> TextViewWidget::effectiveColor() const
{
    return m_textView && m_textView->textColor ? m_textView->textColor : m_color;
}

std::optional<QRgb> TextViewWidget::elementBackground() const
{
    if (clickHandler())
        return std::nullopt;
    return m_textView && m_textView->backgroundColor ? m_textView->backgroundColor : attributes().backgroundColor;
}

ChainPlan TextViewWidget::build() const { return build_all({}); }

void TextViewWidget::applyStyle(QLabel &label, const TwinFrame &frame) const
{
    QFont font = frame.font();
    if (const auto size = effectiveFontSize(); size && *size > 0)
        font.setPixelSize(int(*size));
    if (m_fontWeight)
        font.setWeight(*m_fontWeight);
    if (label.font() != font)
        label.setFont(font);

    QPalette palette = frame.palette();
    if (const auto color = effectiveColor())
        palette.setColor(QPalette::WindowText, QColor::fromRgba(*color));
    const auto background = elementBackground();
    if (background)
        palette.setColor(QPalette::Window, QColor::fromRgba(*background));
    if (label.palette() != palette)
        label.setPalette(palette);
    label.setAutoFillBackground(background.has_value());

    static constexpr Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const Qt::Alignment align = aligns[int(m_textAlign)] | Qt::AlignVCenter;
    if (label.alignment() != align)
        label.setAlignment(align);
}

void TextViewWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    if (const MyTextSpan *span = shownSpan()) {
        auto *label = frame.element<RichTextElement>();
        label->setTextSpan(*span);
        applyStyle(*label, frame);
        // A span is clipped to its line limit unless asked to overflow.
        const bool limited = m_maxLines && *m_maxLines > 0 && effectiveOverflow() != TextOverflow::Visible;
        label->setMaximumHeight(limited ? *m_maxLines * label->fontMetrics().lineSpacing() : QWIDGETSIZE_MAX);
        return;
    }
    auto *label = frame.element<PlainTextLabel>();
    const QString shown = shownText();
    if (label->text() != shown)
        label->setText(shown);
    label->setLineLimit(m_maxLines, effectiveOverflow().value_or(TextOverflow::Clip));
    applyStyle(*label, frame);
}
