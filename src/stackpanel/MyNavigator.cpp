#include "stackpanel/MyNavigator.h"

#include "prgutil/SpecUtil.h"
#include "stackpanel/MyOverlayRoute.h"
#include "stackpanel/MyRouteObserver.h"
#include "stackpanel/MyStackSubPanel.h"
#include "util/MyException.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/FocusNode.h"
#include "util/MyUtil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QShortcut>
#include <QStackedWidget>

MyNavigator::MyNavigator(QMainWindow &window)
    : m_window(window), m_portrait(SpecUtil::isPortraitScreenOrientation(&window))
{
    m_root = new QWidget;
    m_pages = new QStackedWidget(m_root);
    m_window.setCentralWidget(m_root);
    m_root->installEventFilter(this);
    qApp->installEventFilter(this);
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        auto *shortcut = new QShortcut(key, &m_window);
        connect(shortcut, &QShortcut::activated, this, &MyNavigator::maybePop);
    }
}

// The routes go without their pop and dispose events: the window closes with them.
MyNavigator::~MyNavigator() = default;

void MyNavigator::setRoute(const QString &name, RouteFactory factory) { m_routeTable[name] = std::move(factory); }

void MyNavigator::pushNamed(const QString &name, MyRouteArguments arguments)
{
    const auto it = m_routeTable.find(name);
    if (it == m_routeTable.end())
        throw MyStateError(QStringLiteral("Could not find a generator for route \"%1\"").arg(name));
    auto page = it->second(arguments);
    push(std::make_shared<MyPageRoute>(name, std::move(arguments), std::move(page)));
}

void MyNavigator::pushPage(std::shared_ptr<MyStackSubPanel> page)
{
    push(std::make_shared<MyPageRoute>(QString(), MyRouteArguments(), std::move(page)));
}

void MyNavigator::pushOverlay(QWidget *content, OverlayOptions options)
{
    auto route = std::make_shared<MyOverlayRoute>(content, std::move(options));
    MyOverlayRoute *raw = route.get();
    route->install(m_root, [this, raw] {
        MyUtil::runReportingErrors([this, raw] {
            if (isTopRoute(*raw))
                pop();
        });
    });
    push(std::move(route));
}

void MyNavigator::push(std::shared_ptr<MyRoute> route)
{
    MyRoute *previous = topRoute();
    m_routes.push_back(route);
    // A page shows once its first showing has run and built it, also when that fails.
    struct ShowOnExit {
        MyNavigator &navigator;
        ~ShowOnExit() { navigator.showTopRoutes(); }
    } show{*this};
    if (route->isPageRoute())
        installPage(static_cast<MyPageRoute &>(*route));
    if (m_observer)
        m_observer->didPush(*route, previous);
    if (route->isPageRoute())
        static_cast<MyPageRoute &>(*route).firstBuild();
}

void MyNavigator::installPage(MyPageRoute &route)
{
    route.install(*this, m_pages);
    m_pages->addWidget(route.widget());
}

void MyNavigator::pop()
{
    if (m_routes.size() <= 1)
        return;
    std::shared_ptr<MyRoute> route = std::move(m_routes.back());
    m_routes.pop_back();
    showTopRoutes();
    if (route->isPageRoute()) {
        // The page leaves the window after the pop has been handled, as a toolkit would after its
        // exit transition; scheduled first, so that a failing listener cannot keep it.
        MyUtil::postDelayed(
            [navigator = weak_from_this(), route] {
                if (navigator.lock())
                    static_cast<MyPageRoute &>(*route).dispose();
            },
            0);
    } else {
        static_cast<MyOverlayRoute &>(*route).popped();
    }
    if (m_observer)
        m_observer->didPop(*route, topRoute());
}

// A back command comes from an event of the window, so a page's failure stops here.
namespace {

// Presses the page's button as a click of its widget would; false when the page has none shown.
bool pressKeyButton(Button *button)
{
    auto *widget = button ? qobject_cast<QAbstractButton *>(button->focusNode->widget()) : nullptr;
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    widget->click();
    return true;
}

} // namespace

MyStackSubPanel *MyNavigator::topPageOnly() const
{
    MyRoute *top = topRoute();
    return top && top->isPageRoute() ? static_cast<MyPageRoute &>(*top).page().get() : nullptr;
}

void MyNavigator::maybePop()
{
    MyUtil::runReportingErrors([this] {
        MyRoute *top = topRoute();
        if (!top)
            return;
        if (MyStackSubPanel *page = topPageOnly(); page && pressKeyButton(page->escapeKeyButton()))
            return;
        if (top->isPageRoute()) {
            if (static_cast<MyPageRoute &>(*top).willPop())
                pop();
        } else if (static_cast<MyOverlayRoute *>(top)->isBackDismissible()) {
            pop();
        }
    });
}

MyRoute *MyNavigator::topRoute() const { return m_routes.empty() ? nullptr : m_routes.back().get(); }

std::vector<MyPageRoute *> MyNavigator::pageRoutes() const
{
    std::vector<MyPageRoute *> pages;
    for (const auto &route : m_routes)
        if (route->isPageRoute())
            pages.push_back(static_cast<MyPageRoute *>(route.get()));
    return pages;
}

bool MyNavigator::beginPendingPush(const QString &key)
{
    if (m_pendingPushes.contains(key))
        return false;
    m_pendingPushes.insert(key);
    return true;
}

void MyNavigator::endPendingPush(const QString &key) { m_pendingPushes.remove(key); }

// The top page shows; overlays above it show in their order, the ones a page covers hide.
void MyNavigator::showTopRoutes()
{
    bool covered = false;
    for (auto it = m_routes.rbegin(); it != m_routes.rend(); ++it) {
        MyRoute &route = **it;
        if (route.isPageRoute()) {
            if (!covered && route.widget())
                m_pages->setCurrentWidget(route.widget());
            covered = true;
        } else if (route.widget()) {
            route.widget()->setVisible(!covered);
        }
    }
    for (const auto &route : m_routes)
        if (!route->isPageRoute() && route->widget() && route->widget()->isVisibleTo(m_root))
            route->widget()->raise();
    layOutOverlays();
}

void MyNavigator::layOutOverlays()
{
    m_pages->setGeometry(m_root->rect());
    for (const auto &route : m_routes)
        if (!route->isPageRoute() && route->widget())
            route->widget()->setGeometry(m_root->rect());
}

// Pages read the orientation from the window's size, so the window's own resize decides.
void MyNavigator::followOrientation()
{
    const bool portrait = SpecUtil::isPortraitScreenOrientation(&m_window);
    if (portrait == m_portrait)
        return;
    m_portrait = portrait;
    const std::vector<MyPageRoute *> pages = pageRoutes();
    if (!pages.empty())
        MyUtil::runReportingErrors([top = pages.back(), portrait] { top->changeOrientation(portrait); });
}

// Enter on a field of the window's top page, not on a button of its own.
bool MyNavigator::isEnterForPage(QObject *watched, const QKeyEvent &key) const
{
    if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !topPageOnly())
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    return widget && widget->window() == &m_window && !qobject_cast<const QAbstractButton *>(widget);
}

// A letter typed outside any text field of the window's top page.
bool MyNavigator::isLetterForPage(QObject *watched, const QKeyEvent &key) const
{
    if (key.text().size() != 1 || !key.text().front().isLetterOrNumber()
        || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) || !topPageOnly())
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    return widget && widget->window() == &m_window && !widget->testAttribute(Qt::WA_InputMethodEnabled);
}

bool MyNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_root && event->type() == QEvent::Resize) {
        layOutOverlays();
    } else if (watched == &m_window && event->type() == QEvent::Resize) {
        followOrientation();
    } else if (event->type() == QEvent::KeyPress && isEnterForPage(watched, *static_cast<QKeyEvent *>(event))) {
        bool pressed = false;
        MyUtil::runReportingErrors([&] { pressed = pressKeyButton(topPageOnly()->enterKeyButton()); });
        return pressed;
    } else if (event->type() == QEvent::KeyPress && isLetterForPage(watched, *static_cast<QKeyEvent *>(event))) {
        bool pressed = false;
        MyUtil::runReportingErrors([&] {
            pressed = pressKeyButton(topPageOnly()->onScreenKeyFor(static_cast<QKeyEvent *>(event)->text()));
        });
        return pressed;
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (mouse->button() == Qt::BackButton && widget && widget->window() == &m_window) {
            maybePop();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
