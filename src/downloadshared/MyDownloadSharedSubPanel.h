#pragma once

#include "downloadshared/MySearchSharedDataStore.h"
#include "edit/MyCategoryEditDataStore.h"
#include "edit/MyCategoryEditHeaderLayoutInterface.h"
#include "edit/MyCategoryEditItemLayoutInterface.h"
#include "edit/MyCategoryEditListView.h"
#include "mp3/MyPlayMp3Interface.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/Button.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyAppMainPanel;
class MyStopInterface;

// A downloaded shared list, read-only in the editor's list: "Download" saves it as an own list
// that remembers where it came from (a later download of the same list may refresh it),
// "Give_it_a_go" plays it at once against computer opponents. Only the list's picture can be
// changed here.
class MyDownloadSharedSubPanel : public MyStackSubPanel,
                                 public MyStackSubPanelInterface,
                                 public MyPlayMp3Interface,
                                 public MyCategoryEditHeaderLayoutInterface,
                                 public MyCategoryEditItemLayoutInterface {
public:
    using Text = std::optional<QString>;

    explicit MyDownloadSharedSubPanel(MyAppMainPanel &mainPanel);
    ~MyDownloadSharedSubPanel() override;

    // The route's page, kept as the current instance.
    static std::shared_ptr<MyDownloadSharedSubPanel> create(MyAppMainPanel &mainPanel);
    // The newest download page while it lives, else null.
    static std::shared_ptr<MyDownloadSharedSubPanel> current() { return s_current.lock(); }

    void initState() override;
    // The values of row 0 of chosen and the list's words; the list shows once the word-list
    // modules are there.
    void loadDownloadSharedSubPanel(const MySearchSharedDataStore &chosen, MyCategoryEditDataStorePtr words);
    void loadDownloadSharedSubPanel2();
    // The "Download" button: a list saved from this shared list before is offered for a refresh.
    void saveAndLearnCategory();
    // Saves into the own list of that code, or into a new one, in steps that let the event loop
    // run, in one transaction: Cancel in the progress window leaves the own lists as they were.
    // False when the check refused the list or the save was cancelled.
    QCoro::Task<bool> saveAndLearnCategory2(Text existingCode);
    bool checkCategory();
    // Tells the server once per page that the list was downloaded.
    void setToDownloaded();
    void askToViewDownloadedWordlist();
    // The "Give_it_a_go" button.
    void operation_GIVE_IT_A_GO();
    void operation_OTHER_MENU();

    // --- panel stack
    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;
    void checkRefreshSubPanel() override { mustRefresh = false; }
    void refreshSubPanel() override { mustRefresh = false; }
    QCoro::Task<> deactivateSubPanel() override;
    QCoro::Task<> closeSubPanel() override;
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
    // A saved list is never shared.
    Text getSharedState() override { return QStringLiteral("N"); }
    void setCategoryHeaderNameChanged(const Text &value) override;
    void setCategoryHeaderDescriptionChanged(const Text &value) override;
    void setCategoryHeaderFolderNameChanged(const Text &value) override;
    void setCategorySharedStateChanged(const Text &) override {}
    void setCategoryHeaderFileChanged(const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                      const Text &imageUrl, const Text &author) override;

    // --- word rows: read-only here
    Text getCategoryHeaderLangEn() override { return lang1; }
    Text getCategoryHeaderLangHu() override { return lang2; }
    Text getCategoryHeaderIsQuiz() override { return is_quiz; }
    void setCategoryItemChanged(bool) override {}
    void deleteEditItemLayout(int64_t) override {}

    Twin build(WidgetState &state) override;

    Text program_type, module_code, category_code;
    int64_t reg_email_id = 0;
    Text name, description, folder_name, image_url, image_author;
    Text lang1, lang2, is_quiz, quiz_header_xml, difficulty, primary_tag, tags;
    MyCategoryEditDataStorePtr categoryDS = std::make_shared<MyCategoryEditDataStore>();
    Text headerImageTmpFileName;
    std::optional<QByteArray> headerImageTmpData;
    QString title;
    Button downloadButton;
    Button giveItAGoButton;
    // Null until the list is set up.
    std::unique_ptr<MyCategoryEditListView> categoryEditListView;
    bool downloadCounted = false;
    bool mustRefresh = false;

private:
    QCoro::Task<bool> saveInTransaction(const QString &saveCode, const Text &existingCode, MyStopInterface &owner);
    void rebuild();
    static void addTopPageCommands();

    MyAppMainPanel &m_mainPanel;
    std::shared_ptr<MyPlayMp3> m_player;
    MyPageTopBar m_topBar;
    inline static std::weak_ptr<MyDownloadSharedSubPanel> s_current;
};
