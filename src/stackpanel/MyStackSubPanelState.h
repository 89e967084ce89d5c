#pragma once

#include "stackpanel/MyPageRoute.h"
#include "stackpanel/MyRouteAware.h"
#include "uiutilandroid/Twin.h"
#include "uiutilandroid/WidgetState.h"

#include <QCoro/QCoroTask>

#include <memory>

class MyStackMainPanel;
class MyStackSubPanel;
class MyStackSubPanelInterface;
class UiContext;

// The state of one showing of a page: made when its route is first built, it turns the route's
// push and pop reports into the page's life-cycle calls and keeps the page stack in step.
class MyStackSubPanelState : public MyRouteAware, public WidgetState {
public:
    explicit MyStackSubPanelState(MyStackSubPanel &panel) : m_panel(panel) {}

    MyStackSubPanel &panel() const { return m_panel; }
    bool isMounted() const { return m_route != nullptr; }
    std::shared_ptr<UiContext> context() const;
    // The arguments of the page's route (read by the page when it opens); none while unmounted.
    MyRouteArguments arguments() const;

    void mount(MyPageRoute &route) { m_route = &route; }
    // The route is gone without its pop (the window closed with it): the page is no longer shown.
    void unmount() { m_route = nullptr; }
    // The first showing of the page on its route; later calls do nothing.
    void didChangeDependencies();
    void didPush() override;
    void didPopNext(MyPageRoute &popped) override;
    void didPop() override;
    void dispose();
    // The window turned while the page is on top: the page lays itself out anew.
    void changeOrientation(bool portrait);

    // The page's twin tree; its twins run their handlers through this state.
    Twin build();
    // The back guard: an interface page is never popped by the back command itself; it is asked
    // and, when it agrees, closed through the stack.
    bool willPop();
    // True when a page lies below this one on the navigator, so a back command can leave it.
    bool canGoBack() const;
    // A back command for this page: the top page's close check decides (the bar's back arrow).
    void goBack();
    // A rebuild of the page from the event loop, only while the state is mounted.
    void markNeedsBuild() override;

private:
    MyStackSubPanelInterface *interface() const;
    MyStackMainPanel *mainPanel() const;
    bool isCurrentPage() const;
    void openParentEvents();
    void activateParentEvents();
    void closeParentEvents();

    MyStackSubPanel &m_panel;
    MyPageRoute *m_route = nullptr;
    bool m_dependenciesSeen = false;
};
