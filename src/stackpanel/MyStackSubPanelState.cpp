#include "stackpanel/MyStackSubPanelState.h"

#include "prgutil/SpecUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "stackpanel/MyRouteObserver.h"
#include "stackpanel/MyStackMainPanel.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"
#include "util/UiContext_.h"

namespace {

// The closing of a popped page runs on after its pop event; the page waits for it before it is
// shown again.
QCoro::Task<> finishClosing(std::shared_ptr<MyStackSubPanel> page, QCoro::Task<> deactivation)
{
    struct EndClosing {
        MyStackSubPanel &page;
        ~EndClosing() { page.endClosing(); }
    } end{*page};
    co_await std::move(deactivation);
    co_await page->stackInterface()->closeSubPanel();
}

} // namespace

std::shared_ptr<UiContext> MyStackSubPanelState::context() const
{
    return m_route ? m_route->context() : nullptr;
}

MyRouteArguments MyStackSubPanelState::arguments() const { return m_route ? m_route->arguments() : nullptr; }

MyStackSubPanelInterface *MyStackSubPanelState::interface() const { return m_panel.stackInterface(); }

MyStackMainPanel *MyStackSubPanelState::mainPanel() const
{
    MyStackSubPanelInterface *page = interface();
    return page ? page->getStackMainPanel() : nullptr;
}

// A later showing of the same page object has a state of its own; this one is then stale.
bool MyStackSubPanelState::isCurrentPage() const { return m_panel.hasState() && &m_panel.state() == this; }

void MyStackSubPanelState::didChangeDependencies()
{
    if (m_dependenciesSeen || !m_route)
        return;
    MyNavigator &navigator = m_route->navigator();
    if (MyRouteObserver *observer = navigator.routeObserver())
        observer->subscribe(*this, *m_route);
    if (navigator.isTopRoute(*m_route))
        MyUtil::setContext(context());
    if (MyStackMainPanel *main = mainPanel())
        main->addStackSubPanel(m_panel.shared_from_this());
    if (m_panel.isOpened())
        activateParentEvents();
    else
        openParentEvents();
    m_panel.setOpened();
    m_dependenciesSeen = true;
}

void MyStackSubPanelState::didPush() { m_panel.setStatus(MyStackSubPanel::DIDPUSH); }

void MyStackSubPanelState::didPopNext(MyPageRoute &popped)
{
    MyUtil::setContext(context());
    // By identity: a dialog page above is not on the stack, and the page below may share this
    // page's class.
    if (MyStackMainPanel *main = mainPanel())
        main->removeStackSubPanel(popped.page().get());
    activateParentEvents();
    m_panel.setStatus(MyStackSubPanel::ACTIVATE);
}

void MyStackSubPanelState::didPop()
{
    if (interface()) {
        if (MyStackMainPanel *main = mainPanel())
            main->removeStackSubPanel(&m_panel);
        closeParentEvents();
    }
    m_panel.setStatus(MyStackSubPanel::DIDPOP);
}

void MyStackSubPanelState::dispose()
{
    if (m_route)
        if (MyRouteObserver *observer = m_route->navigator().routeObserver())
            observer->unsubscribe(*this);
    if (isCurrentPage()) {
        if (MyStackMainPanel *main = mainPanel())
            main->removeStackSubPanel(&m_panel);
        m_panel.setStatus(MyStackSubPanel::DISPOSE);
    }
    m_route = nullptr;
}

void MyStackSubPanelState::changeOrientation(bool portrait)
{
    MyStackSubPanelInterface *page = interface();
    if (!page || !isMounted())
        return;
    page->changeOrientation(portrait);
    markNeedsBuild();
}

Twin MyStackSubPanelState::build() { return m_panel.build(*this); }

bool MyStackSubPanelState::willPop()
{
    MyStackSubPanelInterface *page = interface();
    if (!page)
        return m_panel.leavesOnBack();
    if (page->canCloseSubPanel()) {
        if (MyStackMainPanel *main = page->getStackMainPanel())
            main->goBack(false);
        else
            UiContext_::dismiss(context());
    }
    return false;
}

bool MyStackSubPanelState::canGoBack() const
{
    if (!m_route || !m_panel.leavesOnBack())
        return false;
    const std::vector<MyPageRoute *> pages = m_route->navigator().pageRoutes();
    return !pages.empty() && pages.front() != m_route;
}

void MyStackSubPanelState::goBack()
{
    if (m_route && m_route->navigator().isTopRoute(*m_route))
        m_route->navigator().maybePop();
}

void MyStackSubPanelState::markNeedsBuild()
{
    if (m_route)
        m_route->markNeedsBuild();
}

void MyStackSubPanelState::openParentEvents()
{
    m_panel.initState();
    if (MyStackSubPanelInterface *page = interface()) {
        page->openSubPanel();
        page->fillStackSubPanelTitleLayout();
    }
}

void MyStackSubPanelState::activateParentEvents()
{
    if (MyStackSubPanelInterface *page = interface()) {
        page->fillStackSubPanelTitleLayout();
        const auto ownContext = context();
        page->changeOrientation(SpecUtil::isPortraitScreenOrientation(ownContext ? ownContext->widget() : nullptr));
        if (MyStackMainPanel *main = page->getStackMainPanel())
            main->checkRefreshPanel();
        page->checkRefreshSubPanel();
        page->activateSubPanel();
    }
    setState();
}

void MyStackSubPanelState::closeParentEvents()
{
    auto page = m_panel.shared_from_this();
    page->beginClosing();
    QCoro::Task<> deactivation = page->stackInterface()->deactivateSubPanel();
    detach(finishClosing(std::move(page), std::move(deactivation)));
}
