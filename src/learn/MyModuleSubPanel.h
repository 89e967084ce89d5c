#pragma once

#include "learn/MyModuleBottomBar.h"
#include "learn/MyModuleItemLayout.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/ScrollViewA.h"

#include <QString>

#include <memory>
#include <vector>

class MyAppMainPanel;

// The first page of the main window: one card for each of the six built-in modules, the tab bar
// and the side drawer's menu button. The newest page is kept for its opener and the refresh of
// every page.
class MyModuleSubPanel : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    explicit MyModuleSubPanel(MyAppMainPanel &mainPanel);
    // A new page, stored in the class slot.
    static std::shared_ptr<MyModuleSubPanel> create(MyAppMainPanel &mainPanel);
    static std::shared_ptr<MyModuleSubPanel> kept() { return s_kept; }
    static void forgetKept() { s_kept.reset(); }

    void initState() override { loadModuleSubPanel(); }
    void loadModuleSubPanel();
    void checkRefreshSubPanel() override;
    void refreshSubPanel() override;
    void fillStackSubPanelTitleLayout() override;
    void changeOrientation(bool portrait) override;
    MyStackMainPanel *getStackMainPanel() override;
    Twin build(WidgetState &state) override;

    MyAppMainPanel &mainPanel;
    bool mustRefresh = false;
    QString curTitle;
    std::vector<std::unique_ptr<MyModuleItemLayout>> moduleItemV;
    MyModuleBottomBar bottomBar;
    ScrollViewA scrollView;

private:
    bool m_portrait = false;
    MyPageTopBar m_topBar;
    inline static std::shared_ptr<MyModuleSubPanel> s_kept;
};
