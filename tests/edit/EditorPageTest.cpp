// The list editor as a learner uses it in the main window: opening, the new-row dialog, saving,
// deleting rows, the menu, the share question and the close question.

#include "EditorFixture.h"

#include "learn/MyLearnExerciseHandOver.h"
#include "support/TestName.h"
#include "util/MyDataStore.h"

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

// The rows of the list as words, from the alert-free page.
QStringList pageWords(const MyCategoryEditSubPanel &page)
{
    QStringList words;
    for (int64_t row = 0; row < page.categoryDS->getRowCount(); ++row)
        words << page.categoryDS->text(row, MyCategoryEditDataStore::WORD1).value_or(QString());
    return words;
}

const EditorFixture::Words fruit{{u"apple"_qs, u"alma"_qs}, {u"pear"_qs, u"körte"_qs}, {u"plum"_qs, u"szilva"_qs}};

EditorFixture::Words manyWords(int count)
{
    EditorFixture::Words words;
    for (int i = 0; i < count; ++i)
        words.append({u"word%1"_qs.arg(i), u"szó%1"_qs.arg(i)});
    return words;
}

QString storedColumn(const QString &code, const QString &column)
{
    return AppUtil::getSysDataDb().getLearnCategories(u"CUSTOM"_qs, code)->getStringValueAt(0, column).value_or(QString());
}

struct ShareCase {
    const char *name;
    int rows;
    int64_t timeSec;
    bool shared;
    bool asked;
};

class ShareQuestion : public EditorFixture, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareQuestion, ComesForABigWellLearntUnsharedListOnly)
{
    const ShareCase &c = GetParam();
    storeList(u"CODE0_1"_qs, u"Big"_qs, manyWords(c.rows), c.timeSec);
    if (c.shared)
        AppUtil::getSysDataDb().updateLearnCategoryShared(u"CUSTOM"_qs, u"CODE0_1"_qs, u"Y"_qs);
    openEditor(u"CODE0_1"_qs);
    const bool asked = !AlertDriver::openAlerts().isEmpty() && AlertDriver::title(AlertDriver::top()) == u"Share"_qs;
    EXPECT_EQ(asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(Lists, ShareQuestion,
                         ::testing::Values(ShareCase{"fifteen rows", 15, 1201, false, true},
                                           ShareCase{"fourteen rows", 14, 1201, false, false},
                                           ShareCase{"a thousand and one rows", 1001, 1201, false, false},
                                           ShareCase{"twenty minutes learnt", 15, 1200, false, false},
                                           ShareCase{"shared already", 15, 1201, true, false}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(EditorPage, AfterNoTheShareQuestionNeverComesAgain)
{
    storeList(u"CODE0_1"_qs, u"Big"_qs, manyWords(15), 1201);
    openEditor(u"CODE0_1"_qs);
    AlertDriver::press(AlertDriver::top(), u"No"_qs);
    settle();
    EXPECT_EQ(storedProperty(u"QUESTION_SHARE_CODE0_1"_qs), u"NO"_qs);
    main->navigator().maybePop();
    pass();
    openEditor(u"CODE0_1"_qs);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

TEST_F(EditorPage, ShareInTheQuestionMarksThePageOnlyAndLeavingAsksNothing)
{
    storeList(u"CODE0_1"_qs, u"Big"_qs, manyWords(15), 1201);
    const auto page = openEditor(u"CODE0_1"_qs);
    AlertDriver::press(AlertDriver::top(), u"Share"_qs);
    settle();
    EXPECT_EQ(page->shared, u"Y"_qs);
    EXPECT_FALSE(page->changed);
    EXPECT_EQ(adapter()->shownHeader()->sharedStateButton.text, u"Shared"_qs);
    main->navigator().maybePop();
    pass();
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    EXPECT_EQ(storedColumn(u"CODE0_1"_qs, u"shared"_qs), u"N"_qs);
}

TEST_F(EditorPage, ASharedListNamedByADateIsRefusedAnUnsharedOneSaved)
{
    storeList(u"CODE0_1"_qs, u"2023.05.01"_qs, fruit);
    const auto page = openEditor(u"CODE0_1"_qs);
    typeInto(adapter()->shownHeader()->newCategoryDescriptionEditText, u"x"_qs);
    pressSave();
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_FALSE(page->changed);

    tap(frameOf(adapter()->shownHeader()->shareButton));
    EXPECT_TRUE(page->changed);
    pressSave();
    ASSERT_FALSE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"Please__name_your_word_list_according_to_its_content_"_qs);
    EXPECT_TRUE(page->changed);
    EXPECT_EQ(storedColumn(u"CODE0_1"_qs, u"shared"_qs), u"N"_qs);
}

TEST_F(EditorPage, ADeletedRowIsGoneAfterSavingAndADeletedWordAddedAgainStaysAtItsNewPlace)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, fruit);
    const auto page = openEditor(u"CODE0_1"_qs);
    UserInput::longPress(frameOf(shownRow(0)->outerLayout), scheduler);
    AlertDriver::press(AlertDriver::top(), u"Delete"_qs);
    pass();
    EXPECT_EQ(pageWords(*page), (QStringList{u"pear"_qs, u"plum"_qs}));
    pressSave();
    EXPECT_EQ(storedWords(u"CODE0_1"_qs), (QStringList{u"pear=körte"_qs, u"plum=szilva"_qs}));

    UserInput::longPress(frameOf(shownRow(0)->outerLayout), scheduler);
    AlertDriver::press(AlertDriver::top(), u"Delete"_qs);
    pass();
    tap(frameOf(page->addRowButton));
    pass();
    typeInto(dialog()->card()->enSearchWordEditText, u"pear"_qs);
    typeInto(dialog()->card()->huSearchWordEditText, u"körte"_qs);
    pressOk();
    pressSave();
    EXPECT_EQ(storedWords(u"CODE0_1"_qs), (QStringList{u"plum=szilva"_qs, u"pear=körte"_qs}));
}

TEST_F(EditorPage, ARowEditedToAnotherWordDropsItsOldEntryUnlessAnotherRowHoldsIt)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, fruit);
    showWindow(QSize(800, 1000));
    const auto page = openEditor(u"CODE0_1"_qs);
    const auto retype = [this](int64_t row, const QString &en, const QString &hu) {
        tap(fieldOf(shownRow(row)->enSearchWordEditText));
        pass();
        ASSERT_TRUE(dialog());
        for (auto *field : {&dialog()->card()->enSearchWordEditText, &dialog()->card()->huSearchWordEditText}) {
            tap(fieldOf(*field));
            fieldOf(*field)->selectAll();
            UserInput::key(fieldOf(*field), Qt::Key_Delete);
        }
        typeInto(dialog()->card()->enSearchWordEditText, en);
        typeInto(dialog()->card()->huSearchWordEditText, hu);
        pressOk();
    };
    // apple and pear change places: each old code is still held by the other row.
    retype(0, u"pear"_qs, u"körte"_qs);
    retype(1, u"apple"_qs, u"alma"_qs);
    // plum becomes a new word: its old entry goes.
    retype(2, u"grape"_qs, u"szőlő"_qs);
    pressSave();
    EXPECT_FALSE(page->changed);
    EXPECT_EQ(storedWords(u"CODE0_1"_qs), (QStringList{u"pear=körte"_qs, u"apple=alma"_qs, u"grape=szőlő"_qs}));
}

TEST_F(EditorPage, WithoutSubcategoriesClearsThemAndTheListsFlag)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.runInTransaction([&db] {
        db.updateLearnCategoryName(u"CUSTOM"_qs, u"CODE0_1"_qs, u"Fruit"_qs, QString());
        db.updateLearnCategorySubcategory(u"CUSTOM"_qs, u"CODE0_1"_qs, u"Y"_qs);
        MyLearnUtil::saveCustomCategoryItem(u"CODE0_1"_qs, 1, u"S1"_qs, MyLearnUtil::generateWordCode(u"apple"_qs, u"alma"_qs),
                                            u"apple"_qs, u"alma"_qs, std::nullopt, std::nullopt, std::nullopt);
    });
    const auto page = openEditor(u"CODE0_1"_qs);
    EXPECT_TRUE(frameOf(shownRow(0)->subcategoryTextView));
    pressMenuEntry(u"Without_subcategories"_qs);
    EXPECT_TRUE(page->changed);
    EXPECT_FALSE(frameOf(shownRow(0)->subcategoryTextView));
    pressSave();
    EXPECT_EQ(storedColumn(u"CODE0_1"_qs, u"subcategory"_qs), u"N"_qs);

    tap(frameOf(MyAppMainPanel::otherMenu()));
    EXPECT_FALSE(AlertDriver::buttons(AlertDriver::top()).contains(u"Without_subcategories"_qs));
}

TEST_F(EditorPage, TheMenuOffersNoDeletionBeforeTheFirstSaveAndNoImportForAQuiz)
{
    openEditor(std::nullopt);
    tap(frameOf(MyAppMainPanel::otherMenu()));
    const QStringList entries = AlertDriver::buttons(AlertDriver::top());
    EXPECT_FALSE(entries.contains(u"Delete_word_list"_qs));
    EXPECT_TRUE(entries.contains(u"Import_from_text_file"_qs));
    AlertDriver::escape(AlertDriver::top());
    settle();
    editor()->is_quiz = u"Y"_qs;
    tap(frameOf(MyAppMainPanel::otherMenu()));
    EXPECT_FALSE(AlertDriver::buttons(AlertDriver::top()).contains(u"Import_from_text_file"_qs));
}

// The search page hears of it, for its button of the list to add to.
class SearchPageRecorder : public MyLearnExerciseHandOver {
public:
    void startFromLearnStart(const MyLearnExerciseStart &) override {}
    void refreshSearchCategoryToAddButtonText() override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(EditorPage, DeletingTheListAsksThenRemovesItAndCloses)
{
    const auto search = std::make_shared<SearchPageRecorder>();
    MyLearnExerciseHandOver::setCurrent(u"/search"_qs, search);
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, fruit);
    openEditor(u"CODE0_1"_qs);
    pressMenuEntry(u"Delete_word_list"_qs);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"Are_you_sure_you_want_to_delete_this_word_list_ (Fruit)"_qs);
    AlertDriver::press(AlertDriver::top(), u"Yes"_qs);
    pass();
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    EXPECT_EQ(AppUtil::getSysDataDb().getLearnCategories(u"CUSTOM"_qs, u"CODE0_1"_qs)->getRowCount(), 0);
    EXPECT_EQ(search->refreshes, 1);
}

class CloseQuestion : public EditorFixture {
protected:
    std::shared_ptr<MyCategoryEditSubPanel> openChanged(const QString &name)
    {
        storeList(u"CODE0_1"_qs, name, fruit);
        auto page = openEditor(u"CODE0_1"_qs);
        QLineEdit *field = fieldOf(adapter()->shownHeader()->newCategoryNameEditText);
        tap(field);
        field->selectAll();
        UserInput::key(field, Qt::Key_Delete);
        UserInput::type(field, u"Fruits"_qs);
        settle();
        main->navigator().maybePop();
        settle();
        return page;
    }
};

TEST_F(CloseQuestion, CancelKeepsThePageAndItsEdits)
{
    const auto page = openChanged(u"Fruit"_qs);
    ASSERT_EQ(AlertDriver::title(AlertDriver::top()), u"Save"_qs);
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()), (QStringList{u"Cancel"_qs, u"No"_qs, u"Save"_qs}));
    AlertDriver::press(AlertDriver::top(), u"Cancel"_qs);
    pass();
    EXPECT_EQ(main->getStackSubPanelCount(), 2);
    EXPECT_TRUE(page->changed);
    EXPECT_EQ(page->name, u"Fruits"_qs);
}

TEST_F(CloseQuestion, NoClosesWithoutSaving)
{
    openChanged(u"Fruit"_qs);
    AlertDriver::press(AlertDriver::top(), u"No"_qs);
    pass();
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    EXPECT_EQ(storedColumn(u"CODE0_1"_qs, u"name"_qs), u"Fruit"_qs);
}

TEST_F(CloseQuestion, SaveClosesOnlyWhenTheListWasSaved)
{
    openChanged(u"Fruit"_qs);
    AlertDriver::press(AlertDriver::top(), u"Save"_qs);
    pass();
    EXPECT_EQ(main->getStackSubPanelCount(), 1);
    EXPECT_EQ(storedColumn(u"CODE0_1"_qs, u"name"_qs), u"Fruits"_qs);

    // A shared list without a picture fails the check: the page stays open with its edits.
    const auto page = openEditor(u"CODE0_1"_qs);
    tap(frameOf(adapter()->shownHeader()->shareButton));
    main->navigator().maybePop();
    settle();
    AlertDriver::press(AlertDriver::top(), u"Save"_qs);
    pass();
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"Please__pick_an_image_for_the_word_list_"_qs);
    EXPECT_EQ(main->getStackSubPanelCount(), 2);
    EXPECT_TRUE(page->changed);
}

} // namespace
