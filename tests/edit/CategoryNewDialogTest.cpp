// The new-or-modify list dialog and the quiz start page dialog: what they show, what they refuse,
// and what saving writes.

#include "learn/ListsFixture.h"

#include "edit/MyCategoryNewDialog.h"
#include "edit/MyCategoryNewDialogInterface.h"
#include "edit/MyCategoryNewQuizStartPageDialog.h"
#include "edit/MyCategoryNewQuizStartPageDialogInterface.h"
#include "prgutil/SpecUtil.h"
#include "support/AlertDriver.h"
#include "support/TestName.h"
#include "uiutilandroid/FocusNode.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

struct Reported : MyCategoryNewDialogInterface {
    void resultOfMyCategoryNewDialogInterface(const std::optional<QString> &code,
                                              const std::optional<QString> &name) override
    {
        results.append(code.value_or(u"<none>"_qs) + u' ' + name.value_or(u"<none>"_qs));
    }
    QStringList results;
};

class CategoryNewDialogTest : public ListsFixture {
protected:
    void open(const std::optional<QString> &code = std::nullopt)
    {
        start();
        dialog = std::make_shared<MyCategoryNewDialog>(reported, code);
        SpecUtil::showCustomPanel(dialog);
        later();
        ASSERT_EQ(topPage(), dialog);
    }
    void right() { tap(button(dialog->okButton.text.value_or(QString()))); }
    void left() { tap(button(dialog->cancelButton.text.value_or(QString()))); }
    QString errorBox()
    {
        later(600);
        const QList<QDialog *> alerts = AlertDriver::openAlerts();
        if (alerts.isEmpty())
            return {};
        const QString text = AlertDriver::message(alerts.back());
        AlertDriver::press(alerts.back(), u"Ok"_qs);
        settle();
        return text;
    }
    QStringList ownLists()
    {
        QStringList out;
        const auto rows = db->getLearnCategories(u"CUSTOM"_qs, std::nullopt);
        for (int64_t r = 0; r < rows->getRowCount(); ++r)
            out.append(rows->getStringValueAt(r, u"category_code"_qs).value_or(QString()) + u' '
                       + rows->getStringValueAt(r, u"name"_qs).value_or(QString()) + u' '
                       + rows->getStringValueAt(r, u"is_quiz"_qs).value_or(QString()));
        return out;
    }
    static QString mustFill(const QString &rest) { return u"You must fill in this field."_qs + rest; }

    std::shared_ptr<Reported> reported = std::make_shared<Reported>();
    std::shared_ptr<MyCategoryNewDialog> dialog;
};

TEST_F(CategoryNewDialogTest, ANewListIsNamedTodayAndSavedAsTheFirstListOfTheDevice)
{
    open();
    EXPECT_EQ(dialog->nameEdit.getText(), u"2024-05-01"_qs);
    EXPECT_TRUE(dialog->wordListRadio.isChecked());
    right();
    EXPECT_EQ(dialog->page, 2);
    EXPECT_TRUE(label(u"en (en)"_qs));
    EXPECT_TRUE(label(u"hu (hu)"_qs));
    right();
    later();
    EXPECT_EQ(ownLists(), QStringList{u"CODE0_1 2024-05-01 N"_qs});
    EXPECT_EQ(reported->results, QStringList{u"CODE0_1 2024-05-01"_qs});
    EXPECT_NE(topPage(), dialog) << "closed before the result was reported";
}

TEST_F(CategoryNewDialogTest, AStoredLanguageQuizOpensAsOneAndKeepsItsLanguagesAndStartPage)
{
    MySysDataDbSQL::LearnCategoryValues values;
    values.name = u"Capitals"_qs;
    values.lang1 = u"de"_qs;
    values.lang2 = u"fr"_qs;
    values.isQuiz = u"Y"_qs;
    values.primaryTag = u"LANGUAGES"_qs;
    MyQuizHeaderXml header;
    header.title = u"Cities"_qs;
    header.description = u"Where is it?"_qs;
    values.quizHeaderXml = header.getQuizHeaderXml();
    db->setLearnCategory2(u"CUSTOM"_qs, u"CODE0_7"_qs, values);
    open(u"CODE0_7"_qs);
    EXPECT_EQ(dialog->title, u"Modify word list"_qs);
    EXPECT_TRUE(dialog->languageQuizRadio.isChecked());
    EXPECT_FALSE(dialog->wordListRadio.isChecked());
    right();
    EXPECT_TRUE(label(u"de (de)"_qs));
    EXPECT_TRUE(label(u"fr (fr)"_qs));
    EXPECT_TRUE(label(u"Start page (Cities)"_qs));
    EXPECT_TRUE(button(u"Modify"_qs));
    right();
    later();
    EXPECT_EQ(ownLists(), QStringList{u"CODE0_7 Capitals Y"_qs});
    MyQuizHeaderXml saved;
    saved.setQuizHeaderXml(db->getLearnCategories(u"CUSTOM"_qs, u"CODE0_7"_qs)->getStringValueAt(0, u"quiz_header_xml"_qs));
    EXPECT_EQ(saved.title, u"Cities"_qs);
    EXPECT_EQ(reported->results, QStringList{u"CODE0_7 Capitals"_qs});
}

TEST_F(CategoryNewDialogTest, ALanguageQuizWithoutATagTakesLanguages)
{
    open();
    tap(button(u"Language quiz"_qs));
    right();
    EXPECT_EQ(dialog->primaryTagCombo.getSelectedItemCode(), Value(u"LANGUAGES"_qs));
    EXPECT_TRUE(dialog->tagsEdit.getText().isEmpty()) << "the tags stay as they were";
}

struct TagCase {
    const char *name;
    const char16_t *tags;
    const char16_t *picked;  // a primary-tag code
    const char16_t *expected;
};

class TagRules : public CategoryNewDialogTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagRules, AppendThePickedTagOnce)
{
    open();
    right();
    later(1000);
    dialog->tagsEdit.setText(QString::fromUtf16(GetParam().tags));
    dialog->primaryTagCombo.setSelectedItem(QString::fromUtf16(GetParam().picked));
    dialog->primaryTagCombo.onItemSelectedListener();
    EXPECT_EQ(dialog->tagsEdit.getText(), QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TagRules,
    ::testing::Values(TagCase{"into empty tags", u"", u"MUSIC", u"Music"},
                      TagCase{"after a comma directly", u"fun,", u"MUSIC", u"fun,Music"},
                      TagCase{"after other tags with a comma and blank", u"fun", u"MUSIC", u"fun, Music"},
                      TagCase{"not when contained in another case", u"MUSIC lessons", u"MUSIC", u"MUSIC lessons"},
                      TagCase{"the not-specified item adds nothing", u"fun", u"", u"fun"}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(CategoryNewDialogTest, TheFirstPickSoonAfterOpeningPageTwoAddsNothing)
{
    open();
    right();
    later(500);
    dialog->primaryTagCombo.setSelectedItem(u"MUSIC"_qs);
    dialog->primaryTagCombo.onItemSelectedListener();
    EXPECT_TRUE(dialog->tagsEdit.getText().isEmpty());
    dialog->primaryTagCombo.onItemSelectedListener();
    EXPECT_EQ(dialog->tagsEdit.getText(), u"Music"_qs) << "only one pick is skipped";
}

TEST_F(CategoryNewDialogTest, AnEmptySecondLanguageIsRefusedForAWordListAndAcceptedForAQuiz)
{
    open();
    right();
    tap(label(u"hu (hu)"_qs));
    later();
    AlertDriver::press(AlertDriver::top(), u"(Not specified)"_qs);
    later();
    EXPECT_TRUE(label(u"?"_qs));
    right();
    EXPECT_EQ(errorBox(), mustFill(u" (Language 2.)"_qs));
    EXPECT_EQ(topPage(), dialog) << "the dialog stays with what was entered";
    EXPECT_TRUE(ownLists().isEmpty());

    left();
    tap(button(u"Quiz"_qs));
    right();
    right();
    later();
    EXPECT_EQ(ownLists(), QStringList{u"CODE0_1 2024-05-01 Y"_qs});
}

TEST_F(CategoryNewDialogTest, CancelChangesNothing)
{
    open();
    left();
    later();
    EXPECT_NE(topPage(), dialog);
    EXPECT_TRUE(ownLists().isEmpty());
    EXPECT_TRUE(reported->results.isEmpty());
}

// A database that refuses the last of the three writes: nothing of the header stays, and the
// dialog stays open for another try.
TEST_F(CategoryNewDialogTest, AFailedSaveLeavesNoHalfHeaderAndTheDialogOpen)
{
    for (const char *when : {"INSERT", "UPDATE"})
        db->execSQL(u"CREATE TRIGGER refuse_langs_%1 BEFORE %1 ON learncategory WHEN NEW.lang1 IS NOT NULL "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs.arg(QLatin1String(when)));
    open();
    right();
    right();
    EXPECT_FALSE(errorBox().isEmpty());
    EXPECT_TRUE(ownLists().isEmpty());
    EXPECT_EQ(topPage(), dialog);
    EXPECT_TRUE(reported->results.isEmpty());
}

struct Received : MyCategoryNewQuizStartPageDialogInterface {
    void quizStartPageChanged(const Text &title, const Text &description, const Text &, const std::optional<QByteArray> &,
                              const Text &url, const Text &) override
    {
        results.append(title.value_or(u"-"_qs) + u'|' + description.value_or(u"-"_qs) + u'|' + url.value_or(u"-"_qs));
    }
    QStringList results;
};

TEST_F(CategoryNewDialogTest, AStartPageNeedsATitleAndADescriptionOnceAnythingIsSet)
{
    start();
    const auto received = std::make_shared<Received>();
    MyQuizHeaderXml header;
    header.image_url = u"Pixa-1.png"_qs;
    const auto startPage = std::make_shared<MyCategoryNewQuizStartPageDialog>(received, header);
    SpecUtil::showCustomPanel(startPage);
    later();
    tap(button(u"Ok"_qs));
    EXPECT_EQ(errorBox(), mustFill(u" (Title )"_qs));
    auto *title = qobject_cast<QLineEdit *>(startPage->titleEdit.focusNode->widget());
    ASSERT_TRUE(title);
    UserInput::type(title, u"Capitals"_qs);
    settle();
    tap(button(u"Ok"_qs));
    EXPECT_EQ(errorBox(), mustFill(u" (Description )"_qs));
    EXPECT_TRUE(received->results.isEmpty());
    EXPECT_EQ(topPage(), startPage);
}

TEST_F(CategoryNewDialogTest, AnEmptyStartPageIsAcceptedAsItIs)
{
    start();
    const auto received = std::make_shared<Received>();
    SpecUtil::showCustomPanel(std::make_shared<MyCategoryNewQuizStartPageDialog>(received, MyQuizHeaderXml()));
    later();
    EXPECT_TRUE(label(u"Click to add image"_qs));
    tap(button(u"Ok"_qs));
    later();
    EXPECT_EQ(received->results, QStringList{u"||-"_qs});
}

} // namespace
