// The parameters page of the learning start screen: what each mode shows, how the controls show
// the stored settings and what Start and the reset store, pressed with real mouse events.

#include "LearnStartFixture.h"

#include "support/AlertDriver.h"
#include "support/TestName.h"
#include "uiutil/MyMessageBar.h"
#include "uiutilandroid/DropDownElement.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LearnParameters : public LearnStartFixture {
protected:
    void SetUp() override
    {
        LearnStartFixture::SetUp();
        showWindow();
    }
    // The page as an exercise screen opens it, on the session's mode.
    MyLearnStartSubPanel *openOn(const QString &mode, bool guided = false)
    {
        auto session = std::make_shared<MyLearnProperties>();
        session->fillParametersFromSavedParameters(mode);
        return openStart(list(u"CUSTOM"_s, u"L1"_s), session, [] {}, guided);
    }
    static QString selectedText(const ComboBox &box)
    {
        return box.selectedItem ? box.selectedItem->toString() : QStringLiteral("<none>");
    }
    int64_t storedRows(const QString &mode)
    {
        return scalar(u"SELECT count(*) FROM dbparameter WHERE name LIKE '"_s + mode + u"\\_%' ESCAPE '\\'"_s);
    }
};

struct ModeCase {
    const char *name;
    QString mode;
    bool guided;
    QString hidden;       // ids of the controls gone, in page order
    QString repeatItems;  // items of the four repeat combo boxes
};

class LearnParametersModes : public LearnParameters, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LearnParametersModes, ShowOnlyWhatServesTheMode)
{
    const ModeCase &c = GetParam();
    MyLearnStartSubPanel *page = openOn(c.mode, c.guided);
    ASSERT_TRUE(page);
    MyLearnParameterControls &p = page->parameters;
    QStringList hidden;
    for (View *view : p.allViews())
        if (!shown(*view) && view != &p.myCollapseLinearLayout)
            hidden += view->id;
    EXPECT_EQ(hidden.join(u' '), c.hidden);
    QStringList items;
    for (const ComboBox *box : {&p.repeatEnWordCountMyComboBox, &p.repeatHuWordCountMyComboBox,
                                &p.repeatEnExampleCountMyComboBox, &p.repeatHuExampleCountMyComboBox})
        items += QString::number(box->items.size());
    EXPECT_EQ(items.join(u' '), c.repeatItems);
    // What the models hide the screen does not show, and the cards left it does.
    for (View *view : p.allViews()) {
        if (hidden.contains(view->id)) {
            EXPECT_FALSE(frameOf(*view)) << view->id.toStdString();
        } else if (dynamic_cast<LinearLayout *>(view)) {
            EXPECT_TRUE(frameOf(*view)) << view->id.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LearnParametersModes,
    ::testing::Values(
        ModeCase{"pairing", u"LEARNPAIR"_s, false,
                 u"wordModeTextView dizeWordModeRadioButton huenWordModeRadioButton hideEnTextCheckBox "
                 u"withRepeat5CheckBox withGame5CheckBox isExampleCheckLinearLayout repeatExamplesTextView "
                 u"repeatEnExampleCountTextView repeatEnExampleCountMyComboBox repeatHuExampleCountTextView "
                 u"repeatHuExampleCountMyComboBox extraLinearLayout repeatMinutesMyComboBox "
                 u"withStepToNextWordMyComboBox imageSizeMyComboBox textSizeMyComboBox exampleModeLinearLayout "
                 u"displayCheckedExampleCheckBox waitLinearLayout"_s,
                 u"2 2 2 2"_s},
        ModeCase{"test by writing", u"CHECKWRITE"_s, false,
                 u"dizeWordModeLinearLayout wordModeTextView dizeWordModeRadioButton huenWordModeRadioButton "
                 u"hideEnTextCheckBox hideHuTextCheckBox withRepeat5CheckBox withGame5CheckBox "
                 u"isExampleCheckLinearLayout repeatEnWordCountTextView repeatEnWordCountMyComboBox "
                 u"withEnWordInHuCheckBox repeatEnExampleCountTextView repeatEnExampleCountMyComboBox "
                 u"repeatMinutesMyComboBox withStepToNextWordMyComboBox exampleModeLinearLayout waitLinearLayout"_s,
                 u"2 11 2 11"_s},
        ModeCase{"checking words", u"CHECK"_s, false,
                 u"hideEnTextCheckBox hideHuTextCheckBox withRepeat5CheckBox repeatMinutesMyComboBox "
                 u"withStepToNextWordMyComboBox displayUnknownCountMyComboBox waitLinearLayout"_s,
                 u"2 2 2 2"_s},
        ModeCase{"guided learning", u"LEARN"_s, true,
                 u"hideEnTextCheckBox hideHuTextCheckBox withRepeat5CheckBox withGame5CheckBox "
                 u"isExampleCheckLinearLayout exampleModeLinearLayout displayUnknownCheckBox "
                 u"displayUnknownCountMyComboBox displayKnownCheckBox displayCheckedCheckBox "
                 u"displayCheckedExampleCheckBox"_s,
                 u"11 11 11 11"_s},
        ModeCase{"car mode", u"LEARNCAR"_s, false,
                 u"hideEnTextCheckBox hideHuTextCheckBox withRepeat5CheckBox withGame5CheckBox "
                 u"isExampleCheckLinearLayout withStepToNextWordMyComboBox exampleModeLinearLayout "
                 u"displayCheckedExampleCheckBox"_s,
                 u"11 11 11 11"_s}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(LearnParameters, CheckingWithNothingStoredStoresNothingWhateverTheHiddenControlsHold)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s});
    db->execSQL(u"UPDATE learnword SET known_datetime='2024-04-01 10:00:00'"_s);
    MyLearnStartSubPanel *page = chooseMode(&MyLearnStartSubPanel::checkWordButton, false);
    MyLearnParameterControls &p = page->parameters;
    EXPECT_EQ(p.wordModeTextView.text, u"Mode_of_word_checking_"_s);
    EXPECT_TRUE(p.huenWordModeRadioButton.isChecked()) << "meaning first";
    EXPECT_TRUE(p.isExampleCheckCheckBox.isChecked());
    // What sleep, step and count controls hold does not count for a check.
    p.repeatMinutesMyComboBox.setSelectedItem(Value(u"30"_s));
    p.withStepToNextWordMyComboBox.setSelectedItem(Value(u"NO"_s));
    p.displayUnknownCountMyComboBox.setSelectedItem(Value(u"50"_s));
    record(u"/play"_s);
    tap(p.startPlayButton);
    open();
    EXPECT_EQ(storedRows(u"CHECK"_s), 0);
}

TEST_F(LearnParameters, WaitsShowTheirSecondsInTheUsersWords)
{
    db->setDbParameter(u"LEARN_WAIT_BEFORE_WORD_REPEATS"_s, u"2500"_s);
    db->setDbParameter(u"LEARN_WAIT_BETWEEN_EN_HU_WORDS"_s, u"1500"_s);
    MyLearnStartSubPanel *page = openOn(u"LEARN"_s);
    const MyLearnParameterControls &p = page->parameters;
    EXPECT_EQ(selectedText(p.waitBeforeWordRepeatsMyComboBox), u"2.5 _2_seconds"_s);
    EXPECT_EQ(selectedText(p.waitBetweenDiZeWordsMyComboBox), u"1.5 _1_second"_s);
    EXPECT_EQ(p.waitBeforeWordRepeatsMyComboBox.items.size(), 21);
    QWidget *frame = frameOf(p.waitBeforeWordRepeatsMyComboBox);
    ASSERT_TRUE(frame);
    const auto *dropDown = frame->findChild<DropDownElement *>();
    ASSERT_TRUE(dropDown);
    EXPECT_EQ(dropDown->comboBox()->currentText(), u"2.5 _2_seconds"_s);
}

TEST_F(LearnParameters, TickingKnownWordsTakesAllUnknownWordsAndLocksTheCount)
{
    db->setDbParameter(u"LEARN_DISPLAYUNKNOWNCOUNT"_s, u"50"_s);
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s});
    MyLearnStartSubPanel *page = chooseMode(&MyLearnStartSubPanel::learnButton, true);
    MyLearnParameterControls &p = page->parameters;
    tap(p.otherButton);
    EXPECT_EQ(p.displayUnknownCountMyComboBox.getSelectedItemCode(), Value(u"50"_s));
    tap(p.displayKnownCheckBox);
    EXPECT_TRUE(p.displayKnownCheckBox.isChecked());
    EXPECT_FALSE(p.displayUnknownCountMyComboBox.enabled);
    EXPECT_EQ(p.displayUnknownCountMyComboBox.getSelectedItemCode(), Value(u"0"_s));
    EXPECT_EQ(selectedText(p.displayUnknownCountMyComboBox), u"All_unknown_words"_s);
    tap(p.displayKnownCheckBox);
    EXPECT_TRUE(p.displayUnknownCountMyComboBox.enabled);
    EXPECT_EQ(p.displayUnknownCountMyComboBox.getSelectedItemCode(), Value(u"0"_s));

    tap(p.displayKnownCheckBox);
    const auto play = record(u"/play"_s);
    tap(p.startPlayButton);
    open();
    ASSERT_EQ(play->starts.size(), 1u);
    EXPECT_EQ(play->starts[0].session->displayUnknownCount, 0);
    EXPECT_TRUE(play->starts[0].session->displayKnown);
}

TEST_F(LearnParameters, ResetThenBackLeavesNoRowsOfTheMode)
{
    db->setDbParameter(u"LEARN_ORDER"_s, u"ABC"_s);
    db->setDbParameter(u"LEARN_REPEATENWORDCOUNT"_s, u"5"_s);
    MyLearnStartSubPanel *page = openOn(u"LEARN"_s);
    MyLearnParameterControls &p = page->parameters;
    EXPECT_TRUE(p.abcOrderRadioButton.isChecked());
    tap(p.timeOrderRadioButton);
    EXPECT_TRUE(p.timeOrderRadioButton.isChecked());

    tap(p.resetParametersImageButton);
    scheduler.advance(MyMessageBar::showDelayMs);
    settle();
    EXPECT_TRUE(p.randomOrderRadioButton.isChecked()) << "the defaults show at once";
    EXPECT_EQ(p.repeatEnWordCountMyComboBox.getSelectedItemCode(), Value(u"2"_s));
    ASSERT_TRUE(MyMessageBar::current());
    EXPECT_EQ(MyMessageBar::current()->text(), u"Settings_of_this_mode_have_been_restored_to_the_default_values"_s);

    UserInput::key(&main->window(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(startScreenOnTop());
    EXPECT_EQ(storedRows(u"LEARN"_s), 0);
}

TEST_F(LearnParameters, LearningKeepsTheExampleOrderOfTheWordOrder)
{
    addWord(u"W==1"_s, {u"CUSTOM/L1"_s});
    MyLearnStartSubPanel *page = chooseMode(&MyLearnStartSubPanel::learnQuickButton, true);
    tap(page->parameters.huenWordModeRadioButton);
    record(u"/play"_s);
    tap(page->parameters.startPlayButton);
    open();
    EXPECT_EQ(storedProperty(u"LEARNQUICK_ENHUMODE"_s), u"NO"_s);
    EXPECT_EQ(storedProperty(u"LEARNQUICK_ENHUEXAMPLEMODE"_s), u"NO"_s);
}

TEST_F(LearnParameters, OtherListLanguagesNameThemselves)
{
    MySysDataDbSQL::LearnCategoryValues values;
    values.name = u"Farben"_s;
    values.lang1 = u"de"_s;
    values.lang2 = u"fr"_s;
    db->setLearnCategory2(u"CUSTOM"_s, u"L1"_s, values);
    const MyLearnParameterControls &p = openOn(u"CHECK"_s)->parameters;
    EXPECT_EQ(p.dizeWordModeRadioButton.text, u"First_ de, Then_ fr"_s);
    EXPECT_EQ(p.huenWordModeRadioButton.text, u"First_ fr, Then_ de"_s);
    EXPECT_EQ(p.huenExampleModeRadioButton.text, u"First_ fr, Then_ de (Difficult_level)"_s);
    EXPECT_EQ(p.repeatEnWordCountTextView.text, u"Read_words: de"_s);
    EXPECT_EQ(p.repeatHuExampleCountTextView.text, u"Read_example_sentences: fr"_s);
}

} // namespace
