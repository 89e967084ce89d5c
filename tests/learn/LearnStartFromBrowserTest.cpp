// The learning start screen as a learner reaches it from the own lists with real mouse events:
// which buttons a list or a selection of lists gets, the title and word count of two lists, and
// the menu's rename reaching the list dialog.

#include "ListsFixture.h"

#include "edit/MyCategoryNewDialog.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyLearnStartSubPanel.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "util/MyObjectBox.h"
#include "prgutil/AppUIUtil.h"
#include "support/DownloadPagesDriver.h"
#include "support/AlertDriver.h"
#include "uiutilandroid/TwinFrame.h"

#include <gtest/gtest.h>

namespace {

class LearnStartFromBrowser : public ListsFixture {
protected:
    void openOwnLists()
    {
        start();
        AppUIUtil::openAndLoadCategorySubPanel();
        later();
        ASSERT_TRUE(MyCategorySubPanel::kept());
    }
    // No server: the base-data page is given up and the start screen opens with what is there.
    MyLearnStartSubPanel *startScreen()
    {
        DownloadPagesDriver::awaitShowing(*main, [this] { later(100); },
                                          [this] { return main->isMyLearnStartSubPanelLastOpened(); });
        if (DownloadPagesDriver::isShowing(*main)) {
            EXPECT_TRUE(DownloadPagesDriver::giveUp(*main, [this] { later(100); }));
            later();
        }
        return main->isMyLearnStartSubPanelLastOpened() ? AppUIUtil::myLearnStartSubPanel : nullptr;
    }
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }
    QStringList mainButtons(MyLearnStartSubPanel &page) const
    {
        QStringList shown;
        for (const Button *b : {&page.selectEditButton, &page.selectLearnCheckButton, &page.selectLearnCarButton,
                                &page.selectGameComputerButton, &page.selectGameGroupButton, &page.selectLearnButton,
                                &page.selectCheckButton})
            if (frameOf(*b))
                shown += b->text.value_or(QString());
        return shown;
    }
};

TEST_F(LearnStartFromBrowser, ATapOnAWholeOwnListOpensTheMainPageWithEdit)
{
    ownList(u"CODE0_1"_qs, u"Apple"_qs, QString(), 3);
    openOwnLists();
    tap(label(u"Apple"_qs));
    MyLearnStartSubPanel *page = startScreen();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->panelType);
    EXPECT_EQ(mainButtons(*page), (QStringList{u"Edit"_qs, u"Learn + check"_qs, u"Car mode"_qs,
                                               u"Game against computer"_qs, u"Create a group game"_qs,
                                               u"Learn modes..."_qs, u"Check modes..."_qs}));
    EXPECT_TRUE(label(u"Apple"_qs)) << "the list's title over the picture";
}

TEST_F(LearnStartFromBrowser, AQuizListGetsOnlyTheGamesAndEdit)
{
    ownList(u"CODE0_1"_qs, u"Capitals"_qs, QString(), 2);
    db->execSQL(u"UPDATE learncategory SET is_quiz='Y' WHERE category_code='CODE0_1'"_qs);
    openOwnLists();
    tap(label(u"Capitals"_qs));
    MyLearnStartSubPanel *page = startScreen();
    ASSERT_TRUE(page);
    EXPECT_EQ(mainButtons(*page),
              (QStringList{u"Edit"_qs, u"Game against computer"_qs, u"Create a group game"_qs}));
}

TEST_F(LearnStartFromBrowser, TwoListsShareOneTitleAndOneWordCountButNoEdit)
{
    ownList(u"CODE0_1"_qs, u"Apple"_qs);
    ownList(u"CODE0_2"_qs, u"Berry"_qs, QString(), 2);
    openOwnLists();
    UserInput::longPress(label(u"Apple"_qs), *scheduler);
    settle();
    UserInput::longPress(label(u"Berry"_qs), *scheduler);
    settle();
    tap(button(u"Select"_qs));
    MyLearnStartSubPanel *page = startScreen();
    ASSERT_TRUE(page);
    EXPECT_FALSE(frameOf(page->selectEditButton));
    EXPECT_EQ(page->getTitleStr(), u"Apple +1"_qs);
    EXPECT_TRUE(label(u"Apple +1"_qs));

    tap(frameOf(page->selectLearnButton));
    tap(frameOf(page->learnButton));
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << "Berry's unknown words count for the first list too";
    EXPECT_EQ(page->panelType, MyLearnStartSubPanel::SUBPANEL_PARAMETERS);
}

TEST_F(LearnStartFromBrowser, ATapOnASubCategoryRowSelectsOnlyItsWords)
{
    ownList(u"CODE0_1"_qs, u"Book"_qs);
    db->updateLearnCategorySubcategory(u"CUSTOM"_qs, u"CODE0_1"_qs, u"Y"_qs);
    for (const QString &word : {u"W==a"_qs, u"W==b"_qs, u"W==c"_qs})
        addWord(word);
    addEntry(u"CUSTOM/CODE0_1"_qs, u"W==a"_qs, u"Fruit"_qs);
    addEntry(u"CUSTOM/CODE0_1"_qs, u"W==b"_qs, u"Tools"_qs);
    addEntry(u"CUSTOM/CODE0_1"_qs, u"W==c"_qs, u"Tools"_qs);
    openOwnLists();
    tap(label(u"Tools"_qs));
    MyLearnStartSubPanel *page = startScreen();
    ASSERT_TRUE(page);
    const auto selection = MyObjectBox<MyModuleCategorySubCategory>::from(
        main->navigator().pageRoutes().back()->arguments()->get(u"moduleCategorySubCategory"_qs));
    ASSERT_TRUE(selection);
    ASSERT_EQ(selection->size(), 1);
    EXPECT_EQ(selection->categoryCode(), u"CODE0_1"_qs);
    EXPECT_EQ(selection->subCategoryCode(), u"Tools"_qs);
    EXPECT_EQ(page->learnProperties->moduleCategorySubCategory.subCategoryCode(), u"Tools"_qs)
        << "the session learns the sub-category's words only";
}

TEST_F(LearnStartFromBrowser, RenameFromTheMenuOpensTheListDialog)
{
    ownList(u"CODE0_1"_qs, u"Apple"_qs);
    openOwnLists();
    tap(label(u"Apple"_qs));
    ASSERT_TRUE(startScreen());
    tap(frameOf(MyAppMainPanel::otherMenu()));
    AlertDriver::press(AlertDriver::top(), u"Modify the name of word list"_qs);
    later();
    EXPECT_TRUE(std::dynamic_pointer_cast<MyCategoryNewDialog>(topPage()));
    EXPECT_FALSE(main->isMyLearnStartSubPanelLastOpened());
}

} // namespace
