#pragma once

#include "stackpanel/MyPageRoute.h"
#include "util/UiNavigator.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class MyOverlayRoute;
class MyRoute;
class MyRouteObserver;
class MyStackSubPanel;
class QKeyEvent;
class QMainWindow;
class QStackedWidget;

// The program's route stack over one main window. Page routes live in a stacked widget, so a
// covered page keeps its widgets; overlay routes lie over them behind a barrier. Back commands
// (Escape, Alt+Left, the mouse's back button, a page bar's back arrow through maybePop) ask the
// top page's guard before anything is popped; on a dialog page Escape presses its cancel button
// and Enter its default button instead, and a letter typed outside a text field presses the
// page's matching on-screen key. When a resize turns the window (taller than wide or
// the other way round), the top page is told once per turn; a covered page learns it on coming back.
class MyNavigator : public QObject, public UiNavigator, public std::enable_shared_from_this<MyNavigator> {
    Q_OBJECT
public:
    using RouteFactory = std::function<std::shared_ptr<MyStackSubPanel>(const MyRouteArguments &)>;

    explicit MyNavigator(QMainWindow &window);
    ~MyNavigator() override;

    void setRoute(const QString &name, RouteFactory factory);
    void setRouteObserver(MyRouteObserver *observer) { m_observer = observer; }
    MyRouteObserver *routeObserver() const { return m_observer; }

    // Pushes a page route built by the table; a name outside the table throws and opens nothing.
    void pushNamed(const QString &name, MyRouteArguments arguments = {});
    // Pushes an unnamed page route that shows the given page object.
    void pushPage(std::shared_ptr<MyStackSubPanel> page);
    void pushOverlay(QWidget *content, OverlayOptions options) override;
    void pop() override;
    // A back command: pops the top route only when its guard agrees.
    void maybePop();

    MyRoute *topRoute() const;
    bool isTopRoute(const MyRoute &route) const { return topRoute() == &route; }
    std::vector<MyPageRoute *> pageRoutes() const;

    // The double-click guard of delayed pushes: false when a push under this key is still waiting.
    bool beginPendingPush(const QString &key);
    void endPendingPush(const QString &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void push(std::shared_ptr<MyRoute> route);
    void installPage(MyPageRoute &route);
    void showTopRoutes();
    void layOutOverlays();
    void followOrientation();
    // The top route's page when the top route is a page route, not an overlay.
    MyStackSubPanel *topPageOnly() const;
    bool isEnterForPage(QObject *watched, const QKeyEvent &key) const;
    bool isLetterForPage(QObject *watched, const QKeyEvent &key) const;

    QMainWindow &m_window;
    QPointer<QWidget> m_root;
    QStackedWidget *m_pages = nullptr;
    std::map<QString, RouteFactory> m_routeTable;
    std::vector<std::shared_ptr<MyRoute>> m_routes;
    MyRouteObserver *m_observer = nullptr;
    QSet<QString> m_pendingPushes;
    bool m_portrait = false;
};
