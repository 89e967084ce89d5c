// The add-to-own-list page as a person uses it: the meaning boxes clicked through the window,
// the text they build, Save with and without a picked picture, and a module word's confirmation.

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "downloadimage/MyImageDownload.h"
#include "downloadimage/PictureBytes.h"
#include "learn/LearnModuleFixture.h"
#include "learn/MyCategoryChooserInterface.h"
#include "prgutil/AppUIUtil.h"
#include "search/MySearchAddToCustomCategorySubPanel.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "support/AlertDriver.h"
#include "support/TestName.h"
#include "support/UserInput.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

#include "uiutilandroid/ChoiceRow.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ModifyCase {
    const char *name;
    const char16_t *text;
    const char16_t *meaning;
    bool ticked;
    const char16_t *expected;
};

class ModifyHuText : public ::testing::TestWithParam<ModifyCase> {};

TEST_P(ModifyHuText, BuildsTheTextFromWholeMeanings)
{
    const ModifyCase &c = GetParam();
    EXPECT_EQ(MySearchAddToCustomCategorySubPanel::modifiedHuText(QString::fromUtf16(c.text),
                                                                  QString::fromUtf16(c.meaning), c.ticked),
              QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModifyHuText,
    ::testing::Values(ModifyCase{"first tick", u"", u"A", true, u"A"},
                      ModifyCase{"second tick joins with comma and blank", u"A", u"B", true, u"A, B"},
                      ModifyCase{"after a typed comma no blank", u"A,", u"B", true, u"A,B"},
                      ModifyCase{"untick the middle", u"A, B, C", u"B", false, u"A, C"},
                      ModifyCase{"untick the first", u"A, B", u"A", false, u"B"},
                      ModifyCase{"untick the only one", u"A", u"A", false, u""},
                      ModifyCase{"a longer item keeps its text", u"A, Xz, X", u"X", false, u"A, Xz"},
                      ModifyCase{"an item starting with the meaning stays", u"W, X, Xz", u"X", false, u"W, Xz"},
                      ModifyCase{"a meaning not in the text changes nothing", u"A,B", u"C", false, u"A,B"},
                      ModifyCase{"typed items without blanks", u"A,B,C", u"B", false, u"A, C"}),
    [](const auto &info) { return testName(info.param.name); });

// What the page handed to the list; throws when told to, as a failing add does.
struct RecordingReceiver : MyCategoryChooserInterface {
    void categoryChooserInterface(const Text &categoryCode, const Text &categoryName, const Text &wordCode,
                                  const Text &word, const Text &meaning, const Text &imageUrl,
                                  const Text &imageAuthor, const Value &) override
    {
        ++calls;
        got = {categoryCode, categoryName, wordCode, word, meaning, imageUrl, imageAuthor};
        if (failing)
            throw MyStateError(u"The list cannot be changed"_s);
    }
    int calls = 0;
    bool failing = false;
    std::vector<Text> got;
};

class AddToOwnListPage : public LearnModuleFixture {
protected:
    void SetUp() override
    {
        LearnModuleFixture::SetUp();
        db->setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
        db->updateLearnCategoryName(u"CUSTOM"_s, u"L"_s, u"Animals"_s, {});
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        settle();
        ASSERT_TRUE(UserInput::showActive(main->window(), QSize(800, 600)));
    }
    void TearDown() override
    {
        main.reset();
        LearnModuleFixture::TearDown();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler->advance(200);
            UserInput::settle();
        }
    }
    void open(const QString &wordCode, const QString &word, const QString &meaning)
    {
        AppUIUtil::openSearchAddToCustomCategorySubPanel(receiver, u"L"_s, wordCode, word, meaning);
        settle();
        ASSERT_TRUE(page());
    }
    std::shared_ptr<MySearchAddToCustomCategorySubPanel> page() const
    {
        return std::dynamic_pointer_cast<MySearchAddToCustomCategorySubPanel>(
            main->navigator().pageRoutes().back()->page());
    }
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model)
                return frame;
        return nullptr;
    }
    ChoiceRow *box(int i) const
    {
        QWidget *frame = frameOf(page()->huCheckBoxes[size_t(i)]);
        return frame ? frame->findChild<ChoiceRow *>() : nullptr;
    }
    QStringList shownBoxes() const
    {
        QStringList labels;
        for (int i = 0; i < MySearchAddToCustomCategorySubPanel::meaningBoxCount; ++i)
            if (const ChoiceRow *b = box(i); b && b->isVisible())
                labels << b->text();
        return labels;
    }
    bool ticked(int i) const { return box(i)->content().selected; }
    QLineEdit *field() const { return frameOf(page()->huEditText)->findChild<QLineEdit *>(); }
    void tap(QWidget *target)
    {
        UserInput::tap(target);
        settle();
    }
    void tapSave() { tap(frameOf(page()->okButton)); }

    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
    std::unique_ptr<MyAppMainPanel> main;
};

TEST_F(AddToOwnListPage, NumberedMeaningsGiveBoxesAndClicksRewriteTheField)
{
    open(u"W==owl==bagoly"_s, u"owl"_s, u"1. A 2. B 3. C"_s);
    EXPECT_EQ(shownBoxes(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(field()->text(), u"A, B"_s);
    EXPECT_TRUE(ticked(0));
    EXPECT_TRUE(ticked(1));
    EXPECT_FALSE(ticked(2));

    tap(box(0));
    EXPECT_EQ(field()->text(), u"B"_s);
    tap(box(2));
    EXPECT_EQ(field()->text(), u"B, C"_s);

    // A typed trailing comma: the next ticked meaning follows it without a blank.
    tap(box(2));
    field()->setFocus();
    UserInput::key(field(), Qt::Key_End);
    UserInput::type(field(), u","_s);
    tap(box(0));
    EXPECT_EQ(field()->text(), u"B,A"_s);

    tapSave();
    ASSERT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->got, (std::vector<std::optional<QString>>{u"L"_s, u"Animals"_s, u"W==owl==bagoly"_s, u"owl"_s,
                                                                  u"B,A"_s, std::nullopt, std::nullopt}));
    EXPECT_FALSE(page()) << "Save closed the page";
}

struct BoxesCase {
    const char *name;
    const char16_t *meaning;
    QStringList boxes;
    const char16_t *field;
};

class AddToOwnListBoxes : public AddToOwnListPage, public ::testing::WithParamInterface<BoxesCase> {};

TEST_P(AddToOwnListBoxes, OneBoxPerMeaningUpToNine)
{
    open(u"W==x==y"_s, u"x"_s, QString::fromUtf16(GetParam().meaning));
    EXPECT_EQ(shownBoxes(), GetParam().boxes);
    EXPECT_EQ(field()->text(), QString::fromUtf16(GetParam().field));
}

INSTANTIATE_TEST_SUITE_P(
    Meanings, AddToOwnListBoxes,
    ::testing::Values(BoxesCase{"not numbered", u"kutya, eb", {u"kutya, eb"_s}, u"kutya, eb"},
                      BoxesCase{"more than nine",
                                u"1. a 2. b 3. c 4. d 5. e 6. f 7. g 8. h 9. i 10. j",
                                {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s},
                                u"a, b"}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(AddToOwnListPage, AnEmptyFieldIsRefusedAndBlanksCountAsFilled)
{
    open(u"W==owl==bagoly"_s, u"owl"_s, u"bagoly"_s);
    tap(box(0));
    ASSERT_EQ(field()->text(), QString());
    tapSave();
    EXPECT_EQ(receiver->calls, 0);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), MyUtil::fordit2(u"You_must_fill_in_this_field_"_s));
    AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Ok"_s));
    settle();
    ASSERT_TRUE(page()) << "the page stays";
    EXPECT_EQ(QApplication::focusWidget(), field()) << "the field at fault has the focus";

    UserInput::type(field(), u"  "_s);
    tapSave();
    ASSERT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->got[4], u"  "_s);
}

TEST_F(AddToOwnListPage, AModuleWordIsOnlyConfirmed)
{
    writeTableFile(MyDbUtil::getDatabasePath() + u"/B2.wl"_s, uR"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "B2"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE AUDIO_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE
row "100" "B2" "en100" "" "1. <b>kutya</b> 2. eb" null null null
)"_s);
    MyDbUtil::resetRegistry();
    open(u"100"_s, u"en100"_s, u"1. <b>kutya</b> 2. eb"_s);
    ASSERT_EQ(shownBoxes(), (QStringList{u"<b>kutya</b>"_s, u"eb"_s}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(ticked(i));
        EXPECT_FALSE(box(i)->isEnabled());
    }
    EXPECT_FALSE(field()->isEnabled());
    EXPECT_EQ(field()->text(), u"1. kutya 2. eb"_s);
    tapSave();
    ASSERT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->got[2], u"100"_s);
    EXPECT_EQ(receiver->got[4], u"1. <b>kutya</b> 2. eb"_s) << "the text stays as opened";
}

class AddToOwnListPicture : public AddToOwnListPage {
protected:
    QString stored() const { return *MyImageDownload::getImageFileName(u"Pixa-123.png"_s, true); }
    void pick(const QByteArray &bytes)
    {
        open(u"W==owl==bagoly"_s, u"owl"_s, u"bagoly"_s);
        page()->fileChanged(u"Pixa-123.png"_s, bytes, u"http://pictures.test/a/123.png"_s, u"Ann"_s);
        settle();
    }
};

TEST_F(AddToOwnListPicture, SaveWritesThePictureShrunkAndPassesItsName)
{
    pick(pngBytes(QSize(2000, 1000), Qt::darkGreen));
    tapSave();
    ASSERT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->got[5], u"Pixa-123.png"_s) << "the file name, not the web address";
    EXPECT_EQ(receiver->got[6], u"Ann"_s);
    ASSERT_TRUE(QFile::exists(stored()));
    EXPECT_TRUE(stored().contains(u"/sync/"_s)) << stored().toStdString();
    EXPECT_EQ(QImage(stored()).width(), 1500);
}

TEST_F(AddToOwnListPicture, AFailedAddRemovesOnlyAPictureItWroteItself)
{
    receiver->failing = true;
    pick(pngBytes(QSize(40, 30), Qt::darkGreen));
    tapSave();
    ASSERT_EQ(receiver->calls, 1);
    EXPECT_FALSE(QFile::exists(stored()));
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Ok"_s));
    settle();
    ASSERT_TRUE(page()) << "nothing is lost: the learner may try again";

    // Another own word's picture of the same name stays.
    QFile earlier(stored());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(pngBytes(QSize(10, 10), Qt::darkGreen));
    earlier.close();
    tapSave();
    ASSERT_EQ(receiver->calls, 2);
    EXPECT_TRUE(QFile::exists(stored()));
}

} // namespace
