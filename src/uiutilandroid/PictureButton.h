#pragma once

#include <QAbstractButton>
#include <QImage>

// The element of a picture button: the picture at its size, or a cross when there is none.
// Disabled, it is drawn faded and takes no press.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);

    // picture is drawn as given (already sized and tinted); a null picture draws the cross.
    void setPicture(QImage picture, QSize size);
    const QImage &picture() const { return m_picture; }

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // The menu request goes on to the row the button stands in, as from any other part of it.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QImage m_picture;
    QSize m_size{32, 32};
};
