#pragma once

#include "uiutilandroid/ListenerList.h"

#include <QPointer>

#include <memory>

#include <vector>

class QScrollArea;

// The scroll position of a scrolling model, kept with the model across rebuilds. The
// reconciler attaches the scroll area that shows the model at every build.
class ScrollController {
public:
    void attach(QScrollArea *area);
    // The last position seen on an attached area.
    int offset() const { return *m_offset; }
    // Jumps the one shown attached area to offset, without animation; a state error when no
    // shown area, or more than one, is attached.
    void jumpTo(int offset);
    // The position and the largest position of the one shown attached area; the same state
    // error as jumpTo otherwise.
    int position() const;
    int maxPosition() const;
    // The number of attached areas still alive.
    size_t attachedCount() const;
    // Runs after every change of the position; a listener already added is not added again.
    bool addListener(ListenerList::Listener listener) { return m_listeners->add(std::move(listener)); }

private:
    void prune();
    QScrollArea &shownArea() const;

    std::vector<QPointer<QScrollArea>> m_areas;
    // Shared with the areas' connections, which may outlive the controller.
    std::shared_ptr<int> m_offset = std::make_shared<int>(0);
    std::shared_ptr<ListenerList> m_listeners = std::make_shared<ListenerList>();
};
