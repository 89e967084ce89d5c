#include "uiutilandroid/PictureButton.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QPainter>

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    // Tab walks the fields; icon and flag buttons are pressed, not tabbed to.
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PictureButton::setPicture(QImage picture, QSize size)
{
    const bool resized = size != m_size;
    m_picture = std::move(picture);
    m_size = size;
    if (resized)
        updateGeometry();
    update();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.38);
    if (isDown() || hasFocus())
        painter.fillRect(rect(), QColor(0, 0, 0, isDown() ? 40 : 18));
    if (!m_picture.isNull()) {
        painter.drawImage(QPoint(0, 0), m_picture);
        return;
    }
    QPen pen(palette().color(QPalette::ButtonText), 2);
    painter.setPen(pen);
    const QRectF cross = QRectF(rect()).adjusted(width() * 0.3, height() * 0.3, -width() * 0.3, -height() * 0.3);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void PictureButton::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget *row = parentWidget();
    if (!row) {
        event->ignore();
        return;
    }
    // Sent to the parent, the request climbs on from there until a part of the row takes it.
    QContextMenuEvent passed(event->reason(), row->mapFromGlobal(event->globalPos()), event->globalPos(),
                             event->modifiers());
    QCoreApplication::sendEvent(row, &passed);
    event->setAccepted(passed.isAccepted());
}
