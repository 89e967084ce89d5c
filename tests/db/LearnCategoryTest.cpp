#include "LearnerDbFixture.h"

#include "support/TestName.h"
#include "util/MyException.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LearnCategoryTest : public LearnerDbFixture {
protected:
    QStringList tombstones()
    {
        return texts(u"SELECT table_name || ':' || table_unique_code FROM sync_deleted ORDER BY 1"_s);
    }
};

TEST_F(LearnCategoryTest, DeletingAnOwnListLeavesTombstonesForItAndItsEntries)
{
    addEntry(u"CUSTOM/L1"_s, u"W==1"_s);
    addEntry(u"CUSTOM/L1"_s, u"W==2"_s);
    addEntry(u"CUSTOM/L2"_s, u"W==1"_s);
    addEntry(u"A1/K1"_s, u"7"_s);
    for (const auto &[module, list] : {std::pair{u"CUSTOM"_s, u"L1"_s}, {u"CUSTOM"_s, u"L2"_s}, {u"A1"_s, u"K1"_s}})
        db->updateLearnCategoryName(module, list, list, {});

    db->runInTransaction([&] {
        db->deleteLearnCategory(u"CUSTOM"_s, u"L1"_s, true);
        db->deleteLearnCategoryDetail(u"CUSTOM"_s, u"L1"_s, {}, true);
        db->deleteLearnCategory(u"A1"_s, u"K1"_s, true);
        db->deleteLearnCategoryDetail(u"A1"_s, u"K1"_s, {}, true);
    });
    EXPECT_EQ(tombstones(), (QStringList{u"learncategory:CUSTOM|L1"_s, u"learncategory_detail:CUSTOM|L1|W==1"_s,
                                         u"learncategory_detail:CUSTOM|L1|W==2"_s}));
    EXPECT_EQ(texts(u"SELECT module_code || '/' || category_code FROM learncategory"_s), QStringList{u"CUSTOM/L2"_s});
    EXPECT_EQ(texts(u"SELECT category_code || '/' || word_code FROM learncategory_detail"_s),
              QStringList{u"L2/W==1"_s});
}

TEST_F(LearnCategoryTest, DeletesRefuseEmptyCodesAndTheBulkFormsMustBeNamed)
{
    addEntry(u"CUSTOM/L1"_s, u"W==1"_s);
    addEntry(u"A1/K1"_s, u"7"_s);
    db->updateLearnCategoryName(u"CUSTOM"_s, u"L1"_s, u"n"_s, {});
    db->updateLearnCategoryName(u"A1"_s, u"K1"_s, u"n"_s, {});

    EXPECT_THROW(db->deleteLearnCategory({}, u""_s, true), MyException);
    EXPECT_THROW(db->deleteLearnCategory(u"A1"_s, {}, true), MyException);
    EXPECT_THROW(db->deleteLearnCategoryDetail(u"A1"_s, {}, u""_s, true), MyException);
    EXPECT_THROW(db->deleteLearnCategoriesOfModule({}, true), MyException);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory"_s), 2);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory_detail"_s), 2);

    db->deleteLearnCategoryDetailsOfModule(u"A1"_s, true);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory_detail"_s), 1);
    db->deleteAllLearnCategories(true);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learncategory"_s), 0);
    EXPECT_EQ(tombstones(), QStringList{u"learncategory:CUSTOM|L1"_s});
}

TEST_F(LearnCategoryTest, CleanUpRemovesExactlyTheOwnEntriesThatPointNowhere)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s, u"CUSTOM/GONE"_s, u"A1/NOLIST"_s});
    addEntry(u"CUSTOM/L1"_s, u"W==noword"_s);
    db->updateLearnCategoryName(u"CUSTOM"_s, u"L1"_s, u"n"_s, {});
    db->updateLearnCategoryName(u"A1"_s, u"GONE"_s, u"a module list of that code is not the own list"_s, {});
    // Rows with null codes must not make the clean-up find nothing.
    db->execSQL(u"INSERT INTO learnword (word_code, module_code) VALUES (NULL, 'CUSTOM')"_s);
    db->execSQL(u"INSERT INTO learncategory (module_code, category_code) VALUES ('CUSTOM', NULL)"_s);

    db->deleteLearnCategoryDetailsUnusedCustom();
    EXPECT_EQ(texts(u"SELECT module_code || '/' || category_code || '/' || word_code FROM learncategory_detail "
                    u"ORDER BY 1"_s),
              (QStringList{u"A1/NOLIST/W==1"_s, u"CUSTOM/L1/W==1"_s}));
    EXPECT_EQ(tombstones(), (QStringList{u"learncategory_detail:CUSTOM|GONE|W==1"_s,
                                         u"learncategory_detail:CUSTOM|L1|W==noword"_s}));
}

TEST_F(LearnCategoryTest, EntriesOfModuleListsAreNeverSent)
{
    db->setLearnCategoryDetail(u"A1"_s, u"K1"_s, u"7"_s, 1, {}, 0, 0);
    db->setLearnCategoryDetail(u"CUSTOM"_s, u"L1"_s, u"W==1"_s, 1, {}, 0, 0);
    EXPECT_EQ(texts(u"SELECT module_code || ':' || mod_up_id FROM learncategory_detail ORDER BY 1"_s),
              (QStringList{u"A1:-100"_s, u"CUSTOM:0"_s}));

    db->execSQL(u"UPDATE learncategory_detail SET mod_up_id=5 WHERE module_code='CUSTOM'"_s);
    db->setLearnCategoryDetail(u"CUSTOM"_s, u"L1"_s, u"W==1"_s, 1, {}, 0, 0, true);
    EXPECT_EQ(scalar(u"SELECT mod_up_id FROM learncategory_detail WHERE module_code='CUSTOM'"_s), 5);
    db->setLearnCategoryDetail(u"CUSTOM"_s, u"L1"_s, u"W==1"_s, 2, {}, 0, 0, true);
    EXPECT_EQ(scalar(u"SELECT mod_up_id FROM learncategory_detail WHERE module_code='CUSTOM'"_s), 0);
    EXPECT_EQ(scalar(u"SELECT order_num FROM learncategory_detail WHERE module_code='CUSTOM'"_s), 2);
}

TEST_F(LearnCategoryTest, AnUpdaterMakesAMissingListAndWritesOnlyChanges)
{
    setClock(9, 30, 0);
    db->updateLearnCategoryName(u"CUSTOM"_s, u"L1"_s, u"Fruit"_s, u"desc"_s);
    auto row = db->getLearnCategories(u"CUSTOM"_s, u"L1"_s);
    ASSERT_EQ(row->getRowCount(), 1);
    EXPECT_EQ(cell(row, "name"), u"Fruit"_s);
    EXPECT_EQ(cell(row, "is_quiz"), u"N"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"order_num"_s), 1);
    EXPECT_EQ(cell(row, "modify_date"), u"2024-05-01 09:30:00"_s);
    EXPECT_EQ(row->getLongValueAt(0, u"mod_up_id"_s), 0);

    setClock(9, 45, 0);
    db->updateLearnCategoryShared(u"CUSTOM"_s, u"L1"_s, u"N"_s);
    db->updateLearnCategoryFolderName(u"CUSTOM"_s, u"L1"_s, {});
    EXPECT_EQ(cell(db->getLearnCategories(u"CUSTOM"_s, u"L1"_s), "modify_date"), u"2024-05-01 09:30:00"_s);

    db->updateLearnCategoryFolderName(u"CUSTOM"_s, u"L1"_s, u"  Food \t"_s);
    row = db->getLearnCategories(u"CUSTOM"_s, u"L1"_s);
    EXPECT_EQ(cell(row, "folder_name"), u"Food"_s);
    EXPECT_EQ(cell(row, "modify_date"), u"2024-05-01 09:45:00"_s);
}

struct QuizFlagCase {
    const char *name;
    MySysDataDbSQL::Text given;
    QString stored;
};

class QuizFlagTest : public LearnerDbFixture, public ::testing::WithParamInterface<QuizFlagCase> {};

TEST_P(QuizFlagTest, IsNormalisedToYOrN)
{
    const auto &c = GetParam();
    db->updateLearnCategoryLangsAndTags(u"CUSTOM"_s, u"L1"_s, u"de"_s, u"en"_s, c.given, {}, u""_s, u""_s, u""_s);
    EXPECT_EQ(cell(db->getLearnCategories(u"CUSTOM"_s, u"L1"_s), "is_quiz"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Flags, QuizFlagTest,
                         ::testing::Values(QuizFlagCase{"Y", u"Y"_s, u"Y"_s}, QuizFlagCase{"yes", u"yes"_s, u"Y"_s},
                                           QuizFlagCase{"x", u"x"_s, u"N"_s}, QuizFlagCase{"null", {}, u"N"_s}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(LearnCategoryTest, ReadersOrderFilterAndDefault)
{
    EXPECT_EQ(db->getLearnCategoryLang1(u"CUSTOM"_s, u"none"_s), u"en"_s);
    EXPECT_EQ(db->getLearnCategoryLang2(u"CUSTOM"_s, u"none"_s), u"hu"_s);
    EXPECT_FALSE(db->getLearnCategoryName(u"CUSTOM"_s, u"none"_s).has_value());

    db->updateLearnCategoryName(u"CUSTOM"_s, u"L3"_s, u"beta"_s, {});
    db->updateLearnCategoryName(u"CUSTOM"_s, u"L2"_s, u"Alpha"_s, {});
    db->updateLearnCategoryName(u"CUSTOM"_s, u"L1"_s, u"alpha"_s, {});
    db->updateLearnCategoryFolderName(u"CUSTOM"_s, u"L0"_s, u"Z"_s);
    db->updateLearnCategoryName(u"CUSTOM"_s, u"L0"_s, u"a"_s, {});
    const auto rows = db->getLearnCategories(u"CUSTOM"_s, {}, 1);
    QStringList codes;
    for (int64_t row = 0; row < rows->getRowCount(); ++row)
        codes.append(cell(rows, "category_code", row));
    EXPECT_EQ(codes, (QStringList{u"L1"_s, u"L2"_s, u"L3"_s, u"L0"_s}));
    EXPECT_EQ(db->getLearnCategoryCount(u"CUSTOM"_s), 4);

    db->updateLearnCategoryOrig(u"L1"_s, u"P"_s, u"A1"_s, u"K1"_s, 42);
    EXPECT_EQ(db->getLearnCategories2({}, {}, u"P"_s, u"A1"_s, u"K1"_s, 42, 0)->getRowCount(), 1);
    EXPECT_EQ(db->getLearnCategories2({}, {}, {}, u"A1"_s, u"K1"_s, 42, 0)->getRowCount(), 0);
}

TEST_F(LearnCategoryTest, EntryReaderSelectsEmptyListCodes)
{
    addEntry(u"CUSTOM/L1"_s, u"W==1"_s, u"S1"_s);
    addEntry(u"CUSTOM/L1"_s, u"W==2"_s);
    db->execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code) VALUES ('CUSTOM', '', 'W==3')"_s);
    db->execSQL(u"INSERT INTO learncategory_detail (module_code, category_code, word_code) VALUES ('CUSTOM', NULL, 'W==4')"_s);
    const auto rows = db->getLearnCategoryDetails(u"CUSTOM"_s, MySysDataDbSQL::EMPTY_CATEGORY_CODE, {}, true);
    EXPECT_EQ(rows->getRowCount(), 2);
    EXPECT_EQ(db->getLearnCategoryDetailCount(u"CUSTOM"_s, u"L1"_s, {}), 2);
    EXPECT_EQ(db->getLearnCategoryDetailSubcategories(u"CUSTOM"_s, u"L1"_s)->getRowCount(), 2);
}

} // namespace
