// The new-row dialog and its quiz item form, used through the window: what OK and Cancel leave in
// the row table, the wrong-answer slots, the time limit and the checks of a quiz item.

#include "EditorFixture.h"

#include "edit/MyCategoryEditItemQuizLayout.h"
#include "downloadimage/MyImageSearchSubPanelDialog.h"
#include "edit/MyCategoryEditItemLayout_MyImageSearchSelectDialogInterface.h"
#include "edit/MyQuizXml.h"
#include "prgutil/MyDbUtil.h"
#include "support/TestName.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using Table = MyCategoryEditDataStore;

class EditorDialog : public EditorFixture {
protected:
    void openNewRow()
    {
        tap(frameOf(editor()->addRowButton));
        pass();
        ASSERT_TRUE(dialog());
    }
};

TEST_F(EditorDialog, OkWithBothTextsEmptyLeavesARowThatSavingSkips)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
    const auto page = openEditor(u"CODE0_1"_qs);
    openNewRow();
    pressOk();
    EXPECT_FALSE(dialog());
    EXPECT_EQ(page->categoryDS->getRowCount(), 3);
    pressSave();
    EXPECT_TRUE(storedWords(u"CODE0_1"_qs).isEmpty());
}

TEST_F(EditorDialog, AFailedCheckThenCancelLeavesOneEmptyRow)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {{u"apple"_qs, u"alma"_qs}});
    const auto page = openEditor(u"CODE0_1"_qs);
    openNewRow();
    typeInto(dialog()->card()->huSearchWordEditText, u"körte"_qs);
    pressOk();
    AlertDriver::press(AlertDriver::top(), u"Ok"_qs);
    settle();
    ASSERT_TRUE(dialog());
    tap(frameOf(dialog()->cancelButton));
    pass();
    EXPECT_FALSE(dialog());
    ASSERT_EQ(page->categoryDS->getRowCount(), 2);
    EXPECT_EQ(page->categoryDS->text(1, Table::WORD1), std::nullopt);
    EXPECT_EQ(page->categoryDS->text(1, Table::WORD2), std::nullopt);
}

TEST_F(EditorDialog, AWordOpenedFromItsHungarianFieldStartsThere)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {{u"apple"_qs, u"alma"_qs}});
    openEditor(u"CODE0_1"_qs);
    tap(fieldOf(shownRow(0)->huSearchWordEditText));
    pass();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->title, u"Modify"_qs);
    EXPECT_TRUE(dialog()->card()->huSearchWordEditText.hasFocus());
    EXPECT_EQ(dialog()->card()->getEn(), u"apple"_qs);
}

TEST_F(EditorDialog, TheCardsPictureOpensThePictureSearchAsADialogWithTheWord)
{
    storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
    openEditor(u"CODE0_1"_qs);
    openNewRow();
    typeInto(dialog()->card()->enSearchWordEditText, u"cherry"_qs);
    tap(frameOf(dialog()->card()->imageImageView));
    pass();
    const auto search = std::dynamic_pointer_cast<MyImageSearchSubPanelDialog>(topPage());
    ASSERT_TRUE(search);
    EXPECT_EQ(search->word, u"cherry"_qs);
    EXPECT_TRUE(search->receiver);
    // Given up, the search leaves; the dialog below keeps the row as typed.
    main->navigator().maybePop();
    pass(3000);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->card()->getEn(), u"cherry"_qs);
}

// A quiz list: its first item and the quiz texts of its items.
class QuizForm : public EditorDialog {
protected:
    static QString quizText(const QStringList &texts, const QString &time = u"20"_qs)
    {
        MyQuizXml quiz;
        quiz.setQuizXml(std::nullopt, texts.value(0), texts.value(1));
        for (int slot = 2; slot < texts.size(); ++slot)
            quiz.setText(slot, texts[slot]);
        quiz.time = time;
        return quiz.getQuizXml();
    }
    static void storeQuiz(const QList<QStringList> &items, const QString &time = u"20"_qs)
    {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        db.runInTransaction([&] {
            db.updateLearnCategoryName(u"CUSTOM"_qs, u"CODE0_1"_qs, u"Quiz"_qs, QString());
            db.updateLearnCategoryLangsAndTags(u"CUSTOM"_qs, u"CODE0_1"_qs, u"en"_qs, u"hu"_qs, u"Y"_qs, std::nullopt,
                                               QString(), QString(), QString());
            int64_t order = 0;
            for (const QStringList &item : items)
                MyLearnUtil::saveCustomCategoryItem(u"CODE0_1"_qs, ++order, std::nullopt,
                                                    MyLearnUtil::generateWordCode(item[0], item[1], true), item[0],
                                                    item[1], std::nullopt, std::nullopt, quizText(item, time));
        });
    }
    std::shared_ptr<MyCategoryEditItemQuizLayout> form() const { return dialog() ? dialog()->quizForm() : nullptr; }
    bool slotShown(int slot) const { return frameOf(form()->getQuizSubitemRootLinearLayout(slot)) != nullptr; }
    void typeSlot(int slot, const QString &text) { typeInto(form()->getAnswerSearchWordEditText(slot), text); }
    // The stored quiz record of table row n.
    MyQuizXml savedQuiz(int64_t row) const
    {
        MyQuizXml quiz;
        const auto &table = *editor()->categoryDS;
        quiz.setQuizXml(table.text(row, Table::QUIZ_XML), table.text(row, Table::WORD1), table.text(row, Table::WORD2));
        return quiz;
    }
};

TEST_F(QuizForm, AnswersInSlotsTwoAndFourAreStoredInTwoAndThree)
{
    storeQuiz({{u"Capital of France?"_qs, u"Paris"_qs}});
    openEditor(u"CODE0_1"_qs);
    openNewRow();
    ASSERT_TRUE(form());
    EXPECT_FALSE(slotShown(2)) << "the first item has no wrong answers";
    EXPECT_EQ(form()->wrongAnswersTextView.text, u"Wrong_answers_are_formed_from_other_items_in_the_list"_qs);
    tap(frameOf(form()->wrongAnswersButton));
    EXPECT_TRUE(slotShown(2) && slotShown(3) && slotShown(4));
    EXPECT_EQ(form()->wrongAnswersTextView.text, u"Wrong_answers_"_qs);
    typeSlot(0, u"Capital of Spain?"_qs);
    typeSlot(1, u"Madrid"_qs);
    typeSlot(2, u"Lisbon"_qs);
    typeSlot(4, u"Rome"_qs);
    pressOk();
    EXPECT_FALSE(dialog());
    const MyQuizXml quiz = savedQuiz(1);
    EXPECT_EQ(quiz.text(0), u"Capital of Spain?"_qs);
    EXPECT_EQ(quiz.text(2), u"Lisbon"_qs);
    EXPECT_EQ(quiz.text(3), u"Rome"_qs);
    EXPECT_FALSE(quiz.isFilled(4));
}

TEST_F(QuizForm, AFirstItemWithWrongAnswersOpensSlotsTwoToFourAndAddNeverOpensFiveOrSix)
{
    storeQuiz({{u"Capital of France?"_qs, u"Paris"_qs, u"Lyon"_qs}});
    openEditor(u"CODE0_1"_qs);
    openNewRow();
    ASSERT_TRUE(form());
    EXPECT_TRUE(slotShown(2) && slotShown(3) && slotShown(4));
    EXPECT_FALSE(slotShown(5) || slotShown(6));
    EXPECT_EQ(form()->wrongAnswersTextView.text, u"Wrong_answers_"_qs);
    for (int press = 0; press < 3; ++press)
        tap(frameOf(form()->addAnswerImageButton));
    EXPECT_FALSE(slotShown(5) || slotShown(6));
}

TEST_F(QuizForm, DeletingSlotThreeOfThreeAnswersMovesTheLastUp)
{
    storeQuiz({{u"Capital of France?"_qs, u"Paris"_qs, u"a"_qs, u"b"_qs, u"c"_qs}});
    openEditor(u"CODE0_1"_qs);
    tap(fieldOf(shownRow(0)->enSearchWordEditText));
    pass();
    ASSERT_TRUE(form());
    EXPECT_EQ(dialog()->title, u"Modify"_qs);
    tap(frameOf(form()->getDeleteAnswerImageButton(3)));
    EXPECT_EQ(form()->text(2), u"a"_qs);
    EXPECT_EQ(form()->text(3), u"c"_qs);
    EXPECT_TRUE(slotShown(3));
    EXPECT_FALSE(slotShown(4));
    pressOk();
    const MyQuizXml quiz = savedQuiz(0);
    EXPECT_EQ(quiz.text(3), u"c"_qs);
    EXPECT_FALSE(quiz.isFilled(4));
}

TEST_F(QuizForm, AnUnknownTimeCodeLeavesTwentySecondsAndOkKeepsTheItemsCode)
{
    storeQuiz({{u"Capital of France?"_qs, u"Paris"_qs}}, u"17"_qs);
    const auto page = openEditor(u"CODE0_1"_qs);
    const auto code = page->categoryDS->text(0, Table::WORD_CODE);
    ASSERT_TRUE(MyLearnUtil::isCustomGeneratedQuizCode(code));
    tap(fieldOf(shownRow(0)->enSearchWordEditText));
    pass();
    ASSERT_TRUE(form());
    EXPECT_EQ(form()->timeMyComboBox.getSelectedItemCode(), Value(u"20"_qs));
    pressOk();
    EXPECT_EQ(savedQuiz(0).time, u"20"_qs);
    // The item keeps its code, and with it its learning state.
    EXPECT_EQ(page->categoryDS->text(0, Table::WORD_CODE), code);
    pressSave();
    const auto items = AppUtil::getSysDataDb().getLearnCategoryDetails(u"CUSTOM"_qs, u"CODE0_1"_qs, std::nullopt, true);
    ASSERT_EQ(items->getRowCount(), 1);
    EXPECT_EQ(items->getStringValueAt(0, u"word_code"_qs), code);
}

QByteArray pngPicture()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

bool waitsForUpload(const QString &name)
{
    return QFile::exists(MyDbUtil::getImagePathForSync(true) + u'/' + name);
}

TEST_F(QuizForm, AQuizSlotsPictureIsWrittenAtOkAWordRowsOnlyWhenTheListIsSaved)
{
    storeQuiz({{u"Capital of France?"_qs, u"Paris"_qs}});
    openEditor(u"CODE0_1"_qs);
    openNewRow();
    typeSlot(0, u"Which tower?"_qs);
    typeSlot(1, u"Eiffel"_qs);
    form()->fileChanged(0, u"Pixa-11.png"_qs, pngPicture(), u"http://pictures/11.png"_qs, u"Ann"_qs);
    pressOk();
    EXPECT_TRUE(waitsForUpload(u"Pixa-11.png"_qs));
    EXPECT_EQ(savedQuiz(1).image_url(0), u"Pixa-11.png"_qs) << "the slot refers to its file";
    EXPECT_EQ(editor()->categoryDS->text(1, Table::IMAGE_URL), u"Pixa-11.png"_qs);

    // A word row's picture stays pending until the list is saved.
    editor()->is_quiz = u"N"_qs;
    openNewRow();
    typeInto(dialog()->card()->enSearchWordEditText, u"tower"_qs);
    typeInto(dialog()->card()->huSearchWordEditText, u"torony"_qs);
    MyCategoryEditItemLayout_MyImageSearchSelectDialogInterface(dialog()->card())
        .resultOfMyImageSearchSelectDialogInterface(u"Pixa-12.png"_qs, pngPicture(), u"http://pictures/12.png"_qs,
                                                    u"Bo"_qs);
    pressOk();
    EXPECT_FALSE(waitsForUpload(u"Pixa-12.png"_qs));
    pressSave();
    EXPECT_TRUE(waitsForUpload(u"Pixa-12.png"_qs));
    EXPECT_EQ(editor()->categoryDS->text(2, Table::IMAGE_URL), u"Pixa-12.png"_qs);
    EXPECT_EQ(editor()->categoryDS->text(2, Table::IMAGE_TMPFILENAME), std::nullopt);
}

struct QuizCheckCase {
    const char *name;
    const char16_t *question;
    bool questionPicture;
    const char16_t *answer;
    int refusedSlot;  // -1: accepted
};

class QuizCheck : public QuizForm, public ::testing::WithParamInterface<QuizCheckCase> {};

TEST_P(QuizCheck, AQuestionOrGoodAnswerWithNeitherTextNorPictureIsRefused)
{
    const QuizCheckCase &c = GetParam();
    storeQuiz({{u"Capital of France?"_qs, u"Paris"_qs}});
    openEditor(u"CODE0_1"_qs);
    openNewRow();
    ASSERT_TRUE(form());
    if (*c.question)
        typeSlot(0, QString::fromUtf16(c.question));
    if (c.questionPicture)
        form()->fileChanged(0, std::nullopt, std::nullopt, u"tower.png"_qs, u"me"_qs);
    if (*c.answer)
        typeSlot(1, QString::fromUtf16(c.answer));
    pressOk();
    if (c.refusedSlot < 0) {
        EXPECT_FALSE(dialog());
        return;
    }
    ASSERT_TRUE(dialog());
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"You_must_fill_in_this_field_"_qs);
    AlertDriver::press(AlertDriver::top(), u"Ok"_qs);
    settle();
    EXPECT_TRUE(form()->getAnswerSearchWordEditText(c.refusedSlot).hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Items, QuizCheck,
                         ::testing::Values(QuizCheckCase{"both filled", u"Capital?", false, u"Rome", -1},
                                           QuizCheckCase{"a picture for a question", u"", true, u"Paris", -1},
                                           QuizCheckCase{"no question", u"", false, u"Rome", 0},
                                           QuizCheckCase{"no good answer", u"Capital?", false, u"", 1},
                                           QuizCheckCase{"nothing", u"", false, u"", 0}),
                         [](const auto &info) { return testName(info.param.name); });

} // namespace
