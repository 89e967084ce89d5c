#include "uiutil/MyMessageBarPlacement.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>

MyMessageBarPlacement::MyMessageBarPlacement(QLabel &bar, QWidget &window) : QObject(&bar), m_bar(bar)
{
    place(window);
    window.installEventFilter(this);
}

// 24 px above the window's bottom edge, at most 600 wide.
void MyMessageBarPlacement::place(const QWidget &window)
{
    m_bar.setFixedWidth(std::max(std::min(window.width() - 40, 600), 100));
    m_bar.adjustSize();
    m_bar.move((window.width() - m_bar.width()) / 2, window.height() - m_bar.height() - 24);
}

bool MyMessageBarPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        place(*static_cast<QWidget *>(watched));
    return false;
}
