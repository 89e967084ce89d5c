#pragma once

#include "stackpanel/MyRouteObserver.h"
#include "stackpanel/MyStackMainPanel.h"
#include "util/MyColor.h"

#include <QColor>
#include <QString>

#include <memory>

class MyNavigator;
class QMainWindow;

// The main window: its page stack, the route table every page is opened through, the route
// observer the pages subscribe to, and the title and top-bar settings that the top page sets.
class MyAppMainPanel : public MyStackMainPanel {
public:
    // Stores itself in myAppMainPanel.
    MyAppMainPanel();
    ~MyAppMainPanel() override;

    MyRouteObserver routeObserver;
    QString title;
    QColor actionBarColor = MyColor::MyBlue3;
    bool actionBarVisible = true;

    // Shows the first route, "/module", at the bottom of the stack.
    void start();
    // Flags every kept page to reload at the next refresh pass.
    void mustRefreshAll();
    // Pauses the player of every stacked page that has one, without waiting.
    void pausePlay();

    QMainWindow &window() const { return *m_window; }
    MyNavigator &navigator() const { return *m_navigator; }

private:
    void addRoutes();

    std::unique_ptr<QMainWindow> m_window;
    std::shared_ptr<MyNavigator> m_navigator;
};

// The one main panel of the program; every page reaches the main window through it.
inline MyAppMainPanel *myAppMainPanel = nullptr;
