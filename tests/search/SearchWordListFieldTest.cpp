// The search page opened on a word list from the learning start screen: its field shows what the
// list was searched for, and every key typed into it afterwards lands and searches.

#include "SearchPageFixture.h"

#include "MyAppMainPanel.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "prgutil/AppUIUtil.h"
#include "support/AlertDriver.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class SearchWordListField : public SearchPageFixture {
protected:
    void SetUp() override
    {
        SearchPageFixture::SetUp();
        AppUtil::getSysDataDb().setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
        AppUtil::getSysDataDb().updateLearnCategoryName(u"CUSTOM"_s, u"L"_s, u"Mixed"_s, QString());
        for (const auto &[code, en, hu] : {std::tuple{u"10001"_s, u"make"_s, u"csin\u00e1l"_s},
                                           std::tuple{u"W==mast==arboc"_s, u"mast"_s, u"\u00e1rboc"_s},
                                           std::tuple{u"40001"_s, u"market"_s, u"piac"_s}})
            MyLearnUtil::saveOrRemoveCustomCategoryItem(u"L"_s, u"Mixed"_s, code, en, hu, {}, {}, {});
    }
    // The start screen of the list, its menu, "View the word list in the search panel", all words.
    void viewTheListFromItsStartScreen()
    {
        ASSERT_TRUE(UserInput::showActive(main->window(), QSize(800, 600)));
        auto session = std::make_shared<MyLearnProperties>();
        const MyModuleCategorySubCategory list(u"CUSTOM"_s, u"L"_s, u"Mixed"_s, std::nullopt);
        session->moduleCategorySubCategory = list;
        AppUIUtil::startLearnStartSubPanel2(list, session, nullptr);
        scheduler->advance(200);
        settle();
        tap(MyAppMainPanel::otherMenu());
        scheduler->advance(500);
        settle();
        ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
        AlertDriver::press(AlertDriver::top(), u"View_the_word_list_in_the_search_panel"_s);
        scheduler->advance(500);
        settle();
        ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
        AlertDriver::press(AlertDriver::top(), u"All_words"_s);
        scheduler->advance(200);
        settle();
        ASSERT_TRUE(page());
        ASSERT_TRUE(queryField());
    }
    QStringList listed = {u"Settings"_s, u"Starter words (1)"_s, u"Own (1)"_s, u"Business (1)"_s,
                          u"count: Hit_s_: 3"_s};
    QStringList hitsOfMa = {u"Settings"_s, u"Own (2)"_s, u"Starter words (2)"_s, u"Business (1)"_s,
                            u"External_dictionary: Post office (1)"_s, u"External_dictionary: Big dictionary (2)"_s,
                            u"count: Hit_s_: 8"_s};
};

TEST_F(SearchWordListField, AnEarlierQueryGoesWhenTheListIsShownAndTypedKeysSearchAgain)
{
    open();
    type(u"mas"_s);
    ASSERT_EQ(queryField()->text(), u"mas"_s);
    main->goBack();
    settle();

    viewTheListFromItsStartScreen();
    EXPECT_EQ(queryField()->text(), QString()) << "the list was searched by no text";
    EXPECT_EQ(groups(), listed);

    UserInput::tap(queryField());
    type(u"ma"_s);
    EXPECT_EQ(queryField()->text(), u"ma"_s);
    EXPECT_EQ(groups(), hitsOfMa);
}

} // namespace
