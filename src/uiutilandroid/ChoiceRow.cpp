#include "uiutilandroid/ChoiceRow.h"

#include "uiutilandroid/SharedMeasures.h"
#include "util/MyColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace {

constexpr int markSide = 18;
constexpr int target = 32;  // the compact tap target around the mark

QRgb opaque(int64_t color) { return QRgb(color) | 0xFF000000u; }

} // namespace

ChoiceRow::ChoiceRow(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ChoiceRow::setContent(const Content &content)
{
    if (m_content == content)
        return;
    const bool resized = content.padding != m_content.padding || content.fontSize != m_content.fontSize;
    m_content = content;
    if (m_content.fontSize && *m_content.fontSize > 0) {
        QFont f = font();
        f.setPixelSize(int(*m_content.fontSize));
        setFont(f);
    }
    if (resized)
        updateGeometry();
    update();
}

std::optional<QRgb> ChoiceRow::fillColor(std::optional<QRgb> color, bool selected)
{
    if (!color)
        return std::nullopt;
    return selected ? *color : opaque(MyColor::darker(*color));
}

std::optional<QRgb> ChoiceRow::checkMarkColor(std::optional<QRgb> color)
{
    if (!color)
        return std::nullopt;
    return opaque(MyColor::isDarkColor(*color) ? MyColor::toBrightThird(*color) : MyColor::toDarkThird(*color));
}

const ChoiceRow::LabelMeasure &ChoiceRow::labelMeasure() const
{
    if (!m_label || m_label->text != text()) {
        const QString label = text();
        const QString key = QStringLiteral("choice\x1e") + SharedMeasures::fontKey(font(), logicalDpiY()) + label;
        const int advance = label.isEmpty() ? 0 : SharedMeasures::get(key, [this, &label] {
            return SharedMeasures::Sizes{QSize(fontMetrics().horizontalAdvance(label) + 4, 0), {}};
        }).first.width();
        m_label = LabelMeasure{label, advance};
    }
    return *m_label;
}

int ChoiceRow::labelHeight(int labelWidth) const
{
    const LabelMeasure &measure = labelMeasure();
    if (measure.text.isEmpty())
        return 0;
    if (measure.wrapWidth != labelWidth) {
        const QString key = QStringLiteral("choice-wrap\x1e") + SharedMeasures::fontKey(font(), logicalDpiY())
                            + QString::number(labelWidth) + u'\x1e' + measure.text;
        m_label->wrapWidth = labelWidth;
        m_label->wrappedHeight = SharedMeasures::get(key, [this, &measure, labelWidth] {
            const QRect wrapped =
                fontMetrics().boundingRect(QRect(0, 0, labelWidth, 1 << 20), Qt::TextWordWrap, measure.text);
            return SharedMeasures::Sizes{wrapped.size(), {}};
        }).first.height();
    }
    return m_label->wrappedHeight;
}

void ChoiceRow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_label.reset();
    QAbstractButton::changeEvent(event);
}

QSize ChoiceRow::sizeHint() const
{
    const auto &p = m_content.padding;
    const int label = labelMeasure().advance;
    const int natural = int(p.left + p.right) + target + label;
    // Box layouts ask the size hint at the width they gave, once laid out, as for wrapped texts.
    return QSize(natural, heightForWidth(width() > 1 ? std::min(width(), natural) : natural));
}

QSize ChoiceRow::minimumSizeHint() const { return QSize(target, sizeHint().height()); }

void ChoiceRow::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    if (event->oldSize().width() != width() && heightForWidth(width()) != height())
        updateGeometry();
}

int ChoiceRow::heightForWidth(int width) const
{
    const auto &p = m_content.padding;
    const int label = labelHeight(std::max(1, width - int(p.left + p.right) - target - 4));
    return int(p.top + p.bottom) + std::max(target, std::max(label, fontMetrics().height()));
}

void ChoiceRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto &p = m_content.padding;
    const QRect content = rect().adjusted(int(p.left), int(p.top), -int(p.right), -int(p.bottom));
    if (m_content.background)
        painter.fillRect(rect(), QColor::fromRgba(*m_content.background));
    if (!isEnabled())
        painter.setOpacity(0.38);
    if (hasFocus() || isDown())
        painter.fillRect(QRect(content.left(), content.top(), target, content.height()), QColor(0, 0, 0, 18));
    const QRectF mark(content.left() + (target - markSide) / 2.0, content.center().y() - markSide / 2.0 + 0.5,
                      markSide, markSide);
    if (m_content.radio)
        paintRadio(painter, mark);
    else
        paintBox(painter, mark);
    painter.setPen(m_content.color ? QColor::fromRgba(*m_content.color) : palette().color(QPalette::WindowText));
    painter.drawText(content.adjusted(target + 4, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap),
                     text());
}

void ChoiceRow::paintBox(QPainter &painter, const QRectF &box) const
{
    const QColor accent = m_content.color ? QColor::fromRgba(*fillColor(m_content.color, m_content.selected))
                                          : palette().color(m_content.selected ? QPalette::Highlight
                                                                               : QPalette::WindowText);
    QPainterPath shape;
    shape.addRoundedRect(box.adjusted(1, 1, -1, -1), 2, 2);
    if (!m_content.selected) {
        painter.setPen(QPen(accent, 2));
        painter.drawPath(shape);
        return;
    }
    painter.fillPath(shape, accent);
    const QColor mark = m_content.color ? QColor::fromRgba(*checkMarkColor(m_content.color))
                                        : palette().color(QPalette::HighlightedText);
    painter.setPen(QPen(mark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF a(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
    const QPointF b(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
    const QPointF c(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
    painter.drawPolyline(QList<QPointF>{a, b, c});
}

void ChoiceRow::paintRadio(QPainter &painter, const QRectF &box) const
{
    const QColor accent = m_content.color ? QColor::fromRgba(*fillColor(m_content.color, m_content.selected))
                                          : palette().color(m_content.selected ? QPalette::Highlight
                                                                               : QPalette::WindowText);
    painter.setPen(QPen(accent, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    if (m_content.selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(box.adjusted(5, 5, -5, -5));
    }
}
