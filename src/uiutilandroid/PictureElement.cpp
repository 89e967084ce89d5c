#include "uiutilandroid/PictureElement.h"

#include <QPainter>

PictureElement::PictureElement(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PictureElement::setPicture(QImage picture)
{
    const bool resized = picture.size() != m_picture.size();
    m_picture = std::move(picture);
    if (resized)
        updateGeometry();
    update();
}

void PictureElement::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}
