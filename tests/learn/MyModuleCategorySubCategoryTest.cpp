#include "learn/MyLearnUtil.h"
#include "learn/MyModuleCategorySubCategory.h"

#include "util/MyException.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Selection = MyModuleCategorySubCategory;

// Names as the learning engine would give them: modules by a table, lists by code, "All words"
// for a whole module; the code "BROKEN" fails.
class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Selection::setNameLookup({[this](const Selection::Text &, const Selection::Text &category) -> Selection::Text {
                                      ++lookups;
                                      if (category == u"BROKEN"_s)
                                          throw MyException(u"no such list"_s);
                                      if (!category || category->isEmpty())
                                          return u"All words"_s;
                                      return u"List "_s + *category;
                                  },
                                  [](const QString &module) {
                                      return module == u"A1"_s ? u"Beginner"_s : module;
                                  }});
    }
    void TearDown() override { Selection::setNameLookup({}); }

    int lookups = 0;
};

TEST_F(SelectionTest, EmptySelectionGivesNullEverywhere)
{
    const Selection s = Selection::empty();
    EXPECT_EQ(s.size(), 0);
    EXPECT_EQ(s.moduleCode(), std::nullopt);
    EXPECT_EQ(s.firstCategoryCode(), std::nullopt);
    EXPECT_EQ(s.subCategoryCode(), std::nullopt);
    EXPECT_EQ(s.categoryName(), std::nullopt);
    EXPECT_EQ(s.getTitle(), u""_s);
    EXPECT_EQ(lookups, 0);
}

TEST_F(SelectionTest, TitlesOfModuleOwnAndSubCategoryLists)
{
    EXPECT_EQ(Selection(u"A1"_s, u"7"_s, u"Food"_s, std::nullopt).getTitle(), u"Beginner / Food"_s);
    EXPECT_EQ(Selection(u"CUSTOM"_s, u"3"_s, u"Mine"_s, std::nullopt).getTitle(), u"Mine"_s);
    EXPECT_EQ(Selection(u"A1"_s, u"7"_s, u"Food"_s, u"3"_s).getTitle(), u"Beginner / Food / 3"_s);
    EXPECT_EQ(Selection(u"XYZ"_s, u"7"_s, u"Food"_s, u""_s).getTitle(), u"XYZ / Food"_s);
    EXPECT_EQ(lookups, 0);  // stored names are used as they are
}

TEST_F(SelectionTest, EmptyStoredNameIsLookedUp)
{
    EXPECT_EQ(Selection(u"A1"_s, u"7"_s, u""_s, std::nullopt).getTitle(), u"Beginner / List 7"_s);
    EXPECT_EQ(Selection(u"A1"_s, std::nullopt, std::nullopt, std::nullopt).getTitle(), u"Beginner / All words"_s);
    EXPECT_EQ(lookups, 2);
}

TEST_F(SelectionTest, FailingLookupKeepsTheStoredValue)
{
    const Selection s(u"A1"_s, u"BROKEN"_s, u""_s, std::nullopt);
    EXPECT_EQ(s.categoryName(), u""_s);
    EXPECT_EQ(s.getTitle(), u"Beginner / "_s);
}

TEST_F(SelectionTest, SeveralListsCountTheOthersAndKeepTheirOrder)
{
    Selection s = Selection::empty();
    s.add(u"CUSTOM"_s, u"1"_s, u"Own"_s, std::nullopt);
    s.add(u"A1"_s, u"2"_s, u"Food"_s, u"4"_s);
    EXPECT_EQ(s.getTitle(), u"Own +1"_s);
    s.add(u"B1"_s, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(s.getTitle(), u"Own +2"_s);
    EXPECT_EQ(s.getTitle(5), u"Own"_s);
    EXPECT_EQ(s.moduleCodeV().toString(), u"[CUSTOM, A1, B1]"_s);
    EXPECT_EQ(s.subCategoryCodeV().toString(), u"[null, 4, null]"_s);
    EXPECT_EQ(s.categoryNameV().size(), 3);
}

TEST(SelectionWithoutLookupTest, ModuleShowsItsCode)
{
    EXPECT_EQ(Selection(u"B2"_s, u"1"_s, u"Travel"_s, std::nullopt).getTitle(), u"B2 / Travel"_s);
}

TEST(MyLearnUtilTest, NumericWordCodes)
{
    EXPECT_TRUE(MyLearnUtil::isNumericWordCode(Value(u"000123"_s)));
    EXPECT_TRUE(MyLearnUtil::isNumericWordCode(std::optional<QString>(u"7"_s)));
    EXPECT_FALSE(MyLearnUtil::isNumericWordCode(Value()));
    EXPECT_FALSE(MyLearnUtil::isNumericWordCode(std::optional<QString>()));
    EXPECT_FALSE(MyLearnUtil::isNumericWordCode(Value(u""_s)));
    EXPECT_FALSE(MyLearnUtil::isNumericWordCode(Value(u"C_12"_s)));
    EXPECT_FALSE(MyLearnUtil::isNumericWordCode(Value(u"-12"_s)));
}

} // namespace
