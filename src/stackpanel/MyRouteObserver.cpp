#include "stackpanel/MyRouteObserver.h"

#include "stackpanel/MyPageRoute.h"
#include "stackpanel/MyRouteAware.h"

#include <algorithm>

void MyRouteObserver::subscribe(MyRouteAware &listener, MyPageRoute &route)
{
    auto &listeners = m_listeners[&route];
    if (std::find(listeners.begin(), listeners.end(), &listener) != listeners.end())
        return;
    listeners.push_back(&listener);
    listener.didPush();
}

void MyRouteObserver::unsubscribe(MyRouteAware &listener)
{
    for (auto it = m_listeners.begin(); it != m_listeners.end();) {
        std::erase(it->second, &listener);
        it = it->second.empty() ? m_listeners.erase(it) : std::next(it);
    }
}

void MyRouteObserver::didPush(MyRoute &route, MyRoute *previous)
{
    if (!route.isPageRoute() || !previous || !previous->isPageRoute())
        return;
    for (MyRouteAware *listener : listenersOf(static_cast<MyPageRoute &>(*previous)))
        listener->didPushNext();
}

// A page popped from above an overlay is told too: otherwise it would stay on the page stack and
// never close.
void MyRouteObserver::didPop(MyRoute &route, MyRoute *previous)
{
    if (!route.isPageRoute())
        return;
    auto &popped = static_cast<MyPageRoute &>(route);
    if (previous && previous->isPageRoute())
        for (MyRouteAware *listener : listenersOf(static_cast<MyPageRoute &>(*previous)))
            listener->didPopNext(popped);
    for (MyRouteAware *listener : listenersOf(popped))
        listener->didPop();
}

// A copy, because a listener may subscribe or unsubscribe while it is told.
std::vector<MyRouteAware *> MyRouteObserver::listenersOf(const MyPageRoute &route) const
{
    const auto it = m_listeners.find(&route);
    return it == m_listeners.end() ? std::vector<MyRouteAware *>{} : it->second;
}
