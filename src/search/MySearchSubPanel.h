#pragma once

// The dictionary search: MySearchThread searches own words, modules and dictionaries and hands
// its result table to a MySearchThreadInterface. The search page MySearchSubPanel searches at
// every change of its query field and shows the hits in an expandable list through
// MySearchResultExpandableAdapter: group 0 holds the settings row MySearchItemStartLayout, each
// further group one run of hits of a module, each hit a MySearchItemLayout whose controls call
// the page's hit actions.

#include "learn/MyLearnExerciseHandOver.h"
#include "mp3/MyPlayMp3Interface.h"
#include "search/MySearchThreadInterface.h"
#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyAppMainPanel;
class MyExpandableListView;
class MyPlayMp3;
class MySearchResultExpandableAdapter;
class MySearchThread;

class MySearchSubPanel : public MyStackSubPanel,
                         public MyStackSubPanelInterface,
                         public MySearchThreadInterface,
                         public MyPlayMp3Interface,
                         public MyLearnExerciseHandOver {
public:
    using Text = std::optional<QString>;

    // The 54 single-character word delimiters: ASCII punctuation and white space, the no-break
    // space, dashes and the soft hyphen, typographic quotes, guillemets, primes and the Greek marks.
    static const QString &initSearchDelimsStr();

    // Stores itself in mySearchSubPanel; made through create, which keeps it.
    explicit MySearchSubPanel(MyAppMainPanel &mainPanel);
    ~MySearchSubPanel() override;

    // The one page of the route "/search", kept for the program's life; the learning start screen
    // reaches it through the route's hand-over slot.
    static std::shared_ptr<MySearchSubPanel> create(MyAppMainPanel &mainPanel);
    static std::shared_ptr<MySearchSubPanel> kept() { return s_kept; }
    // Forgets the page and every option the page keeps class-wide (tests, a new main window).
    static void forgetKept();
    // A dictionary file is open in the module registry.
    static bool isDictionaryInstalled();
    // The page through which the rows, the settings row and the learning engine reach it.
    inline static MySearchSubPanel *mySearchSubPanel = nullptr;

    // --- options, kept class-wide so they outlive the page and the settings row
    inline static bool searchWholeWordsOnly = false;
    inline static bool searchInExampleSentences = false;
    inline static bool searchInExternalDictionaries = true;
    // The target own list (a list code of "CUSTOM").
    inline static Text searchCategoryToAdd;
    inline static Text searchCountText;
    static inline const QString LAST_SEARCH_CATEGORY_TO_ADD = QStringLiteral("LAST_SEARCH_CATEGORY_TO_ADD");

    // --- page
    void initState() override;
    Twin build(WidgetState &state) override;
    void loadSearchSubPanel();
    // Redraws the page while it is shown.
    void redraw();

    // --- called by the shell and the learning engine
    void operation_SEARCH(const QString &text);
    void operation_CLEAR();
    void operation_set_dizeSearch(bool direction);
    void operation_set_searchWholeWordsOnlyCheckBox_checked(bool value);
    void operation_set_searchInExampleSentences_checked(bool value);
    void operation_set_searchInExternalDictionariesCheckBox_checked(bool value);
    void operation_set_searchCategoryToAdd_value(const Text &categoryCode);
    void operation_set_searchCountTextView_text(const Text &text);
    void operation_set_searchCountTextView_visibility(int64_t visibility);
    void operation_set_searchCategoryLinearLayout_visibility(int64_t visibility);
    void refreshSearchCategoryToAddButtonText() override;
    // The learning engine's search of a text: whole words, no examples, with dictionaries.
    void searchFromLearning(bool direction, const QString &text);
    // The words of a word list as hits, each under its module.
    void loadModuleWordList(const Text &moduleCode, const Text &categoryCode, const Text &subCategoryCode,
                            bool withKnown, bool withUnknown, bool withChecked, bool withUnchecked) override;

    // --- typing and results
    void textChanged();
    void tellWhenWordsAreCut(const QString &text);
    void initSearchResults(MySearchDataStorePtr results, const MyVector<QString> &tokens, bool direction) override;
    void initListView() override;
    void splitResult();

    // --- the settings row's check boxes
    void searchWholeWordsOnlyCheckBoxChanged(bool value);
    void searchInExampleSentencesCheckBoxChanged(bool value);
    void searchInExternalDictionariesCheckBoxChanged(bool value);

    // --- hit actions
    void searchAddImageButtonClicked(int64_t row);
    void searchAddToCustomCategory(const Text &wordCode);
    void searchAddToCustomCategory2(const Text &categoryCode, const Text &categoryName, const Text &wordCode);
    void enSearchWordTextViewClicked(int64_t row);
    void huSearchWordTextViewClicked(int64_t row);
    void playWord(const Text &wordCode, bool english, bool example);
    void operationChooser(const Text &wordCode, bool example);
    QString getWord(const Text &wordCode, bool english, bool example);

    // --- player
    void startPlayPlus() override {}
    void playNextPlus() override;
    void pausePlayPlus() override {}
    void stopPlayPlus() override {}

    // --- page stack
    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;
    void checkRefreshSubPanel() override;
    void refreshSubPanel() override { mustRefresh = false; }
    QCoro::Task<> deactivateSubPanel() override;
    QCoro::Task<> closeSubPanel() override;
    std::shared_ptr<MyPlayMp3> getPlayMp3() override { return playMp3; }

    MyAppMainPanel &mainPanel;
    bool mustRefresh = false;
    bool queryWordsCutTold = false;
    std::shared_ptr<MyPlayMp3> playMp3;
    QString title;
    LinearLayout searchColumn;
    EditText searchEditTextX;
    std::unique_ptr<MyExpandableListView> searchResultExpandableListView;
    std::shared_ptr<MySearchResultExpandableAdapter> mySearchResultExpandableAdapter;
    ImageButton dizeSearchImageButton;
    ImageButton searchImageButton;
    LinearLayout searchCommentLinearLayout;
    TextView searchCommentTextView;
    // true: English to Hungarian.
    bool dizeSearch = true;
    std::unique_ptr<MySearchThread> mySearchThread;

    static constexpr int64_t columnWidth = 550;
    static constexpr int64_t fullTable = 300;

private:
    Twin searchBar(WidgetState &state);
    void reloadAfterDictionaryDownload();

    MyPageTopBar m_topBar;
    inline static std::shared_ptr<MySearchSubPanel> s_kept;
};
