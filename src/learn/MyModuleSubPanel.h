#pragma once

#include "learn/MyListsSubPanel.h"
#include "learn/MyModuleItemLayout.h"
#include "uiutilandroid/ScrollViewA.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

// The first page of the main window: one card for each of the six built-in modules, the tab bar
// and the side drawer's menu button. The newest page is kept for its opener and the refresh of
// every page.
class MyModuleSubPanel : public MyListsSubPanel {
public:
    explicit MyModuleSubPanel(MyAppMainPanel &mainPanel);
    ~MyModuleSubPanel() override;
    // A new page, stored in the class slot.
    static std::shared_ptr<MyModuleSubPanel> create(MyAppMainPanel &mainPanel);
    static std::shared_ptr<MyModuleSubPanel> kept() { return s_kept; }
    static void forgetKept() { s_kept.reset(); }

    void initState() override { loadModuleSubPanel(); }
    void loadModuleSubPanel();
    void refreshSubPanel() override;
    void fillStackSubPanelTitleLayout() override { showTitleLayout({}); }
    Twin build(WidgetState &state) override;

    std::vector<std::unique_ptr<MyModuleItemLayout>> moduleItemV;
    ScrollViewA scrollView;

private:
    int64_t cardsToFill() const;
    void fillAllCardsAfterFirstPaint(WidgetState &state);

    bool m_fillAllCards = false;
    QPointer<QObject> m_fillWatch;
    inline static std::shared_ptr<MyModuleSubPanel> s_kept;
};
