#pragma once

#include "downloadimage/MyImageSearchDataStore.h"
#include "downloadimage/MyImageSearchResultGridView.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/ImageButton.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyAppMainPanel;
class MyImageSearchResultAdapter;
class MyImageSearchSelectDialogInterface;
class QWidget;

// The picture search: a query field and a grid of previews from the server, 40 at a time, paged
// on as the grid is scrolled to its end. A tap on a preview opens the preview dialog; its Ok
// closes both and hands the picture to the receiver. It is the page of "/image_search" (with a
// main window) or the body of MyImageSearchSubPanelDialog (without one; host is the dialog).
class MyImageSearchSubPanel : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    static constexpr int pageSize = 40;
    static constexpr int64_t nextPageGapMs = 500;
    static constexpr int nearEndPx = 30;
    static constexpr int searchBarHeight = 55;
    // The top bar and the search bar with its margins, above the grid.
    static constexpr int barsHeight = MyPageTopBar::preferredHeight + searchBarHeight + 2 * 8;
    // What a search reply may take.
    static constexpr int64_t maxReplyBytes = int64_t(16) << 20;
    // The name the picture service is shown by.
    static QString serviceName() { return QStringLiteral("Open Pictures"); }

    // In the dialog form mainPanel is null and host is the dialog that shows this search.
    MyImageSearchSubPanel(MyAppMainPanel *mainPanel, MyStackSubPanel *host = nullptr);
    ~MyImageSearchSubPanel() override;

    // Reads "word" and "imageSelectRunnable" ("lang" is ignored).
    void initState() override;
    void loadImageSearchSubPanel(const QString &word, std::shared_ptr<MyImageSearchSelectDialogInterface> receiver);
    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;
    void changeOrientation(bool portrait) override;
    QCoro::Task<> closeSubPanel() override;
    Twin build(WidgetState &state) override;
    // The search bar and the grid, without the page's top bar.
    Twin buildBody(WidgetState &state);

    // A new search from the field, or the next page of the last query.
    void operation_START_SEARCH(bool newSearch);
    void operation_SEARCH_CONTINUE();
    static MyImageSearchDataStorePtr importImageSearchXML(const QString &reply);
    void operation_SELECT_ITEM(int64_t row);
    // "Pixa-" + id + "." + the extension of the address's path when that is a picture extension,
    // else "Pixa-" + id alone (the preview completes it from the picture's format).
    static QString pictureFileName(int64_t id, const QString &webAddress);

    // The address of one search request.
    static QString searchUrl(const QString &query, int64_t fromRow);
    // The window the page is shown in, or null.
    const QWidget *contextWidget() const;
    MyStackSubPanel &host() const { return *m_host; }
    // Closed, or its dialog closed: replies and pictures that arrive now land nowhere.
    bool isClosed() const;
    bool isRequestRunning() const { return m_running != 0; }

    QString title;
    ImageButton imageSearchImageButton;
    ImageButton cancelImageButton;
    EditText imageSearchEditTextX;
    MyImageSearchResultGridView imageSearchGridView;
    std::shared_ptr<MyImageSearchResultAdapter> adapter;
    MyImageSearchDataStorePtr lastPage;
    std::shared_ptr<MyImageSearchSelectDialogInterface> imageSelectRunnable;
    QString lastQuery;
    int64_t rowsLoaded = 0;
    int64_t lastNextPageMs = 0;

private:
    QCoro::Task<> request(QString query, bool newSearch, uint64_t number);
    void applyPage(const MyImageSearchDataStorePtr &page, const QString &query);
    void repaint();
    // True while the grid's rows, at the window's tile size, leave the window's grid area unfilled.
    bool gridFitsTheWindow() const;
    // Empties the previews once the search that filled them closes.
    void forgetPreviews();

    MyAppMainPanel *m_mainPanel;
    MyStackSubPanel *m_host;
    MyPageTopBar m_topBar;
    // The number of the running request (0: none) and of the last one started; a reply of any
    // other number was superseded by a new search and is dropped.
    uint64_t m_running = 0;
    uint64_t m_lastStarted = 0;
    bool m_closed = false;
    inline static const MyImageSearchSubPanel *s_previewsOwner = nullptr;
};
