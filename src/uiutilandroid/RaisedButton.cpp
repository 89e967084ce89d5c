#include "uiutilandroid/RaisedButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int smallestHeight = 36;  // the toolkit's smallest button
constexpr int drawableGap = 3;
constexpr QRgb defaultSurface = 0xFFE0E0E0;
constexpr double disabledOpacity = 0.38;

} // namespace

RaisedButton::RaisedButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // A press the button does not take (disabled) must not reach the surface around it.
    setAttribute(Qt::WA_NoMousePropagation);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void RaisedButton::setLook(const Look &look)
{
    if (m_look == look)
        return;
    m_look = look;
    updateGeometry();
    update();
}

QColor RaisedButton::captionColor() const
{
    const auto rgb = m_look.captionColor ? m_look.captionColor : m_look.foreground;
    QColor color = rgb ? QColor::fromRgba(*rgb) : palette().color(QPalette::ButtonText);
    if (!isEnabled()) {
        color = m_look.foreground ? QColor::fromRgba(*m_look.foreground) : color;
        color.setAlphaF(float(disabledOpacity));
    }
    return color;
}

QRect RaisedButton::contentRect() const
{
    const auto &p = m_look.padding;
    return rect().adjusted(int(p.left), int(p.top), -int(p.right), -int(p.bottom));
}

QString RaisedButton::shownCaption(int width) const
{
    const int lines = m_look.maxLines.value_or(0);
    if (lines <= 0)
        return text();
    QTextLayout layout(text(), font());
    layout.beginLayout();
    QStringList kept;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        if (kept.size() + 1 == lines) {
            const QString rest = text().mid(line.textStart());
            kept += m_look.overflow == TextOverflow::Ellipsis
                        ? fontMetrics().elidedText(rest, Qt::ElideRight, width)
                        : text().mid(line.textStart(), line.textLength());
            break;
        }
        kept += text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return kept.join(u'\n');
}

QSize RaisedButton::sizeHint() const
{
    const auto &p = m_look.padding;
    int width = fontMetrics().horizontalAdvance(text()) + 1;
    int height = fontMetrics().height();
    if (!m_look.drawable.isNull()) {
        width += m_look.drawable.width() + drawableGap;
        height = std::max(height, m_look.drawable.height());
    }
    return QSize(int(p.left + p.right) + width, std::max<int>(smallestHeight, int(p.top + p.bottom) + height));
}

QSize RaisedButton::minimumSizeHint() const
{
    return QSize(int(m_look.padding.left + m_look.padding.right), sizeHint().height());
}

void RaisedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double lift = std::min(m_look.elevation, 4.0);
    QRectF surface = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - lift);
    if (lift > 0 && isEnabled()) {
        QPainterPath shadow;
        shadow.addRoundedRect(surface.translated(0, lift), 4, 4);
        painter.fillPath(shadow, QColor(0, 0, 0, 40));
    }
    QColor fill = QColor::fromRgba(m_look.background.value_or(defaultSurface));
    if (!isEnabled())
        fill = QColor(0, 0, 0, 30);
    else if (isDown())
        fill = fill.darker(115);
    else if (underMouse() || hasFocus())
        fill = fill.darker(106);
    QPainterPath shape;
    shape.addRoundedRect(surface, 4, 4);
    painter.fillPath(shape, fill);

    QRect content = contentRect();
    content.setBottom(content.bottom() - int(lift));
    const QString caption = shownCaption(content.width() - (m_look.drawable.isNull() ? 0 : m_look.drawable.width()
                                                                                             + drawableGap));
    const QRect captionBounds = fontMetrics().boundingRect(content, int(m_look.captionAlign), caption);
    int rowWidth = captionBounds.width();
    if (!m_look.drawable.isNull())
        rowWidth += m_look.drawable.width() + drawableGap;
    int x = content.left();
    if (m_look.rowAlign == RowAlign::Center)
        x += std::max(0, (content.width() - rowWidth) / 2);
    else if (m_look.rowAlign == RowAlign::End)
        x = content.right() - rowWidth;
    if (!m_look.drawable.isNull()) {
        const int y = content.top() + (content.height() - m_look.drawable.height()) / 2;
        painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
        painter.drawImage(QPoint(x, y), m_look.drawable);
        painter.setOpacity(1);
        x += m_look.drawable.width() + drawableGap;
    }
    painter.setPen(captionColor());
    if (m_look.drawable.isNull()) {
        painter.drawText(content, int(m_look.captionAlign | Qt::AlignVCenter) | Qt::TextWordWrap, caption);
        return;
    }
    const QRect captionBox(x, content.top(), std::max(content.right() - x + 1, 0), content.height());
    painter.drawText(captionBox, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextWordWrap, caption);
}
