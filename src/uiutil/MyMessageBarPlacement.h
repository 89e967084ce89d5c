#pragma once

#include <QObject>

class QLabel;
class QWidget;

// Keeps a message bar at the bottom centre of its window, sized to the window's width, also when
// the window is resized while the bar shows. Owned by the bar, so it goes with it.
class MyMessageBarPlacement : public QObject {
public:
    // Places the bar at once and again at every resize of window.
    MyMessageBarPlacement(QLabel &bar, QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(const QWidget &window);

    QLabel &m_bar;
};
