#pragma once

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

private:
    void prune();

    std::vector<QPointer<QScrollArea>> m_areas;
    // Shared with the areas' connections, which may outlive the controller.
    std::shared_ptr<int> m_offset = std::make_shared<int>(0);
};
