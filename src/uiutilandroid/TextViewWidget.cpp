#include "uiutilandroid/TextViewWidget.h"

#include "uiutilandroid/TextView.h"
#include "uiutilandroid/TwinFrame.h"

#include <QLabel>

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

QString TextViewWidget::shownText() const
{
    if (m_textView && m_textView->text)
        return *m_textView->text;
    return m_text.value_or(QString());
}

ChainPlan TextViewWidget::build() const { return build_all({}); }

void TextViewWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    auto *label = frame.element<QLabel>();
    const QString shown = shownText();
    if (label->text() != shown)
        label->setText(shown);
    if (label->textFormat() != Qt::PlainText)
        label->setTextFormat(Qt::PlainText);

    QFont font = frame.font();
    const double size = m_textView && m_textView->textSize > 0 ? m_textView->textSize : m_fontSize.value_or(0);
    if (size > 0)
        font.setPixelSize(int(size));
    if (m_fontWeight)
        font.setWeight(*m_fontWeight);
    if (label->font() != font)
        label->setFont(font);

    const auto color = m_textView && m_textView->textColor ? m_textView->textColor : m_color;
    QPalette palette = frame.palette();
    if (color)
        palette.setColor(QPalette::WindowText, QColor::fromRgba(*color));
    if (label->palette() != palette)
        label->setPalette(palette);

    static constexpr Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const Qt::Alignment align = aligns[int(m_textAlign)] | Qt::AlignVCenter;
    if (label->alignment() != align)
        label->setAlignment(align);
}
