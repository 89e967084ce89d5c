#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <memory>

// Window events the window manager hands on, on the UI thread.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    virtual void onWindowMoved() {}
    virtual void onWindowResized() {}
    virtual void onWindowMaximize() {}
    virtual void onWindowUnmaximize() {}
    virtual void onWindowClose() {}
};

// The program's one top-level window as the desktop shows it. Sizes and positions are logical
// pixels. A position is the frame's top-left, as setPosition takes it; bounds are the client area
// of the normal (not maximised) window, whose size setSize takes. Under a window manager that
// draws a frame the two top-left corners differ by the frame, so a stored position comes from
// position(), never from bounds().
class WindowManager {
public:
    virtual ~WindowManager() = default;
    virtual void ensureInitialized() = 0;
    // Gives the hidden window its first size, centred on the screen when asked.
    virtual void readyToShow(const QSizeF &size, bool center) = 0;
    virtual void setSize(const QSizeF &size) = 0;
    virtual void setPosition(const QPointF &position) = 0;
    virtual void maximize() = 0;
    virtual void show() = 0;
    virtual void focus() = 0;
    virtual QPointF position() const = 0;
    virtual QRectF bounds() const = 0;
    virtual bool isMaximized() const = 0;
    // The usable areas of the screens now attached.
    virtual QList<QRectF> availableScreens() const = 0;
    virtual void addListener(std::shared_ptr<WindowListener> listener) = 0;
};
