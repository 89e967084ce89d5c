#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"

#include <QString>

#include <map>
#include <memory>

class MyAppMainPanel;

// The page of a route whose screen is not part of the program yet: a top bar with the back arrow
// and the tool bar set up as the page it stands for sets it, and a line saying so. Like the single-instance pages it stands for, the
// newest page of each route is kept for its opener.
class MyNotBuiltSubPanel : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    MyNotBuiltSubPanel(MyAppMainPanel &mainPanel, QString routeName, QString title);

    const QString &routeName() const { return m_routeName; }
    const QString &title() const { return m_title; }

    // The newest page made for the route, or null.
    static std::shared_ptr<MyNotBuiltSubPanel> kept(const QString &routeName);
    static void keep(const std::shared_ptr<MyNotBuiltSubPanel> &page);
    static void forgetKept() { s_kept.clear(); }

    // Runs the route argument "runAfterOpen", as the pages it stands for do.
    void initState() override;
    Twin build(WidgetState &state) override;
    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;

private:
    MyAppMainPanel &m_mainPanel;
    QString m_routeName;
    QString m_title;
    MyPageTopBar m_topBar;
    inline static std::map<QString, std::shared_ptr<MyNotBuiltSubPanel>> s_kept;
};
