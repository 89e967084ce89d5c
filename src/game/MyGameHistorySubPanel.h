#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/TextView.h"

#include <QString>

#include <cstdint>
#include <memory>

class MyAppMainPanel;
class MyGameHistoryResultListView;

// The games hosted or played on this computer, newest first: a click opens one on the game page,
// a long press offers to delete it. The page exists once; the game page flags it for a reload
// whenever it stores a game or closes.
class MyGameHistorySubPanel : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    explicit MyGameHistorySubPanel(MyAppMainPanel &mainPanel);
    ~MyGameHistorySubPanel() override;

    // The route's page, kept for the openers and for the flag.
    static std::shared_ptr<MyGameHistorySubPanel> create(MyAppMainPanel &mainPanel);
    static std::shared_ptr<MyGameHistorySubPanel> kept() { return s_kept; }
    static void forgetKept() { s_kept.reset(); }

    QString curTitle;
    std::unique_ptr<MyGameHistoryResultListView> listView;
    TextView commentTextView;
    bool mustRefresh = false;

    void initState() override;
    void loadGameHistoryMainLayout();
    Twin build(WidgetState &state) override;
    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;
    void checkRefreshSubPanel() override;
    void refreshSubPanel() override;
    void activateSubPanel() override;
    void fillListView();
    void handleCommentLayout();
    // The long press's menu of the item at position.
    void itemOperatorChooser(int64_t position, int64_t gameId, const QString &name);
    void deleteGameWithDialog(int64_t position, int64_t gameId, const QString &name);

private:
    void rebuild();

    MyAppMainPanel &m_mainPanel;
    MyPageTopBar m_topBar;
    inline static std::shared_ptr<MyGameHistorySubPanel> s_kept;
};
