#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"

#include <QColor>

class MyAppMainPanel;

// What the message and the count-down page share: both stand in front of the Choose page while
// its script waits for them, show no title or tool bar, and on closing let the waiting script
// play on.
class MyLearnInterludeSubPanel : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    MyLearnInterludeSubPanel(MyAppMainPanel &mainPanel, QColor barColor);

    MyStackMainPanel *getStackMainPanel() override;
    // On top only: no title, no tool-bar button, the page's bar colour, the bar hidden.
    void fillStackSubPanelTitleLayout() override;
    void checkRefreshSubPanel() override;
    // Nothing to rebuild: the flag is cleared.
    void refreshSubPanel() override { reload = false; }

    bool reload = false;

protected:
    // The Choose page on the stack plays on after the token that opened this page; without one
    // nothing happens. An error goes to the error box.
    void restartChooseScript();
    // Closes this page through the main window; an error goes to the error box.
    void close();
    // The hidden bar that keeps the page's colour.
    Twin buildTopBar(WidgetState &state);

    MyAppMainPanel &m_mainPanel;

private:
    QColor m_barColor;
    MyPageTopBar m_topBar;
};
