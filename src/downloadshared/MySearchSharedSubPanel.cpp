#include "downloadshared/MySearchSharedSubPanel.h"

#include "MyAppMainPanel.h"
#include "blog/MyRecomm.h"
#include "db/MySysDataDbSQL.h"
#include "downloadshared/MySearchSharedResultExpandableAdapter.h"
#include "downloadshared/MySearchSharedThread.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchPageLook.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "sync/MySyncDisplayThread.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/MyExpandableListViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyDataStore.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Table = MySearchSharedDataStore;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

int64_t nowMs() { return MyUtil::getTodayNow().millisecondsSinceEpoch(); }

constexpr double hintTextSize = 16;
constexpr int64_t searchButtonSize = 32;
constexpr int64_t listMinHeight = 100;
constexpr QRgb barColor = 0xF2FFFFFF;
constexpr QRgb hintColor = 0xFFFFFFFF;

// The recommendation as a row of shared lists; the columns it has no value for stay null.
void addRecommRow(Table &table, const MyRecomm &recomm)
{
    const int64_t row = table.addRowWithNulls();
    table.set(row, Table::PROGRAM_TYPE, recomm.origProgramType);
    table.set(row, Table::REG_EMAIL_ID, Value(recomm.origRegEmailId));
    table.set(row, Table::TABLE_UNIQUE_CODE, recomm.origModuleCode + u'|' + recomm.origCategoryCode);
    table.set(row, Table::MODULE_CODE, recomm.origModuleCode);
    table.set(row, Table::CATEGORY_CODE, recomm.origCategoryCode);
    table.set(row, Table::LANG1, recomm.lang1);
    table.set(row, Table::LANG2, recomm.lang2);
    table.set(row, Table::IS_QUIZ, recomm.isQuiz);
    table.set(row, Table::NAME, recomm.name);
    table.set(row, Table::FOLDER_NAME, recomm.groupName);
    table.set(row, Table::IMAGE_URL, recomm.imageUrl);
    table.set(row, Table::WORD_COUNT, Value(recomm.taskCount));
}

} // namespace

MySearchSharedSubPanel::MySearchSharedSubPanel(MyAppMainPanel &mainPanel)
    : adapter(std::make_shared<MySearchSharedResultExpandableAdapter>()), m_mainPanel(mainPanel)
{
    searchEditTextX.id = u"searchEditTextX"_s;
    searchImageButton.id = u"searchImageButton"_s;
    searchCommentLinearLayout.id = u"searchCommentLinearLayout"_s;
    searchCommentTextView.id = u"searchCommentTextView"_s;
    searchCommentButton.id = u"searchCommentButton"_s;
    searchResultListView.setAdapter(adapter);
}

MySearchSharedSubPanel::~MySearchSharedSubPanel()
{
    if (m_job)
        m_job->stopped = true;
}

std::shared_ptr<MySearchSharedSubPanel> MySearchSharedSubPanel::create(MyAppMainPanel &mainPanel)
{
    auto page = std::make_shared<MySearchSharedSubPanel>(mainPanel);
    s_current = page;
    return page;
}

void MySearchSharedSubPanel::initState()
{
    try {
        loadSearchSharedSubPanel();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

void MySearchSharedSubPanel::loadSearchSharedSubPanel()
{
    title = tr(u"Download_shared_word_lists_quizzes"_s);
    fillStackSubPanelTitleLayout();
    adapter->myInit();
    const auto search = [this] {
        MyUtil::runReportingErrors([this] {
            SpecUtil::hideKeyboard();
            operation_SEARCH(true);
        });
    };
    searchEditTextX.hint = tr(u"Search"_s);
    searchEditTextX.enableSuggestions = false;
    searchEditTextX.onSubmitListener = search;
    searchImageButton.setOnClickListener(search);
    searchResultListView.setOnScrollListener([this] {
        MyUtil::runReportingErrors([this] {
            SpecUtil::hideKeyboard();
            if (searchResultListView.getScrollY() >= searchResultListView.getScrollMaxPosition() - nearEndPx)
                operation_SEARCH_CONTINUE();
        });
    });
    searchCommentButton.setText(tr(u"Own_word_lists"_s) + u" -> "_s + tr(u"Edit"_s) + u" -> "_s + tr(u"Share"_s));
    searchCommentButton.setOnClickListener([] { MyUtil::runReportingErrors([] { AppUIUtil::openAndLoadModuleSubPanel(); }); });
    showComment(tr(u"Type_in_your_keywords__For_example__the_name_of_a_language_book_or_the_name_of_a_topic_"_s)
                    + u"\n\n"_s,
                false);
    if (!operation_INIT_RECOMM())
        MyUtil::post([weak = weak_from_this(), this] {
            if (weak.expired())
                return;
            searchEditTextX.requestFocus();
            SpecUtil::showKeyboard();
        });
}

void MySearchSharedSubPanel::showComment(const QString &text, bool withButton)
{
    searchCommentLinearLayout.setVisibility(View::VISIBLE);
    searchCommentTextView.setText(text);
    searchCommentButton.setVisibility(withButton ? View::VISIBLE : View::GONE);
}

bool MySearchSharedSubPanel::operation_INIT_RECOMM()
{
    recommMode = true;
    const auto recomms = AppUtil::getSysDataDb().getRecomms();
    if (recomms->getRowCount() == 0)
        return false;
    auto table = std::make_shared<Table>();
    MyRecomm recomm;
    for (int64_t row = 0; row < recomms->getRowCount(); ++row) {
        recomm.fill(*recomms, row);
        addRecommRow(*table, recomm);
    }
    searchCommentLinearLayout.setVisibility(View::GONE);
    initSearchSharedResults(table, 0);
    return true;
}

void MySearchSharedSubPanel::operation_SEARCH(bool newSearch)
{
    recommMode = false;
    QString query = MyUtilString::trim(searchEditTextX.getText());
    int64_t fromRow = 0;
    if (!newSearch && m_job) {
        query = m_job->query;
        fromRow = m_job->fromRow + MySearchSharedThread::pageSize;
    }
    if (m_job) {
        m_job->stopped = true;
        m_job.reset();
    }
    if (query.isEmpty()) {
        try {
            operation_INIT_RECOMM();
        } catch (...) {
            MyUtil::msgError(std::current_exception());
        }
        redraw();
        return;
    }
    if (query.size() < 2) {
        adapter->myInit();
        redraw();
        return;
    }
    searchCommentLinearLayout.setVisibility(View::GONE);
    if (newSearch)
        adapter->myInit();
    m_job = std::make_shared<MySearchSharedThread>();
    m_job->myInit(query, fromRow,
                  std::static_pointer_cast<MySearchSharedThreadInterface>(
                      std::static_pointer_cast<MySearchSharedSubPanel>(shared_from_this())));
    detach(m_job->start());
    redraw();
}

void MySearchSharedSubPanel::operation_SEARCH_CONTINUE()
{
    if (recommMode || !m_job || !m_job->stopped || !m_job->result)
        return;
    if (m_job->result->getRowCount() != MySearchSharedThread::pageSize || nowMs() - lastNextPageMs <= nextPageGapMs)
        return;
    lastNextPageMs = nowMs();
    operation_SEARCH(false);
}

void MySearchSharedSubPanel::initSearchSharedResults(const MySearchSharedDataStorePtr &page, int64_t fromRow)
{
    if (fromRow == 0) {
        adapter->table = page;
        splitRecommResult();
        if (page->getRowCount() == 0)
            showComment(tr(u"Hit_s_"_s) + u": 0\n\n"_s + tr(u"No_search_result__Try_different_keywords_"_s) + u"\n\n"_s
                            + tr(u"Do_you_happen_to_have_a_well_built____"_s) + u"\n\n"_s
                            + tr(u"Please__adjust_your_well_created_word_lists____"_s),
                        true);
    } else {
        adapter->appendPage(*page);
    }
    redraw();
}

void MySearchSharedSubPanel::splitRecommResult()
{
    if (recommMode)
        adapter->splitIntoFolderGroups();
    else
        adapter->splitIntoOneGroup(tr(u"Result"_s));
}

MyStackMainPanel *MySearchSharedSubPanel::getStackMainPanel() { return &m_mainPanel; }

void MySearchSharedSubPanel::fillStackSubPanelTitleLayout()
{
    MySearchPageLook::fillTitleLayout(&m_mainPanel, *this, title);
}

QCoro::Task<> MySearchSharedSubPanel::closeSubPanel()
{
    if (m_job)
        m_job->stopped = true;
    try {
        MySyncDisplayThread::checkSync();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    co_return;
}

void MySearchSharedSubPanel::redraw()
{
    if (hasState())
        state().setState();
}

Twin MySearchSharedSubPanel::searchBar(WidgetState &ws)
{
    return LinearLayoutWidget(&ws)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_vertical"_s)
        .backgroundColor(barColor)
        .roundedCornerRadius(6)
        .padding(4)
        .paddingLeft(10)
        .layout_marginTop(8)
        .layout_marginBottom(6)
        .children({EditTextWidget(searchEditTextX, &ws)
                       .hint(tr(u"Search"_s))
                       .enableSuggestions(false)
                       .maxLines(1)
                       .fontSize(16)
                       .layout_width(View::MATCH_PARENT),
                   ImageButtonWidget(&ws)
                       .imageButton(searchImageButton)
                       .image(SpecUtil::getAssetImage(u"icon_searchshared_field.png"_s))
                       .layout_width(searchButtonSize)
                       .layout_height(searchButtonSize)
                       .layout_marginLeft(4)});
}

Twin MySearchSharedSubPanel::build(WidgetState &ws)
{
    const Twin comment = LinearLayoutWidget(&ws)
                             .linearLayout(searchCommentLinearLayout)
                             .isColumn(true)
                             .layout_width(View::MATCH_PARENT)
                             .gravity(u"center_horizontal"_s)
                             .layout_marginBottom(12)
                             .children({TextViewWidget(&ws)
                                            .textView(searchCommentTextView)
                                            .fontSize(hintTextSize)
                                            .color(hintColor)
                                            .gravity(u"center"_s)
                                            .layout_width(View::MATCH_PARENT),
                                        ButtonWidget(&ws)
                                            .button(searchCommentButton)
                                            .buttonStyle(u"blue"_s)
                                            .color(0xFFFFFFFFu)
                                            .fontSize(16)
                                            .layout_gravity(u"center_horizontal"_s)});
    const Twin column = LinearLayoutWidget(&ws)
                            .isColumn(true)
                            .layout_width(columnWidth)
                            .layout_height(View::MATCH_PARENT)
                            .children({searchBar(ws),
                                       MyExpandableListViewWidget(searchResultListView, &ws)
                                           .iconColor(MyColor::MyWhite6.rgba())
                                           .layout_width(View::MATCH_PARENT)
                                           .layout_height(View::MATCH_PARENT)
                                           .minHeight(listMinHeight),
                                       comment});
    return LinearLayoutWidget(&ws)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({MySearchPageLook::topBar(m_topBar, *this, &m_mainPanel, ws, title),
                   LinearLayoutWidget(&ws)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(u"center_horizontal"_s)
                       .backgroundImage(u"images/search_background.svg"_s)
                       .children({column})});
}
