// The search page searches at every key and groups the hits by module; the direction flag and
// the settings row's check boxes search again.

#include "SearchPageFixture.h"

#include "learn/MyLearnUtil.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class SearchPageTyping : public SearchPageFixture {};

// The page by both ways of searching: through the tables, and from memory.
class SearchPageTypingByPath : public SearchPageFixture, public ::testing::WithParamInterface<SearchPath> {
protected:
    SearchPathSwitch path{GetParam()};
};

const QStringList groupsOfMa{u"Settings"_s,
                             u"Own (2)"_s,
                             u"Starter words (2)"_s,
                             u"Business (1)"_s,
                             u"External_dictionary: Post office (1)"_s,
                             u"External_dictionary: Big dictionary (2)"_s,
                             u"count: Hit_s_: 8"_s};

TEST_P(SearchPageTypingByPath, KeysSearchAndGroupOwnWordsModulesThenDictionaries)
{
    path.ready();
    open();
    EXPECT_EQ(groups(), QStringList{u"Settings"_s});
    EXPECT_EQ(page()->searchCommentLinearLayout.visibility, View::VISIBLE);

    type(u"m"_s);
    EXPECT_EQ(groups(), QStringList{u"Settings"_s}) << "one letter: no search, no count";

    type(u"a"_s);
    EXPECT_EQ(groups(), groupsOfMa);
    EXPECT_EQ(page()->searchCommentLinearLayout.visibility, View::GONE) << "the hint goes with the first result";
    EXPECT_EQ(MySearchItemStartLayout::searchCategoryLinearLayout_visibility, View::VISIBLE);

    // Deleting the text searches nothing: the list stays.
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_EQ(queryField()->text(), QString());
    EXPECT_EQ(groups(), QStringList{u"Settings"_s}) << "the one-letter step emptied it";
}

INSTANTIATE_TEST_SUITE_P(Paths, SearchPageTypingByPath,
                         ::testing::Values(SearchPath::IndexTable, SearchPath::MemoryIndex),
                         [](const auto &info) { return searchPathName(info.param); });

// The modules' in-memory indexes are built on a worker; while they are held back, the first keys
// are answered through the index tables, and the same keys give the same list once they are there.
TEST_F(SearchPageTyping, TheFirstKeysAfterTheModulesOpenDoNotWaitForTheirIndex)
{
    const SearchPathSwitch held(SearchPath::IndexTable);
    MyDbUtil::openDatabases();
    open();
    type(u"ma"_s);
    EXPECT_EQ(groups(), groupsOfMa);
    const auto files = MyDbUtil::getDbs(true);
    ASSERT_GT(files.size(), 0);
    for (const auto &file : files)
        EXPECT_FALSE(file->searchIndex) << "answered before the index was there";

    MySearchIndexBuild::hold(false);
    ASSERT_TRUE(spinUntil([&files] { return SearchPathSwitch::indexesBuilt(files); }));
    key(Qt::Key_Backspace);
    type(u"a"_s);
    EXPECT_EQ(groups(), groupsOfMa);
}

TEST_F(SearchPageTyping, AnEmptyQueryLeavesTheListWhenTheLastLetterGoes)
{
    open();
    type(u"map"_s);
    const QStringList found = groups();
    ASSERT_EQ(found.size(), 3) << found.join(u" | ").toStdString();
    QWidget *clear = page()->searchEditTextX.clearButtonFocusNode->widget();
    ASSERT_TRUE(clear && clear->isVisible());
    UserInput::tap(clear);
    settle();
    EXPECT_EQ(queryField()->text(), QString());
    EXPECT_EQ(groups(), found);
}

TEST_F(SearchPageTyping, TheDirectionFlagFlipsAndSearchesOnlyAQuery)
{
    open();
    tap(page()->dizeSearchImageButton);
    EXPECT_FALSE(page()->dizeSearch);
    EXPECT_EQ(groups(), QStringList{u"Settings"_s}) << "nothing searched for an empty query";
    EXPECT_EQ(page()->searchCommentLinearLayout.visibility, View::VISIBLE);

    type(u"t\u00e9rk\u00e9p"_s);
    EXPECT_EQ(groups(), (QStringList{u"Settings"_s, u"Starter words (1)"_s, u"count: Hit_s_: 1"_s}));
    EXPECT_TRUE(adapter().sourceDS->getRowCount() == 1);
}

TEST_F(SearchPageTyping, ACheckBoxOfTheSettingsRowSearchesAgain)
{
    open();
    type(u"tea"_s);
    EXPECT_EQ(groups(), (QStringList{u"Settings"_s, u"count: Hit_s_: 0"_s}));
    tap(adapter().mySearchItemStartLayout->searchInExampleSentencesCheckBox);
    EXPECT_TRUE(MySearchSubPanel::searchInExampleSentences);
    EXPECT_EQ(groups(), (QStringList{u"Settings"_s, u"Starter words (1)"_s, u"count: Hit_s_: 1"_s}));
}

} // namespace

namespace {

TEST_F(SearchPageTyping, TheLearningEnginesSearchSetsTheOptionsAndSearchesTheText)
{
    open();
    MyLearnUtil::opearation_SEARCH(false, u"t\u00e9rk\u00e9p"_s);
    scheduler->advance(200);
    settle();
    EXPECT_TRUE(MySearchSubPanel::searchWholeWordsOnly);
    EXPECT_FALSE(MySearchSubPanel::searchInExampleSentences);
    EXPECT_TRUE(MySearchSubPanel::searchInExternalDictionaries);
    EXPECT_FALSE(page()->dizeSearch);
    EXPECT_EQ(queryField()->text(), u"t\u00e9rk\u00e9p"_s);
    EXPECT_EQ(groups(), (QStringList{u"Settings"_s, u"Starter words (1)"_s, u"count: Hit_s_: 1"_s}));
    EXPECT_TRUE(adapter().mySearchItemStartLayout->searchWholeWordsOnlyCheckBox.isChecked());
}

} // namespace
