#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"

#include <QString>

class MyAppMainPanel;

// A page of the stack for tests of the shell: a top bar with its title and the back arrow, and
// the route it was opened as.
class PlainTestPage : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    PlainTestPage(MyAppMainPanel &mainPanel, QString routeName, QString title);

    const QString &routeName() const { return m_routeName; }
    const QString &title() const { return m_title; }

    // Runs the route argument "runAfterOpen", as the program's pages do.
    void initState() override;
    Twin build(WidgetState &state) override;
    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;

private:
    MyAppMainPanel &m_mainPanel;
    QString m_routeName;
    QString m_title;
    MyPageTopBar m_topBar;
};
