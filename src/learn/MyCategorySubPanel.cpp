#include "learn/MyCategorySubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "edit/MyCategoryNewDialog.h"
#include "learn/MyCategoryExpandableAdapter.h"
#include "learn/MyCategorySubPanel_MyCategoryNewDialogInterface.h"
#include "learn/MyLearnUtil.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "sync/MySyncDisplayThread.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/MyExpandableDatasore.h"
#include "uiutilandroid/MyExpandableListViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyDataStore.h"
#include "util/MyRunnable.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

QString tr(const QString &key) { return MyUtil::fordit2(key); }

// The main group of a module page is headed by the module's lists; its key gets a suffix no
// folder key can have.
const QString mainGroupSuffix = u"_MAIN"_s;

struct ListRow {
    QString categoryCode;
    QString folderName;
    MyCategorySubPanel::Text subCategoryCode;
};

} // namespace

MyCategorySubPanel::MyCategorySubPanel(MyAppMainPanel &mainPanel) : MyListsSubPanel(mainPanel)
{
    selectButton.id = u"selectButton"_s;
    selectButton.setVisibility(View::GONE);
    listFrame.id = u"categoryListFrame"_s;
    commentBlock.id = u"categoryCommentBlock"_s;
    newListBox.id = u"categoryNewListBox"_s;
    downloadBox.id = u"categoryDownloadBox"_s;
}

MyCategorySubPanel::~MyCategorySubPanel() = default;

std::shared_ptr<MyCategorySubPanel> MyCategorySubPanel::create(MyAppMainPanel &mainPanel)
{
    s_kept = std::make_shared<MyCategorySubPanel>(mainPanel);
    return s_kept;
}

QString MyCategorySubPanel::expandedKey(const QString &groupKey)
{
    return u"CATEGORY_FOLDER_EXPANDED_"_s + groupKey.toUpper();
}

QString MyCategorySubPanel::mainGroupKey() const { return moduleCode.value_or(QString()) + mainGroupSuffix; }

void MyCategorySubPanel::loadCategorySubPanel(const Text &code)
{
    Text chosen = code;
    if (!chosen && hasState()) {
        const MyRouteArguments arguments = state().arguments();
        if (arguments && arguments->containsKey(u"module_code"_s) && !arguments->get(u"module_code"_s).isNull())
            chosen = arguments->get(u"module_code"_s).toString();
    }
    if (!chosen)
        chosen = moduleCode ? moduleCode : Text(u"CUSTOM"_s);

    if (MyDbUtil::getDbs(false).empty())
        MyDbUtil::openDatabases();
    if (*chosen != u"CUSTOM"_s && !MyDbUtil::getWordDb(chosen)) {
        MyUtil::msgError2(tr(u"No_files_are_downloaded_for_the_selected_module_"_s) + u" "_s + *chosen);
        return;
    }
    if (db().getProperty(u"NEED_RECALCULATE_LEARNCATEGORY"_s, u"N"_s) == u"Y"_s) {
        MyLearnUtil::recalculateAllCategories(std::nullopt, true);
        db().setProperty(u"NEED_RECALCULATE_LEARNCATEGORY"_s, u"N"_s);
    }
    moduleCode = chosen;
    MyLearnUtil::checkAndUpdateCurrentDb(moduleCode, true);
    // Own lists and other modules may hold words of any word-list module.
    if (!MyDbUtil::isA1A2B1B2TOURECON(moduleCode))
        for (const auto &file : MyDbUtil::getDbs(false))
            MyLearnUtil::checkAndUpdateCurrentDb(file->getModuleCode(), true);

    bottomBar.setTabs(isOwnLists() ? MyModuleBottomBar::Custom : MyModuleBottomBar::Home, true);
    selectButton.setText(tr(u"Select_"_s).remove(u':'));
    selectButton.setVisibility(View::GONE);
    selectedKeyV.removeAllElements();
    selectMode = false;
    selectButton.setOnClickListener([this] { operation_selectMultiple(); });

    expandableListView = std::make_unique<MyCategoryExpandableListView>();
    expandableAdapter = std::make_shared<MyCategoryExpandableAdapter>();
    expandableAdapter->categorySubPanel = this;
    expandableListView->setAdapter(expandableAdapter);
    const auto toggled = [this](bool expanded) {
        return [this, expanded](int64_t group) {
            MyUtil::runReportingErrors([this, expanded, group] {
                if (group < 0 || group >= expandableAdapter->getGroupCount())
                    return;
                MyLearnUtil::setCategoryFolderExpanded(
                    expandableAdapter->groupDS->getGroupSource(group).toString(), expanded);
            });
        };
    };
    expandableListView->setOnGroupExpandListener(toggled(true));
    expandableListView->setOnGroupCollapseListener(toggled(false));

    curTitle = isOwnLists() ? tr(u"Own_word_lists"_s) + u" - "_s + AppUtil::getProgramNameStr()
                            : tr(u"Module"_s) + u": "_s + MyLearnUtil::getModuleName(moduleCode);
    if (mainPanel.isLastStackSubPanel(this))
        mainPanel.title = curTitle;
    fillStackSubPanelTitleLayout();

    fillGroups();
    const bool any = expandableAdapter->getGroupCount() > 0;
    listFrame.setVisibility(any ? View::VISIBLE : View::GONE);
    commentBlock.setVisibility(any ? View::GONE : View::VISIBLE);
    newListBox.setOnClickListener([this] { MyUtil::runReportingErrors([this] { newCategoryNameInDialog(); }); });
    downloadBox.setOnClickListener([] { MyUtil::runReportingErrors([] { AppUIUtil::openAndLoadSearchSharedSubPanel(); }); });
    changeOrientation(portraitScreen());
}

void MyCategorySubPanel::fillGroups()
{
    MyCategoryExpandableAdapter &adapter = *expandableAdapter;
    const QString mainHeading = isOwnLists() ? tr(u"Own_word_lists"_s) : tr(u"Word_lists"_s);
    adapter.addGroup(mainHeading.toUpper().toHtmlEscaped(), mainGroupKey());

    std::vector<ListRow> rows;
    const bool hasAllWordsRow = !isOwnLists() || db().getLearnCategoryCount(u"CUSTOM"_s) >= 2;
    if (hasAllWordsRow)
        rows.push_back({});
    const auto lists = db().getLearnCategories(moduleCode, std::nullopt, isOwnLists() ? 1 : 0);
    for (int64_t i = 0; i < lists->getRowCount(); ++i) {
        const ListRow list{lists->getStringValueAt(i, u"category_code"_s).value_or(QString()),
                           lists->getStringValueAt(i, u"folder_name"_s).value_or(QString()), std::nullopt};
        rows.push_back(list);
        if (lists->getStringValueAt(i, u"subcategory"_s) != u"Y"_s)
            continue;
        const auto codes = db().getLearnCategoryDetailSubcategories(moduleCode, list.categoryCode);
        for (int64_t c = 0; c < codes->getRowCount(); ++c)
            if (const Text code = codes->getStringValueAt(c, 0); code && !code->isEmpty())
                rows.push_back({list.categoryCode, list.folderName, code});
    }
    for (const ListRow &row : rows)
        addChildToGroup(row.folderName, row.categoryCode, row.subCategoryCode);

    if (adapter.getChildrenCount(0) == 0)
        adapter.groupDS->removeRow(0);
    if (adapter.getGroupCount() == 1)
        MyLearnUtil::setCategoryFolderExpanded(adapter.groupDS->getGroupSource(0).toString(), true);
    for (int64_t g = 0; g < adapter.getGroupCount(); ++g) {
        const QString key = adapter.groupDS->getGroupSource(g).toString();
        adapter.setGroupExpanded(g, key.isEmpty() || db().getProperty(expandedKey(key), u"Y"_s) == u"Y"_s);
    }
}

void MyCategorySubPanel::addChildToGroup(const QString &folderName, const QString &categoryCode,
                                         const Text &subCategoryCode)
{
    MyCategoryExpandableAdapter &adapter = *expandableAdapter;
    const QString folder = MyUtilString::trim(folderName);
    int64_t group = 0;
    if (!folder.isEmpty()) {
        // Groups are told apart by the folder name as written; their keys ignore letter case.
        group = -1;
        for (int64_t g = 1; g < adapter.getGroupCount() && group < 0; ++g)
            if (adapter.groupDS->getGroupObj(g).toString() == folder)
                group = g;
        if (group < 0) {
            group = adapter.addGroup(folder.toUpper().toHtmlEscaped(),
                                     moduleCode.value_or(QString()) + u"_"_s + folder.toUpper());
            adapter.setGroupObj(group, folder);
        }
    }
    const int64_t child = adapter.addChild(group, moduleCode, subCategoryCode ? Value(*subCategoryCode) : Value(), {});
    adapter.groupDS->getChildrenDS(group)->setValueAt2(categoryCode, child, MyExpandableDatasore::CHILD_SUBTITLE);
}

void MyCategorySubPanel::refreshSubPanel()
{
    if (moduleCode && !moduleCode->isEmpty())
        loadCategorySubPanel(moduleCode);
    mustRefresh = false;
}

void MyCategorySubPanel::fillStackSubPanelTitleLayout()
{
    if (!isOwnLists()) {
        showTitleLayout({});
        return;
    }
    ImageButton &add = MyAppMainPanel::specMenu();
    add.setImageResource(SpecUtil::getAssetImage(u"icon_actionbar_add"_s));
    add.tooltipText = tr(u"New_word_list"_s);
    showTitleLayout({&add});
}

QCoro::Task<> MyCategorySubPanel::deactivateSubPanel()
{
    operation_selectMode(false);
    co_return;
}

QCoro::Task<> MyCategorySubPanel::closeSubPanel()
{
    MyUtil::runReportingErrors([] {
        db().updateLearnStatCloseAll();
        MySyncDisplayThread::checkSync();
    });
    co_return;
}

void MyCategorySubPanel::operation_selectMode(bool on)
{
    if (on == selectMode)
        return;
    selectButton.setVisibility(on ? View::VISIBLE : View::GONE);
    if (!on)
        selectedKeyV.removeAllElements();
    selectMode = on;
}

void MyCategorySubPanel::operation_selectMultiple()
{
    MyUtil::runReportingErrors([this] {
        auto selection = MyModuleCategorySubCategory::empty();
        for (const QString &key : selectedKeyV) {
            const MyVector<QString> fields = MyUtilString::myTokenize(key);
            const auto field = [&fields](qsizetype i) { return i < fields.size() ? Text(fields.get(i)) : Text(); };
            Text subCategory = field(2);
            if (subCategory && subCategory->isEmpty())
                subCategory.reset();
            selection.add(field(0), field(1), MyLearnUtil::getCategoryName(field(0), field(1)), subCategory);
        }
        AppUIUtil::startLearnStartSubPanel(selection);
        operation_selectMode(false);
    });
}

void MyCategorySubPanel::modifyCategoryNameInDialog(const Text &categoryCode)
{
    MyUtil::runReportingErrors([this, categoryCode] {
        const auto self = std::static_pointer_cast<MyCategorySubPanel>(shared_from_this());
        const auto listener = std::make_shared<MyCategorySubPanel_MyCategoryNewDialogInterface>(self, categoryCode);
        SpecUtil::showCustomPanel(std::make_shared<MyCategoryNewDialog>(listener, categoryCode));
    });
}

void MyCategorySubPanel::categoryDialogResult(const Text &openedFor, const Text &categoryCode)
{
    MyUtil::runReportingErrors([this, openedFor, categoryCode] {
        refreshSubPanel();
        if (openedFor && !openedFor->isEmpty())
            return;
        AppUIUtil::openCategoryEditSubPanel([categoryCode] {
            if (loadCategoryEdit)
                loadCategoryEdit(u"CUSTOM"_s, categoryCode.value_or(QString()));
        });
    });
}

QString MyCategorySubPanel::getTimeStr(int64_t seconds)
{
    const int64_t hours = seconds / 60 / 60;
    const int64_t minutes = (seconds - hours * 3600) / 60;
    const int64_t rest = seconds - hours * 3600 - minutes * 60;
    return QString::number(hours) + u":"_s + MyUtilString::strZero(minutes, 2) + u":"_s + MyUtilString::strZero(rest, 2);
}

Twin MyCategorySubPanel::commentBox(WidgetState &s, LinearLayout &box, const QString &picture, const QString &title,
                                    const QString &explanation)
{
    return LinearLayoutWidget(&s)
        .linearLayout(box)
        .layout_width(View::MATCH_PARENT)
        .layout_marginTop(10)
        .padding(12)
        .backgroundColor(0xFFFFFFFF)
        .roundedCornerRadius(5)
        .gravity(u"center_vertical"_s)
        .children({ImageViewWidget(&s)
                       .image(SpecUtil::getAssetImage(picture))
                       .tint(MyColor::MyBlue3.rgba())
                       .fit(ImageViewWidget::Fit::Contain)
                       .layout_width(40)
                       .layout_height(40),
                   LinearLayoutWidget(&s)
                       .isColumn(true)
                       .layout_width(View::MATCH_PARENT)
                       .layout_marginLeft(12)
                       .children({TextViewWidget(&s)
                                      .text(tr(title))
                                      .fontSize(17)
                                      .fontWeight(QFont::Bold)
                                      .color(MyColor::MyBlack.rgba())
                                      .layout_width(View::MATCH_PARENT),
                                  TextViewWidget(&s)
                                      .text(tr(explanation))
                                      .fontSize(14)
                                      // Wraps within the 550 wide box, which grows to hold it.
                                      .maxLines(3)
                                      .color(MyColor::MyGray2.rgba())
                                      .layout_width(View::MATCH_PARENT)})});
}

Twin MyCategorySubPanel::layout_category_comment(WidgetState &s)
{
    return LinearLayoutWidget(&s)
        .linearLayout(commentBlock)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .gravity(u"center_horizontal"_s)
        .children({LinearLayoutWidget(&s)
                       .isColumn(true)
                       .layout_width(550)
                       .layout_marginTop(30)
                       .children({TextViewWidget(&s)
                                      .text(tr(u"What_would_you_like_to_do_"_s))
                                      .fontSize(20)
                                      .fontWeight(QFont::Bold)
                                      .color(MyColor::MyBlack.rgba())
                                      .layout_width(View::MATCH_PARENT),
                                  commentBox(s, newListBox, u"icon_actionbar_add.png"_s,
                                             u"Create_your_own_word_list_quiz"_s,
                                             u"You_can_easily_make_e_g__a_word_list_that_contains_foreign_words_heard_during_the_day_"_s),
                                  commentBox(s, downloadBox, u"icon_category_downloaded.png"_s,
                                             u"Download_shared_word_lists_quizzes"_s,
                                             u"Shared_word_lists_can_even_be_the_words_of_a_language_book_unit_"_s)})});
}

Twin MyCategorySubPanel::build(WidgetState &s)
{
    std::vector<Twin> frameChildren;
    // The list is the rows' 550 wide, in the middle; rows and group headers both fill it.
    if (expandableListView)
        frameChildren.push_back(LinearLayoutWidget(&s)
                                    .layout_width(View::MATCH_PARENT)
                                    .layout_height(View::MATCH_PARENT)
                                    .gravity(u"center_horizontal"_s)
                                    .children({MyExpandableListViewWidget(*expandableListView, &s).layout_width(550)}));
    frameChildren.push_back(ButtonWidget(&s)
                                .button(selectButton)
                                .buttonStyle(u"blue"_s)
                                .color(0xFFFFFFFF)
                                .drawableLeft(SpecUtil::getAssetImage(u"next_arrow"_s))
                                .fontSize(18)
                                .layout_gravity(u"bottom|right"_s)
                                .layout_marginRight(20)
                                .layout_marginBottom(20));
    const Twin list = FrameLayoutWidget(&s)
                          .frameLayout(listFrame)
                          .layout_width(View::MATCH_PARENT)
                          .layout_height(View::MATCH_PARENT)
                          .children(std::move(frameChildren));
    const Twin main = LinearLayoutWidget(&s)
                          .isColumn(true)
                          .layout_width(View::MATCH_PARENT)
                          .layout_height(View::MATCH_PARENT)
                          .backgroundImage(u"images/category_background.svg"_s)
                          .children({list, layout_category_comment(s)});
    return buildPage(s, main);
}
