#include "uiutilandroid/ListenerList.h"

#include <algorithm>

namespace {

bool sameListener(const ListenerList::Listener &a, const ListenerList::Listener &b)
{
    if (a.target_type() != b.target_type())
        return false;
    // Plain functions of one type differ by address; closures of one lambda are the same listener.
    if (const auto *fa = a.target<void (*)()>())
        return *fa == *b.target<void (*)()>();
    return true;
}

} // namespace

bool ListenerList::add(Listener listener)
{
    if (!listener)
        return false;
    if (std::any_of(m_listeners.begin(), m_listeners.end(),
                    [&](const Listener &known) { return sameListener(known, listener); }))
        return false;
    m_listeners.push_back(std::move(listener));
    return true;
}

void ListenerList::run() const
{
    // A copy: a listener may add another one.
    const std::vector<Listener> listeners = m_listeners;
    for (const Listener &listener : listeners)
        listener();
}
