#pragma once

#include <QCoro/QCoroTask>

#include <memory>

class MyPlayMp3;
class MyStackMainPanel;

// The operations through which the panel stack tells a page that it opens, comes to the front
// again, must refresh, is about to close and closes. Listed in the order of their first call;
// all but getStackMainPanel and fillStackSubPanelTitleLayout have a default.
class MyStackSubPanelInterface {
public:
    virtual ~MyStackSubPanelInterface() = default;

    // Once per page object, right after its initState.
    virtual void openSubPanel() {}
    virtual MyStackMainPanel *getStackMainPanel() = 0;
    // Writes the title and tool bar for this page; pages do it only while they are on top.
    virtual void fillStackSubPanelTitleLayout() = 0;
    virtual void changeOrientation(bool portrait) { (void)portrait; }
    // Reloads when the main window's refresh-all flag or the page's own flag is set.
    virtual void checkRefreshSubPanel() {}
    virtual void refreshSubPanel() {}
    virtual void activateSubPanel() {}
    // Only just before closeSubPanel, never when the page is merely covered.
    virtual QCoro::Task<> deactivateSubPanel();
    virtual QCoro::Task<> closeSubPanel();
    // False stops a back command or a closing helper; the page then asks the user itself.
    virtual bool canCloseSubPanel() { return true; }
    virtual std::shared_ptr<MyPlayMp3> getPlayMp3() { return nullptr; }
};
