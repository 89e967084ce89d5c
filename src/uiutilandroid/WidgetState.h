#pragma once

#include <functional>
#include <memory>

// The page state through which twins run user handlers: a change is applied at once and the
// page is marked for rebuilding. The rebuild itself runs later from the event loop, coalesced
// with every other request made before it, never inside the widget signal that asked for it.
class WidgetState {
public:
    virtual ~WidgetState() = default;

    // Runs change (when given), then marks the page for rebuilding, also when change throws.
    void setState(const std::function<void()> &change = {});

    // Asks for one rebuild from the event loop; requests before it runs are merged into it.
    virtual void markNeedsBuild() = 0;

    // Expires with the state, so work that ends later (a download) can tell it is gone.
    std::weak_ptr<const void> aliveToken() const { return m_alive; }

private:
    std::shared_ptr<const char> m_alive = std::make_shared<const char>();
};
