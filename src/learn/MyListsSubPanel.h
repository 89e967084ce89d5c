#pragma once

#include "learn/MyModuleBottomBar.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"

#include <QString>

#include <vector>

class ImageButton;
class MyAppMainPanel;

// What the module list and the category browser share: the main window, the page's own reload
// flag and title, the tab bar, and the page frame of top bar, content and tab bar, which the
// orientation arranges.
class MyListsSubPanel : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    explicit MyListsSubPanel(MyAppMainPanel &mainPanel);

    // Reloads when the main window's refresh-all flag or the page's own flag is set.
    void checkRefreshSubPanel() override;
    void changeOrientation(bool portrait) override;
    MyStackMainPanel *getStackMainPanel() override;

    MyAppMainPanel &mainPanel;
    bool mustRefresh = false;
    QString curTitle;
    MyModuleBottomBar bottomBar;

protected:
    // On top of the stack only: the title, the search button and the buttons given, on the
    // default bar colour.
    void showTitleLayout(std::vector<ImageButton *> buttons);
    // The orientation of the screen the page is on.
    bool portraitScreen() const;
    // The top bar over the content beside (landscape) or above (portrait) the tab bar.
    Twin buildPage(WidgetState &state, Twin content);

    MyPageTopBar topBar;

private:
    bool m_portrait = false;
};
