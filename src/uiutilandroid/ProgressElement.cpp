#include "uiutilandroid/ProgressElement.h"

#include <QPainter>

#include <algorithm>

ProgressElement::ProgressElement(QWidget *parent) : QWidget(parent)
{
    m_motion.setInterval(40);
    connect(&m_motion, &QTimer::timeout, this, [this] {
        m_phase = (m_phase + 1) % 50;
        update();
    });
}

void ProgressElement::setLook(const Look &look)
{
    if (m_look == look)
        return;
    const bool resized = look.circular != m_look.circular;
    m_look = look;
    if (resized)
        updateGeometry();
    updateMotion();
    update();
}

void ProgressElement::updateMotion()
{
    if (isVisible() && !m_look.value)
        m_motion.start();
    else
        m_motion.stop();
}

void ProgressElement::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateMotion();
}

void ProgressElement::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_motion.stop();
}

QSize ProgressElement::sizeHint() const { return m_look.circular ? QSize(36, 36) : QSize(100, 4); }

void ProgressElement::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor valueColour = m_look.valueColor ? QColor::fromRgba(*m_look.valueColor)
                                                 : palette().color(QPalette::Highlight);
    QColor track = m_look.trackColor ? QColor::fromRgba(*m_look.trackColor) : valueColour;
    if (!m_look.trackColor)
        track.setAlpha(60);
    const double phase = m_phase / 50.0;
    if (!m_look.circular) {
        painter.fillRect(rect(), track);
        if (m_look.value) {
            const double v = std::clamp(*m_look.value, 0.0, 1.0);
            painter.fillRect(QRectF(0, 0, width() * v, height()), valueColour);
        } else {
            painter.fillRect(QRectF(width() * (phase * 1.4 - 0.4), 0, width() * 0.4, height()), valueColour);
        }
        return;
    }
    const double stroke = m_look.strokeWidth;
    const double side = std::min(width(), height()) - stroke;
    const QRectF ring((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(QPen(track, stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(valueColour, stroke, Qt::SolidLine, Qt::FlatCap));
    if (m_look.value)
        painter.drawArc(ring, 90 * 16, -int(std::clamp(*m_look.value, 0.0, 1.0) * 360 * 16));
    else
        painter.drawArc(ring, int((90 - phase * 360) * 16), -100 * 16);
}
