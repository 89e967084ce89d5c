#pragma once

#include <QImage>
#include <QWidget>

// The element of an image view: a picture already drawn at its size, at the top-left corner.
class PictureElement : public QWidget {
    Q_OBJECT
public:
    explicit PictureElement(QWidget *parent = nullptr);

    void setPicture(QImage picture);
    const QImage &picture() const { return m_picture; }
    QSize sizeHint() const override { return m_picture.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
