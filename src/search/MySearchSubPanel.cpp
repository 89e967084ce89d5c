#include "search/MySearchSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchItemLayout.h"
#include "search/MySearchItemStartLayout.h"
#include "search/MySearchResultExpandableAdapter.h"
#include "search/MySearchThread.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "sync/MySyncDisplayThread.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/MyExpandableListView.h"
#include "uiutilandroid/MyExpandableListViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyRunnable.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double queryTextSize = 16;
constexpr double hintTextSize = 16;
constexpr int64_t directionButtonSize = 32;
constexpr int64_t listMinHeight = 100;
constexpr QRgb barColor = 0xF2FFFFFF;
constexpr QRgb hintColor = 0xFFFFFFFF;

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

bool dictionaryFilesInFolder()
{
    return !QDir(MyDbUtil::getDatabasePath()).entryList({u"*.wdic"_s}, QDir::Files).isEmpty();
}

// A dictionary of the catalogue that is missing or out of date.
bool dictionaryMissingFromCatalogue()
{
    const auto site = MyDownloadSite::getDownloadSiteForModuleCode(QString());
    if (!site)
        return false;
    const MyDownloadStatus status(site);
    return status.isNeedToDownload(QString()) || status.isNeedToRefresh(QString());
}

// The selection comes ordered by module and code; the learner knows the list in its own order.
void inListOrder(std::vector<MySearchSubPanel::Text> &codes, const MySearchSubPanel::Text &moduleCode,
                 const MySearchSubPanel::Text &categoryCode)
{
    const auto entries = db().getLearnCategoryDetails(moduleCode, categoryCode, std::nullopt, true);
    const int64_t codeColumn = entries->getColumnNumber(u"word_code"_s);
    QHash<QString, int64_t> position;
    for (int64_t row = 0; row < entries->getRowCount(); ++row)
        position.insert(entries->getStringValueAt2(row, codeColumn).value_or(QString()), row);
    std::stable_sort(codes.begin(), codes.end(), [&position](const auto &a, const auto &b) {
        return position.value(a.value_or(QString()), INT64_MAX) < position.value(b.value_or(QString()), INT64_MAX);
    });
}

} // namespace

const QString &MySearchSubPanel::initSearchDelimsStr()
{
    static const QString delimiters = QStringLiteral(
        " ,.;/\\+%=|$#&@*\r\n\t\u00A0-\u2013\u00AD:?!'\"\u201E\u201D\u201C\u2026()[]<>{}\u00BB\u00AB\u00BF`"
        "\u2018\u2019\u201A\u201B\u2032\u2033\u2039\u203A\u2014\u037E\u0387");
    return delimiters;
}

bool MySearchSubPanel::isDictionaryInstalled()
{
    for (const auto &file : MyDbUtil::getInstance().dictDbV)
        if (file)
            return true;
    return false;
}

MySearchSubPanel::MySearchSubPanel(MyAppMainPanel &main) : mainPanel(main)
{
    ImageSource::registerAssets();
    searchEditTextX.id = u"searchEditTextX"_s;
    dizeSearchImageButton.id = u"dizeSearchImageButton"_s;
    searchImageButton.id = u"searchImageButton"_s;
    searchCommentLinearLayout.id = u"searchCommentLinearLayout"_s;
    searchCommentTextView.id = u"searchCommentTextView"_s;
    try {
        loadSearchSubPanel();
        playMp3 = std::make_shared<MyPlayMp3>(this, u".test3.mp3"_s, u".test4.mp3"_s);
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    mySearchSubPanel = this;
    MyLearnUtil::searchSubPanelSearch = [](bool direction, const QString &text) {
        if (MySearchSubPanel *page = mySearchSubPanel)
            page->searchFromLearning(direction, text);
    };
}

MySearchSubPanel::~MySearchSubPanel()
{
    if (mySearchSubPanel == this) {
        mySearchSubPanel = nullptr;
        MyLearnUtil::searchSubPanelSearch = nullptr;
    }
}

std::shared_ptr<MySearchSubPanel> MySearchSubPanel::create(MyAppMainPanel &main)
{
    s_kept = std::make_shared<MySearchSubPanel>(main);
    MyLearnExerciseHandOver::setCurrent(u"/search"_s, s_kept);
    return s_kept;
}

void MySearchSubPanel::forgetKept()
{
    s_kept.reset();
    searchWholeWordsOnly = false;
    searchInExampleSentences = false;
    searchInExternalDictionaries = true;
    searchCategoryToAdd.reset();
    searchCountText.reset();
    MySearchItemStartLayout::searchCountTextView_visibility = View::GONE;
    MySearchItemStartLayout::searchCategoryLinearLayout_visibility = View::GONE;
}

// --- page

void MySearchSubPanel::initState()
{
    const MyRouteArguments arguments = state().arguments();
    if (arguments && arguments->containsKey(u"runAfterOpen"_s))
        MyRunnable::from(arguments->get(u"runAfterOpen"_s))();
}

void MySearchSubPanel::loadSearchSubPanel()
{
    title = tr(u"Search_in_dictionaries"_s);
    searchImageButton.setOnClickListener([] { SpecUtil::hideKeyboard(); });
    dizeSearchImageButton.setOnClickListener([this] {
        MyUtil::runReportingErrors([this] {
            operation_set_dizeSearch(!dizeSearch);
            textChanged();
        });
    });
    operation_set_dizeSearch(dizeSearch);

    searchEditTextX.setTextSize(queryTextSize);
    searchEditTextX.enableSuggestions = false;
    searchEditTextX.hint = title;
    searchEditTextX.onSubmitListener = [] { SpecUtil::hideKeyboard(); };
    searchEditTextX.onTextChangedListener = [this] { textChanged(); };

    searchResultExpandableListView = std::make_unique<MyExpandableListView>();
    searchResultExpandableListView->id = u"searchResultExpandableListView"_s;
    mySearchResultExpandableAdapter = std::make_shared<MySearchResultExpandableAdapter>();
    searchResultExpandableListView->setAdapter(mySearchResultExpandableAdapter);
    searchResultExpandableListView->setOnScrollListener([] { SpecUtil::hideKeyboard(); });
    splitResult();

    try {
        if (const auto stored = db().getProperty(LAST_SEARCH_CATEGORY_TO_ADD); !MyUtilString::isEmptyText(stored))
            operation_set_searchCategoryToAdd_value(stored);
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    searchCommentLinearLayout.setVisibility(View::VISIBLE);
    searchCommentTextView.setText(tr(u"Type_in_an_unknown_foreign_word_"_s) + u"\n\n"_s);
    MyUtil::post([this] { searchEditTextX.requestFocus(); });
}

void MySearchSubPanel::redraw()
{
    if (hasState())
        state().setState();
}

Twin MySearchSubPanel::searchBar(WidgetState &ws)
{
    return LinearLayoutWidget(&ws)
        .id(u"searchLayout"_s)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_vertical"_s)
        .backgroundColor(barColor)
        .roundedCornerRadius(6)
        .padding(4)
        .layout_marginTop(8)
        .layout_marginBottom(6)
        .children({ImageButtonWidget(&ws)
                       .imageButton(searchImageButton)
                       .image(SpecUtil::getAssetImage(u"icon_search_field.png"_s))
                       .layout_width(directionButtonSize)
                       .layout_height(directionButtonSize),
                   ImageViewWidget(&ws)
                       .image(SpecUtil::getAssetImage(u"search_field_divider.jpg"_s))
                       .layout_width(2)
                       .layout_height(directionButtonSize)
                       .layout_marginLeft(4)
                       .layout_marginRight(4),
                   EditTextWidget(searchEditTextX, &ws)
                       .hint(title)
                       .enableSuggestions(false)
                       .maxLines(1)
                       .layout_width(View::MATCH_PARENT),
                   ImageButtonWidget(&ws)
                       .imageButton(dizeSearchImageButton)
                       .layout_width(directionButtonSize)
                       .layout_height(directionButtonSize)
                       .layout_marginLeft(4)});
}

Twin MySearchSubPanel::build(WidgetState &ws)
{
    const Twin column =
        LinearLayoutWidget(&ws)
            .linearLayout(searchColumn)
            .isColumn(true)
            .layout_width(columnWidth)
            .layout_height(View::MATCH_PARENT)
            .children({searchBar(ws),
                       MyExpandableListViewWidget(*searchResultExpandableListView, &ws)
                           .iconColor(MyColor::MyWhite6.rgba())
                           .layout_width(View::MATCH_PARENT)
                           .layout_height(View::MATCH_PARENT)
                           .minHeight(listMinHeight),
                       LinearLayoutWidget(&ws)
                           .linearLayout(searchCommentLinearLayout)
                           .layout_width(View::MATCH_PARENT)
                           .gravity(u"center_horizontal"_s)
                           .children({TextViewWidget(&ws)
                                          .textView(searchCommentTextView)
                                          .fontSize(hintTextSize)
                                          .color(hintColor)
                                          .gravity(u"center"_s)})});
    return LinearLayoutWidget(&ws)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(state(), title, mainPanel.actionBarColor, mainPanel.actionBarVisible,
                                  mainPanel.getActionIcons(ws)),
                   LinearLayoutWidget(&ws)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(u"center_horizontal"_s)
                       .backgroundImage(u"images/search_background.svg"_s)
                       .children({column})});
}

// --- setters

void MySearchSubPanel::operation_SEARCH(const QString &text) { searchEditTextX.setText(text); }

void MySearchSubPanel::operation_CLEAR() { searchEditTextX.setText(QString()); }

void MySearchSubPanel::operation_set_dizeSearch(bool direction)
{
    dizeSearch = direction;
    dizeSearchImageButton.setImageResource(direction ? AppUtil::getEnFlagImageResource(std::nullopt)
                                                     : AppUtil::getHuFlagImageResource(std::nullopt));
}

namespace {

// The settings row the list showed last, when it did.
MySearchItemStartLayout *settingsRow(const std::shared_ptr<MySearchResultExpandableAdapter> &adapter)
{
    return adapter ? adapter->mySearchItemStartLayout.get() : nullptr;
}

} // namespace

void MySearchSubPanel::operation_set_searchWholeWordsOnlyCheckBox_checked(bool value)
{
    searchWholeWordsOnly = value;
    if (auto *row = settingsRow(mySearchResultExpandableAdapter))
        row->searchWholeWordsOnlyCheckBox.setChecked(value);
}

void MySearchSubPanel::operation_set_searchInExampleSentences_checked(bool value)
{
    searchInExampleSentences = value;
    if (auto *row = settingsRow(mySearchResultExpandableAdapter))
        row->searchInExampleSentencesCheckBox.setChecked(value);
}

void MySearchSubPanel::operation_set_searchInExternalDictionariesCheckBox_checked(bool value)
{
    searchInExternalDictionaries = value;
    if (auto *row = settingsRow(mySearchResultExpandableAdapter))
        row->searchInExternalDictionariesCheckBox.setChecked(value);
}

void MySearchSubPanel::operation_set_searchCategoryToAdd_value(const Text &categoryCode)
{
    searchCategoryToAdd = categoryCode;
    refreshSearchCategoryToAddButtonText();
}

void MySearchSubPanel::refreshSearchCategoryToAddButtonText()
{
    if (auto *row = settingsRow(mySearchResultExpandableAdapter))
        row->refreshSearchCategoryToAddButtonText();
}

void MySearchSubPanel::operation_set_searchCountTextView_text(const Text &text)
{
    searchCountText = text;
    if (auto *row = settingsRow(mySearchResultExpandableAdapter))
        row->searchCountTextView.setText(text.value_or(QString()));
}

void MySearchSubPanel::operation_set_searchCountTextView_visibility(int64_t visibility)
{
    MySearchItemStartLayout::searchCountTextView_visibility = visibility;
    if (auto *row = settingsRow(mySearchResultExpandableAdapter))
        row->searchCountTextView.setVisibility(visibility);
}

void MySearchSubPanel::operation_set_searchCategoryLinearLayout_visibility(int64_t visibility)
{
    MySearchItemStartLayout::searchCategoryLinearLayout_visibility = visibility;
    if (auto *row = settingsRow(mySearchResultExpandableAdapter))
        row->searchCategoryLinearLayout.setVisibility(visibility);
}

void MySearchSubPanel::searchFromLearning(bool direction, const QString &text)
{
    operation_CLEAR();
    operation_set_searchInExampleSentences_checked(false);
    operation_set_searchInExternalDictionariesCheckBox_checked(true);
    operation_set_searchWholeWordsOnlyCheckBox_checked(true);
    operation_set_dizeSearch(direction);
    operation_SEARCH(text);
    redraw();
}

void MySearchSubPanel::loadModuleWordList(const Text &moduleCode, const Text &categoryCode,
                                          const Text &subCategoryCode, bool withKnown, bool withUnknown,
                                          bool withChecked, bool withUnchecked)
{
    const bool own = moduleCode == MySearchDataStore::CUSTOM;
    if (own)
        operation_set_searchCategoryToAdd_value(categoryCode);
    // The list is no search of a text: an earlier query would stand over it and prefix the next keys.
    operation_CLEAR();
    mySearchResultExpandableAdapter->clear();
    MyLearnWordStates states;
    states.known = withKnown;
    states.notKnown = withUnknown;
    states.checked = withChecked;
    states.notChecked = withUnchecked;
    const auto words = db().getLearnWords2(moduleCode, categoryCode, subCategoryCode, std::nullopt, states, false, -1);
    const int64_t codeColumn = words->getColumnNumber(u"word_code"_s);
    std::vector<Text> codes;
    for (int64_t row = 0; row < words->getRowCount(); ++row)
        codes.push_back(words->getStringValueAt2(row, codeColumn));
    inListOrder(codes, moduleCode, categoryCode);
    auto table = std::make_shared<MySearchDataStore>();
    for (const Text &code : codes) {
        const Text module = own ? MyLearnUtil::getDbFileWordModuleCode(code, true).value_or(MySearchDataStore::CUSTOM)
                                : moduleCode;
        table->addRow(MySearchDataStore::makeRow(module, MySearchDataStore::BY_WORD_CODE, code, false));
    }
    mySearchResultExpandableAdapter->sourceDS = table;
    operation_set_searchCategoryLinearLayout_visibility(View::VISIBLE);
    initListView();
}

// --- typing and results

void MySearchSubPanel::textChanged()
{
    MyUtil::runReportingErrors([this] {
        const QString text = MyUtilString::trim(searchEditTextX.getText());
        if (mySearchThread) {
            mySearchThread->stop = true;
            mySearchThread.reset();
        }
        if (text.isEmpty())
            return;
        mySearchResultExpandableAdapter->clear();
        if (text.size() == 1) {
            initListView();
            operation_set_searchCountTextView_visibility(View::GONE);
            redraw();
            return;
        }
        operation_set_searchCountTextView_text(tr(u"Hit_s_"_s) + u": ?"_s);
        tellWhenWordsAreCut(text);
        auto job = std::make_unique<MySearchThread>();
        job->myInit(text, dizeSearch, searchWholeWordsOnly, false, searchInExampleSentences,
                    searchInExternalDictionaries, true, -1, this);
        MySearchThread &running = *job;
        mySearchThread = std::move(job);
        detach(running.run());
    });
}

// Said once while the query stays too long, not at every key.
void MySearchSubPanel::tellWhenWordsAreCut(const QString &text)
{
    bool cut = false;
    MySearchThread::queryWords(text.toLower(), &cut);
    if (cut && !queryWordsCutTold)
        MyUtil::myToast(tr(u"The_search_uses_only_its_first_words"_s) + u": "_s
                            + QString::number(MySearchThread::MAX_QUERY_WORDS),
                        false);
    queryWordsCutTold = cut;
}

void MySearchSubPanel::initSearchResults(MySearchDataStorePtr results, const MyVector<QString> &tokens,
                                         bool direction)
{
    MyUtil::runReportingErrors([&] {
        searchCommentLinearLayout.setVisibility(View::GONE);
        mySearchResultExpandableAdapter->sourceDS = results ? results : std::make_shared<MySearchDataStore>();
        operation_set_searchCategoryLinearLayout_visibility(
            mySearchResultExpandableAdapter->sourceDS->getRowCount() > 0 ? View::VISIBLE : View::GONE);
        initListView();
        (direction ? mySearchResultExpandableAdapter->enTokens : mySearchResultExpandableAdapter->huTokens) = tokens;
        redraw();
    });
}

void MySearchSubPanel::initListView()
{
    auto &adapter = *mySearchResultExpandableAdapter;
    adapter.removeAll();
    splitResult();
    const int64_t hits = adapter.sourceDS->getRowCount();
    operation_set_searchCountTextView_text(tr(u"Hit_s_"_s) + u": "_s + QString::number(hits)
                                           + (hits >= fullTable ? u"+"_s : QString()));
    operation_set_searchCountTextView_visibility(View::VISIBLE);
    adapter.enTokens.reset();
    adapter.huTokens.reset();
    redraw();
}

void MySearchSubPanel::splitResult()
{
    auto &adapter = *mySearchResultExpandableAdapter;
    const MySearchDataStore &table = *adapter.sourceDS;
    const int64_t rows = table.getRowCount();
    const QString more = rows >= fullTable ? u"+"_s : QString();
    adapter.addGroup(tr(u"Settings"_s));
    adapter.addChild(0, std::nullopt, Value(), Value());
    int64_t group = 0;
    Text groupModule;
    const auto closeGroup = [&] {
        if (group > 0)
            adapter.setGroupTitle(group, MyLearnUtil::getModuleName(groupModule, true) + u" ("_s
                                             + QString::number(adapter.getChildrenCount(group)) + more + u')');
    };
    for (int64_t row = 0; row < rows; ++row) {
        const Text module = table.getStringValueAt2(row, MySearchDataStore::MODULECODE);
        if (group == 0 || !module || module != groupModule) {
            closeGroup();
            group = adapter.addGroup(QString());
            groupModule = module;
        }
        adapter.addChild(group, std::nullopt, Value(row), Value());
    }
    closeGroup();
    searchResultExpandableListView->expandAllGroups();
}

// --- the settings row's check boxes

void MySearchSubPanel::searchWholeWordsOnlyCheckBoxChanged(bool value)
{
    searchWholeWordsOnly = value;
    MyUtil::post([this] { textChanged(); });
}

void MySearchSubPanel::searchInExampleSentencesCheckBoxChanged(bool value)
{
    searchInExampleSentences = value;
    MyUtil::post([this] { textChanged(); });
}

void MySearchSubPanel::searchInExternalDictionariesCheckBoxChanged(bool value)
{
    searchInExternalDictionaries = value;
    if (value && (!isDictionaryInstalled() || dictionaryMissingFromCatalogue())) {
        const AppUIUtil::Action reload = [] {
            if (MySearchSubPanel *page = mySearchSubPanel)
                MyUtil::runReportingErrors([page] { page->reloadAfterDictionaryDownload(); });
        };
        AppUIUtil::runWithDownloadCheck(reload, [reload] {
            if (dictionaryFilesInFolder())
                reload();
        }, QString(), true);
        return;
    }
    MyUtil::post([this] { textChanged(); });
}

// Pages below may hold word records on the open files, so the files still there stay open.
void MySearchSubPanel::reloadAfterDictionaryDownload()
{
    MyDbUtil::reopenDatabasesKeepingFiles();
    loadSearchSubPanel();
    redraw();
}

// --- player

void MySearchSubPanel::playNextPlus()
{
    redraw();
    if (playMp3)
        MyLearnUtil::interpretNextPlayOperation(*playMp3);
}

// --- page stack

MyStackMainPanel *MySearchSubPanel::getStackMainPanel() { return &mainPanel; }

void MySearchSubPanel::fillStackSubPanelTitleLayout()
{
    if (!mainPanel.isLastStackSubPanel(this))
        return;
    mainPanel.setTitleLayout(title, {});
}

void MySearchSubPanel::checkRefreshSubPanel()
{
    if (mainPanel.refreshAll || mustRefresh)
        refreshSubPanel();
}

QCoro::Task<> MySearchSubPanel::deactivateSubPanel()
{
    if (playMp3 && playMp3->isPlaying())
        co_await playMp3->pausePlay();
}

QCoro::Task<> MySearchSubPanel::closeSubPanel()
{
    if (playMp3) {
        co_await playMp3->stopPlay();
        playMp3->deleteTestFiles();
    }
    db().updateLearnStatCloseAll();
    MyUtil::runReportingErrors([] { MySyncDisplayThread::checkSync(); });
}
