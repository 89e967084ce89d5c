// The rows of the category browser: the count badge, names and descriptions from the database or
// the module file, flags, the clock, and the long press on a quiz.

#include "ListsFixture.h"

#include "learn/MyCategoryItemLayout.h"
#include "learn/MyCategorySubPanel.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "support/TableFileFixture.h"
#include "support/TestName.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyUtil.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    const char *name;
    int64_t words, known;
    const char *ending;  // after the word count and the translated "word(s)"
};

class CountBadge : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountBadge, EndsWithThePercentOnlyWhenAnyWordIsKnown)
{
    const CountCase &c = GetParam();
    EXPECT_EQ(MyCategoryItemLayout::countText(c.words, c.known),
              QString::number(c.words) + u' ' + MyUtil::fordit2(u"_word_s_"_qs) + QString::fromLatin1(c.ending));
}

INSTANTIATE_TEST_SUITE_P(Cases, CountBadge,
                         ::testing::Values(CountCase{"a quarter known", 40, 10, " / 25%"},
                                           CountCase{"none known", 40, 0, ""},
                                           CountCase{"one of three", 3, 1, " / 33%"},
                                           CountCase{"all known", 3, 3, " / 100%"},
                                           CountCase{"no words", 0, 5, ""},
                                           CountCase{"more known than words", 4, 5, " / 125%"}),
                         [](const auto &info) { return testName(info.param.name); });

class CategoryRowTest : public ListsFixture {
protected:
    // A module "XY" whose one list "C1" has English texts and a description with "***".
    void installModule()
    {
        ASSERT_TRUE(QDir().mkpath(MyDbUtil::getDatabasePath()));
        writeTableFile(MyDbUtil::getDatabasePath() + u"/XY.wl"_qs,
                       u"table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"XY\"\nproperty VERSION \"1.0\"\n"
                       "property MODULE_NAME \"Module XY\"\ncolumns KEY\n"
                       "table\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\ncolumns WORD_CODE US_WORD BR_WORD HU_WORD\n"
                       "row \"1\" \"cat\" \"\" \"macska\"\n"
                       "table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORY\"\n"
                       "columns CATEGORY_CODE NAME DESCRIPTION NAME_EN DESCRIPTION_EN COUNT\n"
                       "row \"C1\" \"Állatok\" \"házi***vad\" \"Animals\" \"tame***wild\" 7\n"
                       "table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORYDETAIL\"\ncolumns CATEGORY_CODE WORD_CODE ORDER_NUM\n"
                       "row \"C1\" \"1\" 1\n"_qs);
        MyDbUtil::resetRegistry();
        MySysDataDbSQL::LearnCategoryValues values;
        values.name = u"stored"_qs;
        db->setLearnCategory2(u"XY"_qs, u"C1"_qs, values);
    }
    std::unique_ptr<MyCategoryItemLayout> row(const QString &module, const QString &code)
    {
        return std::make_unique<MyCategoryItemLayout>(nullptr, nullptr, module, code, std::nullopt);
    }
    void ownListWith(const std::function<void(MySysDataDbSQL::LearnCategoryValues &)> &set)
    {
        MySysDataDbSQL::LearnCategoryValues values;
        values.name = u"Mine"_qs;
        set(values);
        db->setLearnCategory2(u"CUSTOM"_qs, u"CODE0_1"_qs, values);
    }
};

TEST_F(CategoryRowTest, OnlyDatabaseDescriptionsAreCutAtTheStars)
{
    ownListWith([](auto &v) { v.description = u"first***second"_qs; });
    EXPECT_EQ(row(u"CUSTOM"_qs, u"CODE0_1"_qs)->descriptionView.getText(), u"first"_qs);
    installModule();
    const auto fromFile = row(u"XY"_qs, u"C1"_qs);
    EXPECT_EQ(fromFile->descriptionView.getText(), u"tame***wild"_qs) << "the file's text is shown whole";
    EXPECT_EQ(fromFile->nameView.getText(), u"Animals"_qs) << "NAME_EN under the UI language en";
    EXPECT_EQ(fromFile->countBadge.getText(), MyCategoryItemLayout::countText(7, 0));
}

TEST_F(CategoryRowTest, OtherUiLanguagesShowTheModuleFilesOwnNames)
{
    installModule();
    db->setProperty(u"LANGUAGE"_qs, u"hu"_qs);
    MyLanguageUtil::resetCurLanguageCode();
    EXPECT_EQ(row(u"XY"_qs, u"C1"_qs)->nameView.getText(), u"Állatok"_qs);
}

struct FlagCase {
    const char *name;
    const char16_t *lang1, *lang2;
    bool shown;
};

class Flags : public CategoryRowTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(Flags, ShowOnlyForAnotherPairThanEnglishAndHungarian)
{
    ownListWith([](auto &v) {
        v.lang1 = QString::fromUtf16(GetParam().lang1);
        v.lang2 = QString::fromUtf16(GetParam().lang2);
    });
    const auto r = row(u"CUSTOM"_qs, u"CODE0_1"_qs);
    const int64_t expected = GetParam().shown ? View::VISIBLE : View::GONE;
    EXPECT_EQ(r->flag1.visibility, expected);
    EXPECT_EQ(r->flag2.visibility, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Flags,
                         ::testing::Values(FlagCase{"upper-case EN and HU", u"EN", u"HU", false},
                                           FlagCase{"none", u"", u"", false},
                                           FlagCase{"German and Hungarian", u"de", u"hu", true}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(CategoryRowTest, TheClockShowsFromTwoSecondsOn)
{
    ownListWith([](auto &v) { v.timeSec = 1; });
    EXPECT_EQ(row(u"CUSTOM"_qs, u"CODE0_1"_qs)->clock.visibility, View::GONE);
    ownListWith([](auto &v) { v.timeSec = 2; });
    const auto r = row(u"CUSTOM"_qs, u"CODE0_1"_qs);
    EXPECT_EQ(r->clock.visibility, View::VISIBLE);
    EXPECT_EQ(r->timeView.getText(), u"0:00:02"_qs);
}

TEST_F(CategoryRowTest, ALongPressOnAQuizOnlyShowsQuiz)
{
    ownListWith([](auto &v) { v.isQuiz = u"Y"_qs; });
    start();
    AppUIUtil::openAndLoadCategorySubPanel();
    later();
    UserInput::longPress(label(u"Mine"_qs), *scheduler);
    later(100);
    const auto page = MyCategorySubPanel::kept();
    EXPECT_FALSE(page->selectMode);
    EXPECT_TRUE(page->selectedKeyV.empty());
    const auto *bar = main->window().findChild<QLabel *>(QString::fromLatin1(MyMessageBar::objectName));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->text(), u"Quiz"_qs);
}

} // namespace
