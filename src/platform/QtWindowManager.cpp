#include "platform/QtWindowManager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>

void QtWindowManager::setWindow(QWidget *window)
{
    QWidget *previous = m_window;
    if (previous == window)
        return;
    if (previous)
        previous->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    if (previous) {
        window->setGeometry(previous->normalGeometry());
        if (previous->isMaximized())
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
    window->installEventFilter(this);
}

void QtWindowManager::readyToShow(const QSizeF &size, bool center)
{
    if (!m_window)
        return;
    m_window->resize(size.toSize());
    if (center)
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), size.toSize());
            frame.moveCenter(screen->availableGeometry().center());
            m_window->move(frame.topLeft());
        }
}

void QtWindowManager::setSize(const QSizeF &size)
{
    if (m_window)
        m_window->resize(size.toSize());
}

void QtWindowManager::setPosition(const QPointF &position)
{
    if (m_window)
        m_window->move(position.toPoint());
}

void QtWindowManager::maximize()
{
    if (m_window)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
}

void QtWindowManager::show()
{
    if (m_window)
        m_window->show();
}

void QtWindowManager::focus()
{
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
    }
}

QPointF QtWindowManager::position() const { return m_window ? QPointF(m_window->pos()) : QPointF(); }

QRectF QtWindowManager::bounds() const { return m_window ? QRectF(m_window->normalGeometry()) : QRectF(); }

bool QtWindowManager::isMaximized() const { return m_window && m_window->isMaximized(); }

QList<QRectF> QtWindowManager::availableScreens() const
{
    QList<QRectF> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(QRectF(screen->availableGeometry()));
    return areas;
}

void QtWindowManager::addListener(std::shared_ptr<WindowListener> listener) { m_listeners.push_back(std::move(listener)); }

template <typename Event> void QtWindowManager::tell(Event event)
{
    for (const auto &listener : m_listeners)
        ((*listener).*event)();
}

bool QtWindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
            tell(&WindowListener::onWindowMoved);
            break;
        case QEvent::Resize:
            tell(&WindowListener::onWindowResized);
            break;
        case QEvent::WindowStateChange: {
            const bool was = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMaximized;
            if (m_window->isMaximized() != was)
                tell(m_window->isMaximized() ? &WindowListener::onWindowMaximize : &WindowListener::onWindowUnmaximize);
            break;
        }
        case QEvent::Close:
            // The listeners decide when the program ends, after the pages were asked.
            if (!m_listeners.empty()) {
                event->ignore();
                tell(&WindowListener::onWindowClose);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
