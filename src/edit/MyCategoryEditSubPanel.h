#pragma once

// The list editor: MyCategoryEditSubPanel edits one own list. Its row table
// (MyCategoryEditDataStore) is shown by MyCategoryEditListView through MyCategoryEditListAdapter:
// the header row (MyCategoryEditHeaderLayout) and one word row (MyCategoryEditItemLayout) per
// table row. A row is edited in MyCategoryEditNewRowDialog, with the word row card or, for a quiz
// list, the quiz form (MyCategoryEditItemQuizLayout). The rows reach their host only through the
// two editor interfaces, which the downloaded shared list implements too. Nothing reaches the
// database before saveCategory.

#include "edit/MyCategoryEditDataStore.h"
#include "edit/MyCategoryEditHeaderLayoutInterface.h"
#include "edit/MyCategoryEditItemLayoutInterface.h"
#include "edit/MyCategoryEditListView.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3Interface.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/FrameLayout.h"
#include "util/MyVector.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class MyAppMainPanel;
class MyStopInterface;

class MyCategoryEditSubPanel : public MyStackSubPanel,
                               public MyStackSubPanelInterface,
                               public MyPlayMp3Interface,
                               public MyCategoryEditHeaderLayoutInterface,
                               public MyCategoryEditItemLayoutInterface {
public:
    using Text = std::optional<QString>;

    explicit MyCategoryEditSubPanel(MyAppMainPanel &mainPanel);
    ~MyCategoryEditSubPanel() override;

    // The route's page: a new one at every opening, kept as the current instance.
    static std::shared_ptr<MyCategoryEditSubPanel> create(MyAppMainPanel &mainPanel);
    // The newest editor page while it lives, else null.
    static std::shared_ptr<MyCategoryEditSubPanel> current() { return s_current.lock(); }
    // The own-list page and the start screen load their list into the editor they open through
    // this loader, which the route table installs.
    static void installListLoader();

    void initState() override;
    void loadCategoryEditSubPanel(const Text &moduleCode, const Text &categoryCode);
    // Saves in steps of saveStepRows rows, letting the event loop run between them, in one
    // transaction: Cancel in the progress window leaves the stored list as it was. False when the
    // check refused the list or the save was cancelled.
    QCoro::Task<bool> saveCategory();
    bool checkCategory();
    void operation_OTHER_MENU();
    void deleteCategoryWithDialog(const Text &categoryCode);
    void operation_SHARE();
    QCoro::Task<> importFromCSV();
    QCoro::Task<> importFromCSV2(QString path);

    static constexpr int64_t saveStepRows = MyLearnUtil::saveStepRows;

    // --- panel stack
    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;
    void changeOrientation(bool portrait) override;
    void checkRefreshSubPanel() override;
    void refreshSubPanel() override;
    QCoro::Task<> deactivateSubPanel() override;
    QCoro::Task<> closeSubPanel() override;
    bool canCloseSubPanel() override;
    std::shared_ptr<MyPlayMp3> getPlayMp3() override { return m_player; }

    // --- player listener
    void startPlayPlus() override {}
    void playNextPlus() override;
    void pausePlayPlus() override {}
    void stopPlayPlus() override {}

    // --- header row
    Text getCategoryHeaderName() override { return name; }
    Text getCategoryHeaderDescription() override { return description; }
    Text getCategoryHeaderFolderName() override { return folder_name; }
    std::optional<QByteArray> getCategoryHeaderImageTmpData() override { return headerImageTmpData; }
    Text getCategoryHeaderImageUrl() override { return image_url; }
    Text getCategoryHeaderImageAuthor() override { return image_author; }
    Text getSharedState() override { return shared; }
    void setCategoryHeaderNameChanged(const Text &value) override { edit(name, value); }
    void setCategoryHeaderDescriptionChanged(const Text &value) override { edit(description, value); }
    void setCategoryHeaderFolderNameChanged(const Text &value) override { edit(folder_name, value); }
    void setCategorySharedStateChanged(const Text &value) override;
    void setCategoryHeaderFileChanged(const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                      const Text &imageUrl, const Text &author) override;

    // --- word rows
    Text getCategoryHeaderLangEn() override { return lang1; }
    Text getCategoryHeaderLangHu() override { return lang2; }
    Text getCategoryHeaderIsQuiz() override { return is_quiz; }
    void setCategoryItemChanged(bool) override { changed = true; }
    void deleteEditItemLayout(int64_t row) override;

    Twin build(WidgetState &state) override;

    Text moduleCode;
    Text categoryCode;
    Text name, description, folder_name;
    Text lang1 = QString(), lang2 = QString();
    Text is_quiz = QStringLiteral("N");
    Text quiz_header_xml;
    Text difficulty = QString(), primary_tag = QString(), tags = QString();
    Text shared = QStringLiteral("N");
    Text headerImageTmpFileName;
    std::optional<QByteArray> headerImageTmpData;
    Text image_url, image_author;
    int64_t timeSec = 0;
    MyCategoryEditDataStorePtr categoryDS = std::make_shared<MyCategoryEditDataStore>();
    FrameLayout categoryItemsLinearLayout;
    std::unique_ptr<MyCategoryEditListView> categoryEditListView = std::make_unique<MyCategoryEditListView>();
    MyVector<QString> deletedWordCodeV;
    bool mustRefresh = false;
    Button addRowButton;
    QString title;
    bool changed = false;

private:
    void loadList();
    void askShareQuestion();
    QCoro::Task<bool> saveInTransaction(const QString &saveCode, MyStopInterface &owner);
    QCoro::Task<> saveAndClose();
    void deleteOldItem(const QString &saveCode, const Text &wordCode);
    void openNewRow();
    void rebuild();
    // A header value as the learner changed it; the list then holds unsaved edits.
    void edit(Text &field, const Text &value);
    void addTopPageCommands();

    MyAppMainPanel &m_mainPanel;
    std::shared_ptr<MyPlayMp3> m_player;
    MyPageTopBar m_topBar;
    inline static std::weak_ptr<MyCategoryEditSubPanel> s_current;
};
