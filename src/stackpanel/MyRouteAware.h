#pragma once

class MyPageRoute;

// A listener on one page route, told by the route observer when that route is pushed, covered,
// uncovered and popped.
class MyRouteAware {
public:
    virtual ~MyRouteAware() = default;

    virtual void didPush() {}
    virtual void didPushNext() {}
    // The page route above this one was popped; it is still on the page stack at this moment.
    virtual void didPopNext(MyPageRoute &popped) { (void)popped; }
    virtual void didPop() {}
};
