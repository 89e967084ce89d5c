#pragma once

#include "platform/WindowManager.h"

#include <QString>
#include <QStringList>

#include <vector>

// Records what the program asks of its window, as lines such as "size 800x600" or "show", and
// plays a window with settable bounds and screens. Install with installRecordingWindowManager().
class RecordingWindowManager : public WindowManager {
public:
    void ensureInitialized() override { calls.append(u"init"_qs); }
    void readyToShow(const QSizeF &size, bool center) override;
    void setSize(const QSizeF &size) override;
    void setPosition(const QPointF &position) override;
    void maximize() override;
    void show() override { calls.append(u"show"_qs); }
    void focus() override { calls.append(u"focus"_qs); }
    // As Qt answers them: the position of the frame, the bounds of the client area inside it.
    QPointF position() const override { return m_bounds.topLeft(); }
    QRectF bounds() const override { return m_bounds.translated(frameOffset); }
    bool isMaximized() const override { return m_maximized; }
    QList<QRectF> availableScreens() const override { return screens; }
    void addListener(std::shared_ptr<WindowListener> listener) override { listeners.push_back(std::move(listener)); }

    // What the desktop does when the window first shows: it moves and sizes it.
    void desktopShows();
    // What the user does: the listeners hear of it as from the desktop; bounds are the frame's.
    void userMovesTo(const QPointF &position);
    void userResizesTo(const QRectF &bounds);
    void userMaximizes(bool maximized);
    void userCloses();

    QStringList calls;
    QList<QRectF> screens{QRectF(0, 0, 1920, 1080)};
    // From the frame's top-left to the client area's; none without a window manager's frame.
    QPointF frameOffset;
    std::vector<std::shared_ptr<WindowListener>> listeners;

private:
    QRectF m_bounds;
    bool m_maximized = false;
};

RecordingWindowManager &installRecordingWindowManager();
