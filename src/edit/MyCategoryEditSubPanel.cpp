#include "edit/MyCategoryEditSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "edit/MyCategoryEditListAdapter.h"
#include "edit/MyCategoryEditNewRowDialog.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "sync/MySyncDisplayThread.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ListViewWidget.h"
#include "util/MyColor.h"
#include "util/MyDataStore.h"
#include "util/MyRunnable.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Table = MyCategoryEditDataStore;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

bool editorOnTop(const MyAppMainPanel &main) { return main.isStackSubPanelOfClassLastOpened<MyCategoryEditSubPanel>(); }

// The tool bar's save and menu buttons act on the editor while it is on top.
void runOnCurrent(const std::function<void(MyCategoryEditSubPanel &)> &action)
{
    MyUtil::runReportingErrors([&] {
        if (const auto page = MyCategoryEditSubPanel::current())
            action(*page);
    });
}

} // namespace

MyCategoryEditSubPanel::MyCategoryEditSubPanel(MyAppMainPanel &mainPanel) : m_mainPanel(mainPanel)
{
    categoryItemsLinearLayout.id = u"categoryItemsLinearLayout"_s;
    categoryEditListView->id = u"categoryEditListView"_s;
    addRowButton.id = u"addRowButton"_s;
    addRowButton.setText(tr(u"New"_s));
    title = tr(u"Own_word_lists"_s);
    try {
        m_player = std::make_shared<MyPlayMp3>(this, u".testEd.mp3"_s, u".testEd.mp3"_s);
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    addTopPageCommands();
}

MyCategoryEditSubPanel::~MyCategoryEditSubPanel()
{
    if (m_player)
        m_player->listener = nullptr;
}

std::shared_ptr<MyCategoryEditSubPanel> MyCategoryEditSubPanel::create(MyAppMainPanel &mainPanel)
{
    auto page = std::make_shared<MyCategoryEditSubPanel>(mainPanel);
    s_current = page;
    return page;
}

void MyCategoryEditSubPanel::installListLoader()
{
    MyCategorySubPanel::loadCategoryEdit = [](const QString &module, const QString &category) {
        if (const auto editor = current())
            editor->loadCategoryEditSubPanel(module, category.isEmpty() ? Text() : Text(category));
    };
}

void MyCategoryEditSubPanel::addTopPageCommands()
{
    static const bool added = [] {
        MyAppMainPanel::specMenuCommands.push_back(
            {editorOnTop, [] { runOnCurrent([](MyCategoryEditSubPanel &page) { detach(page.saveCategory()); }); }});
        MyAppMainPanel::otherMenuCommands.push_back(
            {editorOnTop, [] { runOnCurrent([](MyCategoryEditSubPanel &page) { page.operation_OTHER_MENU(); }); }});
        return true;
    }();
    (void)added;
}

void MyCategoryEditSubPanel::initState()
{
    const MyRouteArguments arguments = state().arguments();
    if (arguments && arguments->containsKey(u"runAfterOpen"_s))
        MyRunnable::from(arguments->get(u"runAfterOpen"_s))();
}

void MyCategoryEditSubPanel::loadCategoryEditSubPanel(const Text &module, const Text &category)
{
    // Own lists need no server: when the base data cannot be had, the list opens with what is
    // installed.
    const auto load = [this, weak = weak_from_this(), module, category] {
        if (weak.expired())
            return;
        MyUtil::runReportingErrors([&] {
            moduleCode = module;
            categoryCode = category;
            loadList();
        });
    };
    AppUIUtil::runWithDownloadCheck(load, load, u"MIN"_s, true);
}

void MyCategoryEditSubPanel::loadList()
{
    title = tr(u"Own_word_lists"_s);
    if (m_mainPanel.isLastStackSubPanel(this))
        m_mainPanel.title = title;
    fillStackSubPanelTitleLayout();

    const auto header = db().getLearnCategories(moduleCode, categoryCode);
    timeSec = 0;
    if (header->getRowCount() > 0) {
        const auto cell = [&header](const QString &column) { return header->getStringValueAt(0, column); };
        name = cell(u"name"_s);
        description = cell(u"description"_s);
        folder_name = cell(u"folder_name"_s);
        lang1 = cell(u"lang1"_s);
        lang2 = cell(u"lang2"_s);
        is_quiz = cell(u"is_quiz"_s);
        quiz_header_xml = cell(u"quiz_header_xml"_s);
        difficulty = cell(u"difficulty"_s);
        primary_tag = cell(u"primary_tag"_s);
        tags = cell(u"tags"_s);
        shared = cell(u"shared"_s);
        image_url = cell(u"image_url"_s);
        image_author = cell(u"image_author"_s);
        timeSec = header->getLongValueAt(0, u"time_sec"_s).value_or(0);
    }
    addRowButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { openNewRow(); }); });

    auto table = std::make_shared<MyCategoryEditDataStore>();
    const auto items = db().getLearnCategoryDetails(moduleCode, categoryCode, std::nullopt, true);
    for (int64_t i = 0; i < items->getRowCount(); ++i) {
        const int64_t row = table->addRowWithNulls();
        const Text code = items->getStringValueAt(i, u"word_code"_s);
        table->set(row, Table::WORD_CODE, Value(code));
        table->set(row, Table::ORIG_WORD_CODE, Value(code));
        table->set(row, Table::SUBCATEGORY_CODE, Value(items->getStringValueAt(i, u"subcategory_code"_s)));
        table->set(row, Table::ORDER_NUM, items->getValueAt(i, u"order_num"_s));
        if (!MyLearnUtil::isCustomGeneratedCode(code))
            continue;
        const auto ext = db().getLearnWordExts(code);
        if (!ext || ext->getRowCount() == 0)
            continue;
        table->set(row, Table::WORD1, Value(ext->getStringValueAt(0, u"word1"_s)));
        table->set(row, Table::WORD2, Value(ext->getStringValueAt(0, u"word2"_s)));
        table->set(row, Table::IMAGE_URL, Value(ext->getStringValueAt(0, u"image_url"_s)));
        table->set(row, Table::IMAGE_AUTHOR, Value(ext->getStringValueAt(0, u"image_author"_s)));
        table->set(row, Table::QUIZ_XML, Value(ext->getStringValueAt(0, u"quiz_xml"_s)));
    }
    categoryDS = table;
    categoryEditListView = std::make_unique<MyCategoryEditListView>();
    categoryEditListView->id = u"categoryEditListView"_s;
    // A new list opens with two blank rows to fill in.
    if (categoryDS->getRowCount() == 0) {
        categoryDS->addRowWithNulls();
        categoryDS->addRowWithNulls();
    }
    categoryEditListView->getMyAdapter()->myInit(categoryDS, this, this, true);
    changed = false;
    rebuild();
    const int64_t rows = categoryDS->getRowCount();
    if (rows >= 15 && rows <= 1000 && timeSec > 1200 && shared == u"N"_s)
        MyUtil::post([this] { MyUtil::runReportingErrors([this] { askShareQuestion(); }); });
}

void MyCategoryEditSubPanel::askShareQuestion()
{
    const QString key = u"QUESTION_SHARE_"_s + categoryCode.value_or(QString());
    if (!MyUtilString::isEmptyText(db().getProperty(key)))
        return;
    const QString message = tr(u"Congratulations__It_seems_like_you_have_built_a_great_word_list_"_s) + u"\n"_s
                            + tr(u"Would_you_like_to_contribute_to_other_people_s_learning_process_"_s) + u"\n\n"_s
                            + tr(u"Would_you_please_adjust_your_list_to_be_shared_"_s);
    MyUtil::msgYesNo(
        tr(u"Share"_s), message, [this] { operation_SHARE(); },
        [key] { MyUtil::runReportingErrors([&key] { db().setDbParameter(key, u"NO"_s); }); }, tr(u"Share"_s),
        tr(u"No"_s));
}

void MyCategoryEditSubPanel::operation_SHARE()
{
    // Only on the page: the shared state reaches the database when the list is saved.
    shared = u"Y"_s;
    rebuild();
}

void MyCategoryEditSubPanel::openNewRow()
{
    SpecUtil::showCustomPanel(
        std::make_shared<MyCategoryEditNewRowDialog>(lang1, lang2, is_quiz, categoryDS, -1, this, true));
}

void MyCategoryEditSubPanel::rebuild()
{
    if (hasState())
        state().setState();
}

void MyCategoryEditSubPanel::edit(Text &field, const Text &value)
{
    field = value;
    changed = true;
}

void MyCategoryEditSubPanel::setCategorySharedStateChanged(const Text &value)
{
    edit(shared, value);
    rebuild();
}

void MyCategoryEditSubPanel::setCategoryHeaderFileChanged(const Text &tmpFileName,
                                                          const std::optional<QByteArray> &tmpData,
                                                          const Text &imageUrl, const Text &author)
{
    headerImageTmpFileName = tmpFileName;
    headerImageTmpData = tmpData;
    image_url = imageUrl;
    image_author = author;
    changed = true;
    rebuild();
}

void MyCategoryEditSubPanel::deleteEditItemLayout(int64_t row)
{
    const Text orig = categoryDS->text(row, Table::ORIG_WORD_CODE);
    if (!MyUtilString::isEmptyText(orig) && !deletedWordCodeV.contains(*orig))
        deletedWordCodeV.add(*orig);
    categoryDS->removeRow(row);
    changed = true;
    rebuild();
}

void MyCategoryEditSubPanel::playNextPlus()
{
    if (m_player)
        MyLearnUtil::interpretNextPlayOperation(*m_player);
}

MyStackMainPanel *MyCategoryEditSubPanel::getStackMainPanel() { return &m_mainPanel; }

void MyCategoryEditSubPanel::fillStackSubPanelTitleLayout()
{
    if (!m_mainPanel.isLastStackSubPanel(this))
        return;
    ImageButton &save = MyAppMainPanel::specMenu();
    save.setImageResource(SpecUtil::getAssetImage(u"alt_save"_s));
    save.tooltipText = tr(u"Save"_s);
    MyAppMainPanel::otherMenu().tooltipText = tr(u"Menu"_s);
    m_mainPanel.setTitleLayout(title, {&save, &MyAppMainPanel::otherMenu()}, m_mainPanel.actionBarColor, true);
}

// Upright, the list is 550 wide with its margins and scroll bar; across, it takes the page's width
// (the New button then floats clear of the rows) and its rows stand in the middle.
void MyCategoryEditSubPanel::changeOrientation(bool portrait)
{
    categoryItemsLinearLayout.layout_width = portrait ? MyCategoryEditListAdapter::listWidth : View::MATCH_PARENT;
}

void MyCategoryEditSubPanel::checkRefreshSubPanel()
{
    if (m_mainPanel.refreshAll || mustRefresh)
        refreshSubPanel();
}

// The page never reloads its list from the database while it is open.
void MyCategoryEditSubPanel::refreshSubPanel() { mustRefresh = false; }

QCoro::Task<> MyCategoryEditSubPanel::deactivateSubPanel()
{
    if (m_player && m_player->isPlaying())
        co_await m_player->pausePlay();
}

QCoro::Task<> MyCategoryEditSubPanel::closeSubPanel()
{
    if (m_player) {
        const auto player = m_player;
        co_await player->stopPlay();
        player->deleteTestFiles();
    }
    try {
        db().updateLearnStatCloseAll();
        MySyncDisplayThread::checkSync();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

bool MyCategoryEditSubPanel::canCloseSubPanel()
{
    if (!changed)
        return true;
    const auto close = [this] {
        changed = false;
        m_mainPanel.goBack();
    };
    MyUtil::msgYesNoCancel(
        tr(u"Save"_s), tr(u"Would_you_like_to_save_the_changes_"_s),
        [this] { detach(saveAndClose()); },
        [close] { MyUtil::runReportingErrors(close); }, nullptr, tr(u"Save"_s), tr(u"No"_s), tr(u"Cancel"_s));
    return false;
}

Twin MyCategoryEditSubPanel::build(WidgetState &state)
{
    const Twin bar = m_topBar.build(this->state(), m_mainPanel.title.isEmpty() ? title : m_mainPanel.title,
                                    m_mainPanel.actionBarColor, m_mainPanel.actionBarVisible,
                                    m_mainPanel.getActionIcons(state));
    const Twin list = ListViewWidget(*categoryEditListView, &state)
                          .layout_width(View::MATCH_PARENT)
                          .layout_height(View::MATCH_PARENT)
                          .layout_marginLeft(MyCategoryEditListAdapter::listMargin)
                          .layout_marginRight(MyCategoryEditListAdapter::listMargin);
    const Twin newButton = ButtonWidget(&state)
                               .button(addRowButton)
                               .buttonStyle(u"blue"_s)
                               .color(0xFFFFFFFFu)
                               .drawableLeft(SpecUtil::getAssetImage(u"icon_actionbar_add"_s))
                               .drawableSize(24)
                               .fontSize(18)
                               .maxLines(1)
                               .layout_gravity(u"bottom|right"_s)
                               .layout_marginRight(20)
                               .layout_marginBottom(16);
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({bar, LinearLayoutWidget(&state)
                            .isColumn(true)
                            .layout_width(View::MATCH_PARENT)
                            .layout_height(View::MATCH_PARENT)
                            .backgroundColor(MyColor::MyWhite3.rgba())
                            .backgroundImage(u"images/category_edit_background.svg"_s)
                            .gravity(u"center_horizontal"_s)
                            .children({FrameLayoutWidget(&state)
                                           .frameLayout(categoryItemsLinearLayout)
                                           .layout_width(View::MATCH_PARENT)
                                           .layout_height(View::MATCH_PARENT)
                                           .children({list, newButton})})});
}
