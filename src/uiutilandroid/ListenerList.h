#pragma once

#include <functional>
#include <vector>

// Listeners that are only ever added. A page that registers its listener at every load would
// otherwise run it once per load: a listener made by the same lambda expression (or the same
// function) as one already added is not added again.
class ListenerList {
public:
    using Listener = std::function<void()>;

    // False when an equal listener was there already.
    bool add(Listener listener);
    void run() const;
    bool empty() const { return m_listeners.empty(); }
    size_t size() const { return m_listeners.size(); }

private:
    std::vector<Listener> m_listeners;
};
