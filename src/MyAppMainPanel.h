#pragma once

#include "stackpanel/MyRouteObserver.h"
#include "stackpanel/MyStackMainPanel.h"
#include "uiutilandroid/Twin.h"
#include "util/MyColor.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class ImageButton;
class MyNavigator;
class QMainWindow;
class WidgetState;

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

    // The four tool-bar buttons, made at first use and shared by every page's top bar. Pages set
    // their visibility and may set their picture and tooltip, which then win over the ones that
    // getActionIcons gives.
    static ImageButton &downloadMenu();
    static ImageButton &specMenu();
    static ImageButton &searchMenu();
    static ImageButton &otherMenu();

    // The tool bar of a page's top bar: download, add, search and more, in this order.
    std::vector<Twin> getActionIcons(WidgetState &state);

    // What the top page shows: its title, exactly the buttons given (every other one gone), and
    // the top bar's colour and visibility.
    void setTitleLayout(const QString &pageTitle, const std::vector<ImageButton *> &shownButtons,
                        const QColor &barColor = MyColor::MyBlue3, bool barVisible = true);

    // A command of the add or more button for one kind of top page.
    struct TopPageCommand {
        std::function<bool(const MyAppMainPanel &)> isOnTop;
        std::function<void()> run;
    };
    // Tried in order on a press, the first whose page is on top runs; each page kind adds its own
    // command here. On any other top page a press does nothing.
    static inline std::vector<TopPageCommand> specMenuCommands;
    static inline std::vector<TopPageCommand> otherMenuCommands;
    // Runs the first command of commands whose page is on top; false when none is.
    bool runTopPageCommand(const std::vector<TopPageCommand> &commands) const;

    QMainWindow &window() const { return *m_window; }
    MyNavigator &navigator() const { return *m_navigator; }

private:
    void addRoutes();

    std::unique_ptr<QMainWindow> m_window;
    std::shared_ptr<MyNavigator> m_navigator;
};

// The one main panel of the program; every page reaches the main window through it.
inline MyAppMainPanel *myAppMainPanel = nullptr;
