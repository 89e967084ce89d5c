// The category browser: its groups and rows, the stored folder flags, the multi-selection handed
// to the learning start screen, and the learning time text.

#include "ListsFixture.h"

#include "learn/MyCategoryExpandableAdapter.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "prgutil/AppUIUtil.h"
#include "support/AlertDriver.h"
#include "support/DownloadPagesDriver.h"
#include "support/TableFileFixture.h"
#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "uiutilandroid/ImageButton.h"
#include "uiutilandroid/MyExpandableDatasore.h"
#include "util/MyObjectBox.h"

#include <gtest/gtest.h>

namespace {

class CategoryBrowserTest : public ListsFixture {
protected:
    void openOwnLists()
    {
        start();
        AppUIUtil::openAndLoadCategorySubPanel();
        later();
        ASSERT_TRUE(page());
    }
    std::shared_ptr<MyCategorySubPanel> page() const { return MyCategorySubPanel::kept(); }
    // "HEADING(key): code code ..." per group; the all-words row is "*", a sub-category "code/sub".
    QStringList groups() const
    {
        QStringList out;
        const auto &adapter = *page()->expandableAdapter;
        for (int64_t g = 0; g < adapter.getGroupCount(); ++g) {
            QString line = adapter.getGroupTitle(g).value_or(QString()) + u'('
                           + adapter.groupDS->getGroupSource(g).toString() + u')'
                           + (adapter.isGroupExpanded(g) ? u""_qs : u" closed"_qs) + u':';
            for (int64_t c = 0; c < adapter.getChildrenCount(g); ++c) {
                const QString code = adapter.getChildSubTitle(g, c).value_or(QString());
                const Value sub = adapter.getChildObj(g, c);
                line += u' ' + (code.isEmpty() ? u"*"_qs : code) + (sub.isNull() ? QString() : u'/' + sub.toString());
            }
            out.append(line);
        }
        return out;
    }
    std::optional<QString> setting(const QString &key) { return db->getProperty(key); }
};

TEST_F(CategoryBrowserTest, WithoutOwnListsTheCommentBlockAndTheAddButtonShow)
{
    openOwnLists();
    EXPECT_TRUE(groups().isEmpty());
    EXPECT_TRUE(label(u"What would you like to do?"_qs));
    EXPECT_TRUE(label(u"Create your own word list/quiz"_qs));
    EXPECT_EQ(MyAppMainPanel::specMenu().visibility, View::VISIBLE);
}

TEST_F(CategoryBrowserTest, OneListHasNoAllWordsRowAndItsGroupOpensExpandedForgettingTheStoredFlag)
{
    ownList(u"CODE0_1"_qs, u"Verbs list"_qs, u"Verbs"_qs);
    db->setProperty(u"CATEGORY_FOLDER_EXPANDED_CUSTOM_VERBS"_qs, u"N"_qs);
    openOwnLists();
    EXPECT_EQ(groups(), QStringList{u"VERBS(CUSTOM_VERBS): CODE0_1"_qs});
    EXPECT_FALSE(setting(u"CATEGORY_FOLDER_EXPANDED_CUSTOM_VERBS"_qs));
}

struct GroupingCase {
    const char *name;
    std::vector<std::pair<const char16_t *, const char16_t *>> lists;  // name, folder
    QStringList groups;
};

class Grouping : public CategoryBrowserTest, public ::testing::WithParamInterface<GroupingCase> {};

TEST_P(Grouping, PutsTheListsIntoTheirGroups)
{
    int serial = 0;
    for (const auto &[name, folder] : GetParam().lists)
        ownList(u"CODE0_%1"_qs.arg(++serial), QString::fromUtf16(name), QString::fromUtf16(folder));
    openOwnLists();
    EXPECT_EQ(groups(), GetParam().groups);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Grouping,
    ::testing::Values(
        GroupingCase{"two lists without folders: all words first, then by name",
                     {{u"zebra", u""}, {u"Apple", u""}},
                     {u"OWN WORD LISTS(CUSTOM_MAIN): * CODE0_2 CODE0_1"_qs}},
        GroupingCase{"folders after the main group in folder order",
                     {{u"run", u"Verbs"}, {u"cat", u"Nouns"}, {u"misc", u""}},
                     {u"OWN WORD LISTS(CUSTOM_MAIN): * CODE0_3"_qs, u"NOUNS(CUSTOM_NOUNS): CODE0_2"_qs,
                      u"VERBS(CUSTOM_VERBS): CODE0_1"_qs}},
        GroupingCase{"a folder of blanks is no folder",
                     {{u"one", u"   "}, {u"two", u""}},
                     {u"OWN WORD LISTS(CUSTOM_MAIN): * CODE0_2 CODE0_1"_qs}},
        GroupingCase{"folder names differing in case make two groups of one key",
                     {{u"a", u"Verbs"}, {u"b", u"verbs"}},
                     {u"OWN WORD LISTS(CUSTOM_MAIN): *"_qs, u"VERBS(CUSTOM_VERBS): CODE0_1"_qs,
                      u"VERBS(CUSTOM_VERBS): CODE0_2"_qs}}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(CategoryBrowserTest, SubCategoriesFollowTheirList)
{
    ownList(u"CODE0_1"_qs, u"Book"_qs);
    ownList(u"CODE0_2"_qs, u"Other"_qs);
    db->updateLearnCategorySubcategory(u"CUSTOM"_qs, u"CODE0_1"_qs, u"Y"_qs);
    addWord(u"W==a"_qs);
    addWord(u"W==b"_qs);
    addEntry(u"CUSTOM/CODE0_1"_qs, u"W==a"_qs, u"1"_qs);
    addEntry(u"CUSTOM/CODE0_1"_qs, u"W==b"_qs, u"2"_qs);
    openOwnLists();
    EXPECT_EQ(groups(), QStringList{u"OWN WORD LISTS(CUSTOM_MAIN): * CODE0_1 CODE0_1/1 CODE0_1/2 CODE0_2"_qs});
}

TEST_F(CategoryBrowserTest, CollapsingAFolderStoresNAndExpandingDeletesIt)
{
    ownList(u"CODE0_1"_qs, u"run"_qs, u"Verbs"_qs);
    ownList(u"CODE0_2"_qs, u"misc"_qs);
    openOwnLists();
    tap(label(u"VERBS"_qs));
    EXPECT_EQ(setting(u"CATEGORY_FOLDER_EXPANDED_CUSTOM_VERBS"_qs), u"N"_qs);
    page()->refreshSubPanel();
    EXPECT_EQ(groups().at(1), u"VERBS(CUSTOM_VERBS) closed: CODE0_1"_qs) << "a reload shows it as left";
    settle();
    tap(label(u"VERBS"_qs));
    EXPECT_FALSE(setting(u"CATEGORY_FOLDER_EXPANDED_CUSTOM_VERBS"_qs));
}

TEST_F(CategoryBrowserTest, TwoLongPressedListsGoToTheStartScreenInTheirOrder)
{
    ownList(u"CODE0_1"_qs, u"Apple"_qs);
    ownList(u"CODE0_2"_qs, u"Berry"_qs);
    openOwnLists();
    UserInput::longPress(label(u"Berry"_qs), *scheduler);
    settle();
    UserInput::longPress(label(u"Apple"_qs), *scheduler);
    settle();
    ASSERT_EQ(page()->selectedKeyV.size(), 2);
    tap(button(u"Select"_qs));
    EXPECT_FALSE(page()->selectMode);
    later();
    // No server: the base-data refresh cannot be made, and giving it up opens the start screen.
    ASSERT_TRUE(DownloadPagesDriver::awaitShowing(*main, [this] { later(100); }));
    ASSERT_TRUE(DownloadPagesDriver::giveUp(*main, [this] { later(100); }));
    later();
    ASSERT_EQ(topRouteName(), u"/learn_start"_qs);
    const auto selection = MyObjectBox<MyModuleCategorySubCategory>::from(
        main->navigator().pageRoutes().back()->arguments()->get(u"moduleCategorySubCategory"_qs));
    ASSERT_TRUE(selection);
    ASSERT_EQ(selection->size(), 2);
    EXPECT_EQ(selection->categoryCodeV().get(0), u"CODE0_2"_qs);
    EXPECT_EQ(selection->categoryNameV().get(0), u"Berry"_qs);
    EXPECT_EQ(selection->categoryCodeV().get(1), u"CODE0_1"_qs);
    EXPECT_FALSE(selection->subCategoryCodeV().get(1));
}

TEST_F(CategoryBrowserTest, AReloadEmptiesTheSelection)
{
    ownList(u"CODE0_1"_qs, u"Apple"_qs);
    ownList(u"CODE0_2"_qs, u"Berry"_qs);
    openOwnLists();
    UserInput::longPress(label(u"Apple"_qs), *scheduler);
    settle();
    ASSERT_TRUE(page()->selectMode);
    ASSERT_TRUE(button(u"Select"_qs));
    page()->refreshSubPanel();
    settle();
    EXPECT_FALSE(page()->selectMode);
    EXPECT_TRUE(page()->selectedKeyV.empty());
    EXPECT_FALSE(button(u"Select"_qs));
}

TEST_F(CategoryBrowserTest, AModuleWithoutAFileIsRefusedAndThePageKeepsItsContent)
{
    start();
    main->navigator().pushNamed(u"/module_category"_qs, [] {
        auto arguments = std::make_shared<MyHashMap<QString, Value>>();
        arguments->put(u"module_code"_qs, u"B2"_qs);
        return arguments;
    }());
    later(1000);
    ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"No files are downloaded for the selected module. B2"_qs);
}

// Own lists may hold words of any word-list module, so each is brought in line; dictionaries hold
// no learning rows and are left alone.
TEST_F(CategoryBrowserTest, OwnListsReconcileTheWordListModulesOnly)
{
    install({u"XY"_qs, u"1.0"_qs, {u"1"_qs}, {{u"C1"_qs, u"Cats"_qs}}, {{u"C1"_qs, u"1"_qs, 1}}});
    writeTableFile(MyDbUtil::getDatabasePath() + u"/DI.wdic"_qs, moduleDescription(u"DI"_qs, {u"1"_qs, u"2"_qs}));
    MyDbUtil::resetRegistry();
    openOwnLists();
    EXPECT_TRUE(setting(u"REFRESH_VERSION_XY"_qs));
    EXPECT_FALSE(setting(u"REFRESH_VERSION_DI"_qs));
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory WHERE module_code='DI'"_qs), 0);
}

struct TimeCase {
    int64_t seconds;
    const char *text;
};

class TimeText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeText, IsHoursMinutesAndSeconds)
{
    EXPECT_EQ(MyCategorySubPanel::getTimeStr(GetParam().seconds), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeText,
                         ::testing::Values(TimeCase{0, "0:00:00"}, TimeCase{3599, "0:59:59"}, TimeCase{3600, "1:00:00"},
                                           TimeCase{3725, "1:02:05"}, TimeCase{36000, "10:00:00"}));

} // namespace
