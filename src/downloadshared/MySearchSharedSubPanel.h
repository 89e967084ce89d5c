#pragma once

// Shared lists: MySearchSharedSubPanel finds the lists other learners shared (the recommended
// ones while the search is empty, else the server's hits, 50 at a time, through
// MySearchSharedThread) and shows them grouped in MySearchSharedResultListView through
// MySearchSharedResultExpandableAdapter: a MySearchSharedHeaderLayout per group and a
// MySearchSharedItemLayout per list. Choosing a list downloads its words and opens them on
// MyDownloadSharedSubPanel, where they are saved as an own list or played as a game.

#include "downloadshared/MySearchSharedDataStore.h"
#include "downloadshared/MySearchSharedResultListView.h"
#include "downloadshared/MySearchSharedThreadInterface.h"
#include "edit/MyCategoryEditDataStore.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <memory>

class MyAppMainPanel;
class MySearchSharedResultExpandableAdapter;
class MySearchSharedThread;

class MySearchSharedSubPanel : public MyStackSubPanel,
                               public MyStackSubPanelInterface,
                               public MySearchSharedThreadInterface {
public:
    static constexpr int64_t nextPageGapMs = 500;
    static constexpr int nearEndPx = 30;
    static constexpr int64_t columnWidth = 600;

    explicit MySearchSharedSubPanel(MyAppMainPanel &mainPanel);
    ~MySearchSharedSubPanel() override;

    // The route's page, kept as the current instance.
    static std::shared_ptr<MySearchSharedSubPanel> create(MyAppMainPanel &mainPanel);
    // The newest search page while it lives, else null: rows and late replies reach it only so.
    static std::shared_ptr<MySearchSharedSubPanel> current() { return s_current.lock(); }

    void initState() override;
    void loadSearchSharedSubPanel();
    void operation_SEARCH(bool newSearch);
    void operation_SEARCH_CONTINUE();
    bool operation_INIT_RECOMM();
    void initSearchSharedResults(const MySearchSharedDataStorePtr &page, int64_t fromRow) override;
    void splitRecommResult();
    // Downloads the list of that row of the shown table and opens it on the download page.
    void operation_SELECT_ITEM(int64_t row);
    // The words of a download reply; a "category" tag's "quiz_header_xml" and "folder_name" replace
    // those of the chosen row (row 0 of chosen).
    static MyCategoryEditDataStorePtr importDownloadSharedXML(const QString &reply, MySearchSharedDataStore &chosen);
    // The address of the download of the list in row 0 of chosen.
    static QString downloadUrl(const MySearchSharedDataStore &chosen);

    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;
    void checkRefreshSubPanel() override { mustRefresh = false; }
    void refreshSubPanel() override { mustRefresh = false; }
    QCoro::Task<> closeSubPanel() override;
    Twin build(WidgetState &state) override;

    bool isRecommMode() const { return recommMode; }
    const std::shared_ptr<MySearchSharedThread> &currentJob() const { return m_job; }

    QString title;
    EditText searchEditTextX;
    ImageButton searchImageButton;
    MySearchSharedResultListView searchResultListView;
    std::shared_ptr<MySearchSharedResultExpandableAdapter> adapter;
    LinearLayout searchCommentLinearLayout;
    TextView searchCommentTextView;
    Button searchCommentButton;
    bool recommMode = true;
    int64_t lastNextPageMs = 0;
    bool mustRefresh = false;

private:
    // The page is held weakly: a list whose words arrive after the page closed opens nowhere.
    static QCoro::Task<> download(std::weak_ptr<MySearchSharedSubPanel> page, MySearchSharedDataStorePtr chosen);
    void showComment(const QString &text, bool withButton);
    void redraw();
    Twin searchBar(WidgetState &state);

    MyAppMainPanel &m_mainPanel;
    MyPageTopBar m_topBar;
    std::shared_ptr<MySearchSharedThread> m_job;
    inline static std::weak_ptr<MySearchSharedSubPanel> s_current;
};
