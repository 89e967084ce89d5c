// A word list shown as hits, a full result table, and the dictionaries option with its download
// check while a covered page holds word records of the module files.

#include "SearchPageFixture.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "db/MyWordLearningDbFile.h"
#include "download/MyDownloadXMLRefreshDialog.h"
#include "lexora-server/LoopbackHttpServer.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "learn/MyLearnUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "prgutil/SpecUtil.h"
#include "support/DownloadPagesDriver.h"
#include "support/QtPrinters.h"
#include "uiutilandroid/SpaceWidget.h"

#include <gtest/gtest.h>

namespace {

class SearchPageLists : public SearchPageFixture {};

TEST_F(SearchPageLists, AnOwnListOfSeveralModulesIsGroupedByRunsInListOrder)
{
    AppUtil::getSysDataDb().setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
    AppUtil::getSysDataDb().updateLearnCategoryName(u"CUSTOM"_s, u"L"_s, u"Mixed"_s, QString());
    for (const auto &[code, en, hu] : {std::tuple{u"10001"_s, u"make"_s, u"csin\u00e1l"_s},
                                       std::tuple{u"W==mast==arboc"_s, u"mast"_s, u"\u00e1rboc"_s},
                                       std::tuple{u"10002"_s, u"map"_s, u"t\u00e9rk\u00e9p"_s},
                                       std::tuple{u"40001"_s, u"market"_s, u"piac"_s}})
        MyLearnUtil::saveOrRemoveCustomCategoryItem(u"L"_s, u"Mixed"_s, code, en, hu, {}, {}, {});
    open();
    type(u"zz"_s);
    page()->loadModuleWordList(u"CUSTOM"_s, u"L"_s, std::nullopt, true, true, true, true);
    settle();
    EXPECT_EQ(groups(), (QStringList{u"Settings"_s, u"Starter words (1)"_s, u"Own (1)"_s, u"Starter words (1)"_s,
                                      u"Business (1)"_s, u"count: Hit_s_: 4"_s}));
    EXPECT_EQ(MySearchSubPanel::searchCategoryToAdd, u"L"_s) << "the shown own list is the target";
    EXPECT_FALSE(storedProperty(MySearchSubPanel::LAST_SEARCH_CATEGORY_TO_ADD));
    EXPECT_EQ(MySearchItemStartLayout::searchCategoryLinearLayout_visibility, View::VISIBLE);
    EXPECT_EQ(queryField()->text(), QString()) << "the list is no search of the earlier query";
}

class FullTable : public SearchPageFixture {
protected:
    void putModules() override
    {
        SearchPageFixture::putModules();
        QStringList rows;
        for (int i = 0; i < 350; ++i) {
            const QString word = u"ma"_s + QChar(u'a' + i / 26 % 26) + QChar(u'a' + i % 26);
            rows << u"D2-%1|%2|sz\u00f3"_s.arg(i, 4, 10, QChar(u'0')).arg(word);
        }
        put(u"D2.wdic"_s, searchModule(u"D2"_s, u"Second dictionary"_s, rows));
    }
};

TEST_F(FullTable, AFullTablePutsAPlusAfterEveryCount)
{
    open();
    type(u"ma"_s);
    EXPECT_EQ(adapter().sourceDS->getRowCount(), MySearchSubPanel::fullTable);
    EXPECT_EQ(groups(), (QStringList{u"Settings"_s, u"Own (2+)"_s, u"Starter words (2+)"_s, u"Business (1+)"_s,
                                      u"External_dictionary: Post office (1+)"_s,
                                      u"External_dictionary: Big dictionary (2+)"_s,
                                      u"External_dictionary: Second dictionary (292+)"_s, u"count: Hit_s_: 300+"_s}));
}

// A page under the search that holds a word record of A1, as Play does.
class RecordHoldingPage : public MyStackSubPanel {
public:
    Twin build(WidgetState &state) override { return SpaceWidget(0, &state); }
    MyWordDataPtr word = std::make_shared<MyWordData>(u"10001"_s);
};

class WithoutDictionaries : public SearchPageFixture {
protected:
    void putModules() override
    {
        put(u"A1.wl"_s, SEARCH_A1);
        addOwnWord(u"W==mast==arboc"_s, u"mast"_s, u"\u00e1rboc"_s);
    }
};

TEST_F(WithoutDictionaries, TurningDictionariesOnChecksTheDownloadAndReloadsThePageWhileCoveredPagesGoOn)
{
    const auto holder = std::make_shared<RecordHoldingPage>();
    SpecUtil::showCustomPanel(holder);
    scheduler->advance(200);
    settle();
    open();
    EXPECT_FALSE(MySearchSubPanel::searchInExternalDictionaries) << "no dictionary file: the first opening turns it off";
    EXPECT_FALSE(adapter().mySearchItemStartLayout->searchInExternalDictionariesCheckBox.isChecked());
    type(u"ma"_s);
    ASSERT_GT(adapter().sourceDS->getRowCount(), 0);

    // The page goes on reading other words of the file it holds.
    EXPECT_EQ(holder->word->wordDb->getEn(1), u"map"_s);

    // A site that never answers keeps the refresh page up while the dictionary arrives.
    LoopbackHttpServer silentSite(10, 60'000);
    silentSite.setDefaultReply(LoopbackHttpServer::Reply::silent());
    AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting),
                                           u"http://127.0.0.1:"_s + QString::number(silentSite.port()));
    tap(adapter().mySearchItemStartLayout->searchInExternalDictionariesCheckBox);
    scheduler->advance(200);
    settle();
    const auto check = std::dynamic_pointer_cast<MyDownloadXMLRefreshDialog>(main->navigator().pageRoutes().back()->page());
    ASSERT_TRUE(check) << "the catalogue is refreshed first: the check is forced";
    EXPECT_EQ(check->site->name, MyHomePageUtil::getMyWWWHomePage()) << "the site of module code \"\"";
    EXPECT_TRUE(MySearchSubPanel::searchInExternalDictionaries);

    // The dictionary arrives (the registry is not told); the refresh gives up on the silent site
    // and the learner closes its error box.
    writeTableFile(folder + u"/D1.wdic"_s, searchModule(u"D1"_s, u"Big dictionary"_s, {u"D1-0001|mango|mang\u00f3"_s}));
    ASSERT_TRUE(DownloadPagesDriver::giveUp(*main, [this] {
        scheduler->advance(5'000);
        settle();
    }));
    scheduler->advance(1000);
    settle();
    EXPECT_TRUE(MySearchSubPanel::isDictionaryInstalled()) << "the module files were opened again";
    EXPECT_EQ(queryField()->text(), u"ma"_s);
    EXPECT_EQ(adapter().getGroupCount(), 1) << "the page is loaded again without a search";

    // The covered page's record still reads its module file.
    holder->word->initText();
    EXPECT_EQ(holder->word->enWord, u"make"_s);
    EXPECT_EQ(holder->word->wordDb, MyDbUtil::getWordDb(u"A1"_s)) << "the open file was kept";
    // The closed error box gave the focus back to the field with its text selected.
    key(Qt::Key_End);
    type(u"n"_s);
    EXPECT_EQ(groups().last(), u"count: Hit_s_: 1"_s) << "the new dictionary is searched";
}

} // namespace
