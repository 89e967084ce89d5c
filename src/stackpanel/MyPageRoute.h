#pragma once

#include "stackpanel/MyRoute.h"
#include "util/MyHashMap.h"
#include "util/Value.h"

#include <QString>

#include <functional>
#include <memory>

class MyNavigator;
class MyStackSubPanel;
class MyStackSubPanelState;
class UiContext;
class ViewHost;

using MyRouteArguments = std::shared_ptr<MyHashMap<QString, Value>>;
using MyPageBuilder = std::function<std::shared_ptr<MyStackSubPanel>()>;

// A full-window page route. The route keeps its page and the page's state alive while it is on
// the navigator, covered or not; an unnamed route is one shown from a page object.
class MyPageRoute : public MyRoute {
public:
    MyPageRoute(QString name, MyRouteArguments arguments, std::shared_ptr<MyStackSubPanel> page);
    ~MyPageRoute() override;

    bool isPageRoute() const override { return true; }
    const QString &name() const { return m_name; }
    // The route arguments; an empty map when the route was pushed without any.
    const MyRouteArguments &arguments() const { return m_arguments; }
    const std::shared_ptr<MyStackSubPanel> &page() const { return m_page; }
    const std::shared_ptr<UiContext> &context() const { return m_context; }
    MyNavigator &navigator() const { return *m_navigator; }

    // The navigator's part: makes the page's host widget under parent, then runs the first
    // showing of the page and builds it.
    void install(MyNavigator &navigator, QWidget *parent);
    void firstBuild();
    // The back guard of the page: whether a back command may pop this route.
    bool willPop();
    // The window turned while this page is on top.
    void changeOrientation(bool portrait);
    // Asks the page's host for one rebuild from the event loop.
    void markNeedsBuild();
    // The page has left the window for good.
    void dispose();

private:
    QString m_name;
    MyRouteArguments m_arguments;
    std::shared_ptr<MyStackSubPanel> m_page;
    std::shared_ptr<MyStackSubPanelState> m_state;
    std::shared_ptr<UiContext> m_context;
    MyNavigator *m_navigator = nullptr;
    QPointer<ViewHost> m_host;
};
