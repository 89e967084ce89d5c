// The list editor as a learner uses it in the main window: opening, the new-row dialog, saving,
// deleting rows, the menu, the share question and the close question.

#include "EditorFixture.h"

#include <gtest/gtest.h>

namespace {

class EditorPage : public EditorFixture {};

TEST_F(EditorPage, ANewListOpensWithTwoBlankRowsThatSavingSkips)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
    const auto page = openEditor(u"CODE0_1"_qs);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->categoryDS->getRowCount(), 2);
    EXPECT_FALSE(page->changed);
    EXPECT_EQ(main->title, u"Own_word_lists"_qs);
    ASSERT_TRUE(shownRow(0));
    EXPECT_TRUE(frameOf(shownRow(1)->enSearchWordEditText));

    tap(frameOf(page->addRowButton));
    pass();
    ASSERT_TRUE(dialog());
    typeInto(dialog()->card()->enSearchWordEditText, u"apple"_qs);
    typeInto(dialog()->card()->huSearchWordEditText, u"alma"_qs);
    pressOk();
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(page->changed);
    pressSave();
    EXPECT_FALSE(page->changed);
    EXPECT_EQ(storedWords(u"CODE0_1"_qs), QStringList{u"apple=alma"_qs});
    const auto items = AppUtil::getSysDataDb().getLearnCategoryDetails(u"CUSTOM"_qs, u"CODE0_1"_qs, std::nullopt, true);
    EXPECT_EQ(items->getLongValueAt(0, u"order_num"_qs), 1) << "blank rows use up no order numbers";
}

} // namespace
