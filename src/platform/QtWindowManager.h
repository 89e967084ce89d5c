#pragma once

#include "platform/WindowManager.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

// The window manager over a Qt top-level widget. The program's window changes from the splash to
// the main window; the new one takes over the old one's geometry and maximised state.
class QtWindowManager : public QObject, public WindowManager {
public:
    void setWindow(QWidget *window);
    QWidget *window() const { return m_window; }

    void ensureInitialized() override {}
    void readyToShow(const QSizeF &size, bool center) override;
    void setSize(const QSizeF &size) override;
    void setPosition(const QPointF &position) override;
    void maximize() override;
    void show() override;
    void focus() override;
    QPointF position() const override;
    QRectF bounds() const override;
    bool isMaximized() const override;
    QList<QRectF> availableScreens() const override;
    void addListener(std::shared_ptr<WindowListener> listener) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename Event> void tell(Event event);

    QPointer<QWidget> m_window;
    std::vector<std::shared_ptr<WindowListener>> m_listeners;
};
