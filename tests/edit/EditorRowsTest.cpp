// The word rows of the editor, in the list and in the new-row dialog: module words with their
// badge and texts, known-level icons, linking typed texts to an existing word, the check of the
// texts, and the flags that speak a side.

#include "EditorFixture.h"

#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "support/ColourPixels.h"
#include "support/ResidentFrames.h"
#include "support/TableFileFixture.h"
#include "support/TestName.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyColor.h"

#include <QDir>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// A B1 module of two words, without pictures.
void installB1()
{
    QDir().mkpath(MyDbUtil::getDatabasePath());
    writeTableFile(MyDbUtil::getDatabasePath() + u"/B1.wl"_qs,
                   u"table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"B1\"\nproperty VERSION \"1.0\"\n"
                   "property MODULE_NAME \"B1\"\ncolumns KEY\n"
                   "table\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\ncolumns WORD_CODE US_WORD BR_WORD HU_WORD AUDIO_FILENAME\n"
                   "row \"1001\" \"house\" \"\" \"ház\" \"B1_1\"\nrow \"1002\" \"cat\" \"\" \"macska\" \"B1_1\"\n"
                   "table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORY\"\ncolumns CATEGORY_CODE NAME\n"
                   "row \"HOME\" \"Home\"\n"
                   "table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORYDETAIL\"\ncolumns CATEGORY_CODE WORD_CODE ORDER_NUM\n"
                   "row \"HOME\" \"1001\" 1\nrow \"HOME\" \"1002\" 2\n"
                   "table\nproperty DATASTORE_TYPE \"ENGLISHWORDINDEX\"\ncolumns WORD WORD_ORIG TYPE WORDIDS LENGTHS\n"
                   "row \"cat\" \"cat\" 1 ints:1 ints:3\nrow \"house\" \"house\" 1 ints:0 ints:5\n"_qs);
    MyDbUtil::resetRegistry();
    MyDbUtil::openDatabases();
}

class EditorRows : public EditorFixture {
protected:
    std::shared_ptr<MyCategoryEditItemLayout> openNewRow()
    {
        tap(frameOf(editor()->addRowButton));
        pass();
        return dialog() ? dialog()->card() : nullptr;
    }
};

TEST_F(EditorRows, AModuleWordShowsItsModulesTextsAndBadgeAndNoPictureSlot)
{
    installB1();
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.runInTransaction([] {
        MyLearnUtil::saveCustomCategoryItem(u"CODE0_1"_qs, 1, std::nullopt, u"1001"_qs, std::nullopt, std::nullopt,
                                            std::nullopt, std::nullopt, std::nullopt);
    });
    db.updateLearnCategoryName(u"CUSTOM"_qs, u"CODE0_1"_qs, u"Home"_qs, QString());
    openEditor(u"CODE0_1"_qs);
    const auto row = shownRow(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->enSearchWordEditText.getText(), u"house"_qs);
    EXPECT_EQ(row->huSearchWordEditText.getText(), u"ház"_qs);
    EXPECT_EQ(row->searchModuleImageView.image, SpecUtil::getAssetImage(u"image_b1"_qs));
    EXPECT_FALSE(frameOf(row->imageLinearLayout)) << "a module word without a picture has no picture slot";
    EXPECT_FALSE(fieldOf(row->enSearchWordEditText)->isEnabled()) << "read-only in the list";

    // Opened and OK'd unchanged, it stays the module word.
    tap(fieldOf(row->enSearchWordEditText));
    pass();
    ASSERT_TRUE(dialog());
    pressOk();
    EXPECT_FALSE(dialog());
    EXPECT_EQ(editor()->categoryDS->text(0, MyCategoryEditDataStore::WORD_CODE), u"1001"_qs);
}

TEST_F(EditorRows, AWordCheckedThreeTimesShowsTheThirdKnownIconAnUnknownOneNone)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {{u"apple"_qs, u"alma"_qs}, {u"pear"_qs, u"körte"_qs}});
    const auto apple = MyLearnUtil::generateWordCode(u"apple"_qs, u"alma"_qs);
    AppUtil::getSysDataDb().setLearnWord2(u"CUSTOM"_qs, apple, {2, Date(), Date(), Date(), 3, std::nullopt, 0, {}},
                                          Date(), 0, 0);
    openEditor(u"CODE0_1"_qs);
    ASSERT_TRUE(shownRow(0) && shownRow(1));
    EXPECT_EQ(shownRow(0)->searchKnownImageView.image, SpecUtil::getAssetImage(u"icon_learn_known_3"_qs));
    QWidget *ring = frameOf(shownRow(0)->searchKnownImageView);
    ASSERT_TRUE(ring);
    EXPECT_GT(pixelsOfColour(ring, MyColor::MyGreen3), 20) << "the known ring is drawn green";
    EXPECT_FALSE(frameOf(shownRow(1)->searchKnownImageView));
}

TEST_F(EditorRows, TypingAModuleWordsTextsLinksTheRowAndOneLetterMoreUnlinksIt)
{
    installB1();
    storeList(u"CODE0_1"_qs, u"Home"_qs, {});
    openEditor(u"CODE0_1"_qs);
    const auto card = openNewRow();
    ASSERT_TRUE(card);
    typeInto(card->enSearchWordEditText, u"house"_qs);
    typeInto(card->huSearchWordEditText, u"ház"_qs);
    EXPECT_EQ(card->WORD_CODE, u"1001"_qs);
    EXPECT_EQ(card->searchModuleImageView.image, SpecUtil::getAssetImage(u"image_b1"_qs));
    typeInto(card->enSearchWordEditText, u"s"_qs);
    EXPECT_EQ(card->WORD_CODE, std::nullopt);
    EXPECT_EQ(card->searchModuleImageView.image, SpecUtil::getAssetImage(u"icon_empty"_qs));
}

struct CheckCase {
    const char *name;
    const char16_t *en;
    const char16_t *hu;
    const char16_t *message;  // null: accepted
    bool focusOnEn;
};

class EditorRowCheck : public EditorRows, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(EditorRowCheck, RefusesWithTheMessageAndFocusOnTheFieldAtFault)
{
    const CheckCase &c = GetParam();
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
    openEditor(u"CODE0_1"_qs);
    const auto card = openNewRow();
    ASSERT_TRUE(card);
    if (*c.en)
        typeInto(card->enSearchWordEditText, QString::fromUtf16(c.en));
    if (*c.hu)
        typeInto(card->huSearchWordEditText, QString::fromUtf16(c.hu));
    pressOk();
    if (!c.message) {
        EXPECT_FALSE(dialog());
        EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
        return;
    }
    ASSERT_TRUE(dialog()) << "the dialog stays open";
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), MyUtil::fordit2(QString::fromUtf16(c.message)));
    AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Ok"_qs));
    settle();
    EXPECT_TRUE((c.focusOnEn ? card->enSearchWordEditText : card->huSearchWordEditText).hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditorRowCheck,
    ::testing::Values(CheckCase{"both empty", u"", u"", nullptr, true},
                      CheckCase{"plain texts", u"apple", u"alma", nullptr, true},
                      CheckCase{"Hungarian alone", u"", u"alma", u"You_must_fill_in_this_field_", true},
                      CheckCase{"English alone", u"apple", u"", u"You_must_fill_in_this_field_", false},
                      CheckCase{"numbered English", u"1. apple", u"alma", u"Syntax_error: '1.'", true},
                      CheckCase{"numbered Hungarian", u"apple", u"1. alma 2. körte", u"Syntax_error: '1.'", false}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(EditorRows, TheHungarianFlagSpeaksEachNumberedMeaningTheEmptyEnglishSideNothing)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
    openEditor(u"CODE0_1"_qs);
    const auto card = openNewRow();
    ASSERT_TRUE(card);
    typeInto(card->huSearchWordEditText, u"1. alma 2. körte"_qs);

    tap(frameOf(card->enSearchWordFlagImageButton));
    pass(300);
    EXPECT_FALSE(speech->log.join(u'\n').contains(u" say"_qs)) << "an empty English side queues nothing";
    ASSERT_TRUE(MyMessageBar::current());
    EXPECT_EQ(MyMessageBar::current()->text(), MyUtil::fordit2(u"Speech_generator"_qs));

    tap(frameOf(card->huSearchWordFlagImageButton));
    pass(3000);
    QStringList said;
    for (const QString &entry : speech->log)
        if (const qsizetype at = entry.indexOf(u" say "_qs); at >= 0)
            said << entry.mid(at + 5);
    EXPECT_EQ(said, (QStringList{u"alma"_qs, u"körte"_qs}));
}

// The rows of a long list: typed into, paged 1,000 rows away and back, each shows again what was
// typed, and the list keeps the row objects of only the few rows it holds frames for.
TEST_F(EditorRows, ARowPagedFarAwayIsMadeAgainWithWhatWasTypedAndOnlyTheHeldRowsLive)
{
    Words words;
    for (int i = 1; i <= 1200; ++i)
        words.append({u"word %1"_qs.arg(i), u"sz\u00f3 %1"_qs.arg(i)});
    storeList(u"CODE0_1"_qs, u"Long list"_qs, words);
    const auto page = openEditor(u"CODE0_1"_qs);
    ASSERT_TRUE(page);
    auto *rows = frameOf(page->categoryItemsLinearLayout)->findChild<LazyRowArea *>();
    ASSERT_TRUE(rows);
    const auto retype = [this](QLineEdit *field, const QString &text) {
        ASSERT_TRUE(field);
        tap(field);
        field->selectAll();
        UserInput::key(field, Qt::Key_Delete);
        UserInput::type(field, text);
        settle();
    };
    retype(fieldOf(adapter()->shownHeader()->newCategoryNameEditText), u"Renamed"_qs);
    tap(fieldOf(shownRow(1)->enSearchWordEditText));
    pass();
    ASSERT_TRUE(dialog());
    retype(fieldOf(dialog()->card()->enSearchWordEditText), u"typed word"_qs);
    pressOk();
    ASSERT_FALSE(dialog());
    ASSERT_EQ(fieldOf(shownRow(1)->enSearchWordEditText)->text(), u"typed word"_qs);

    // Every row object the list made on the way, watched from outside.
    std::set<std::weak_ptr<MyCategoryEditItemLayout>, std::owner_less<>> made;
    const auto watch = [&] {
        for (int64_t position = 1; position <= 1200; ++position)
            if (rows->rowFrame(position))
                made.insert(shownRow(position - 1));
    };
    const auto alive = [&made] {
        return std::count_if(made.begin(), made.end(), [](const auto &row) { return !row.expired(); });
    };
    rows->setFocus();
    int most = 0;
    while (!rows->rowFrame(1001)) {
        const int before = rows->verticalScrollBar()->value();
        UserInput::key(rows, Qt::Key_PageDown);
        watch();
        most = std::max<int>(most, alive());
        ASSERT_GT(rows->verticalScrollBar()->value(), before);
    }
    EXPECT_FALSE(adapter()->shownHeader()) << "the header went with its frame";
    EXPECT_FALSE(shownRow(1));
    EXPECT_GT(made.size(), 1000u);
    const int held = residentRowFrames(rows);
    EXPECT_LE(alive(), held) << "row objects live only while a frame of the list holds them";
    EXPECT_LT(most, 40) << "a few screens of rows at most";
    EXPECT_LT(held, 40);

    while (rows->verticalScrollBar()->value() > 0)
        UserInput::key(rows, Qt::Key_PageUp);
    ASSERT_TRUE(adapter()->shownHeader());
    EXPECT_EQ(fieldOf(adapter()->shownHeader()->newCategoryNameEditText)->text(), u"Renamed"_qs);
    ASSERT_TRUE(shownRow(1));
    EXPECT_EQ(fieldOf(shownRow(1)->enSearchWordEditText)->text(), u"typed word"_qs);
    EXPECT_EQ(fieldOf(shownRow(2)->enSearchWordEditText)->text(), u"word 3"_qs);
    EXPECT_LE(alive(), residentRowFrames(rows));
}

} // namespace
