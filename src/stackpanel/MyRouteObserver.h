#pragma once

#include <map>
#include <vector>

class MyPageRoute;
class MyRoute;
class MyRouteAware;

// Maps each page route to the listeners subscribed to it and passes on the navigator's pushes and
// pops. An overlay (alert, drawer) coming or going tells nobody; a popped page is always told, the
// page below it only when it is a page route.
class MyRouteObserver {
public:
    // Subscribing gives the push report at once, unless the listener already was subscribed.
    void subscribe(MyRouteAware &listener, MyPageRoute &route);
    void unsubscribe(MyRouteAware &listener);

    void didPush(MyRoute &route, MyRoute *previous);
    void didPop(MyRoute &route, MyRoute *previous);

private:
    std::vector<MyRouteAware *> listenersOf(const MyPageRoute &route) const;

    std::map<const MyPageRoute *, std::vector<MyRouteAware *>> m_listeners;
};
