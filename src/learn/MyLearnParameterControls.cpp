#include "learn/MyLearnParameterControls.h"

#include "learn/MyLearnProperties.h"
#include "util/Date.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"

#include <array>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

const auto isOneOf = &MyLearnProperties::isOneOf;
const auto isCheckMode = &MyLearnProperties::isCheckMode;
bool isCheckOrExample(const QString &mode) { return isOneOf(mode, {u"CHECK", u"CHECKEXAMPLE"}); }
bool isPlayLearnMode(const QString &mode) { return isOneOf(mode, {u"LEARN", u"LEARNQUICK", u"LEARNEXAMPLE"}); }

void addRepeatItems(ComboBox &box, bool onlyZeroAndOne)
{
    box.addItem(u"0"_s, tr(u"No_repeat"_s) + u" (0x)"_s);
    box.addItem(u"1"_s, tr(u"Repeat_a_few_times"_s) + u" (1x)"_s);
    if (onlyZeroAndOne)
        return;
    box.addItem(u"2"_s, tr(u"Repeat_a_few_times"_s) + u" (2x)"_s);
    for (int n = 3; n <= 10; ++n)
        box.addItem(QString::number(n),
                    tr(n <= 4 ? u"Normal_repeat_number"_s : u"Repeat_many_times"_s) + u" (%1x)"_s.arg(n));
}

void addNumberedItems(ComboBox &box, const QString &zeroText, const QString &template_, std::initializer_list<int> numbers)
{
    box.addItem(u"0"_s, tr(zeroText));
    for (int n : numbers)
        box.addItem(QString::number(n), tr(template_).replace(u"##"_s, QString::number(n)));
}

void addSizeItems(ComboBox &box, const QString &label)
{
    static const std::array<std::pair<const char16_t *, const char16_t *>, 5> sizes{{{u"XS", u"Extra small size"},
                                                                                      {u"S", u"Small size"},
                                                                                      {u"M", u"Medium size"},
                                                                                      {u"L", u"Large size"},
                                                                                      {u"XL", u"Extra large size"}}};
    for (const auto &[code, text] : sizes)
        box.addItem(QString::fromUtf16(code), tr(label) + u": "_s + tr(QString::fromUtf16(text)));
}

// 0 to 10 seconds in half seconds: "1.5 second", "2 seconds" in the user's language.
void addWaitItems(ComboBox &box)
{
    for (int ms = 0; ms <= 10000; ms += 500) {
        const QString seconds = ms % 1000 == 0 ? QString::number(ms / 1000) : QString::number(ms / 1000.0, 'f', 1);
        box.addItem(QString::number(ms), seconds + u" "_s + tr(ms < 2000 ? u"_1_second"_s : u"_2_seconds"_s));
    }
}

QString languageOrder(const QString &first, const QString &then)
{
    return tr(u"First_"_s) + u" "_s + first + u", "_s + tr(u"Then_"_s) + u" "_s + then;
}

void setShown(View &view, bool shown) { view.setVisibility(shown ? View::VISIBLE : View::GONE); }

void select(ComboBox &box, int64_t value) { box.setSelectedItem(Value(QString::number(value))); }

int64_t numberOf(const ComboBox &box) { return MyUtilConvert::stringToInt(box.getSelectedItemCode()); }

void check(RadioButton &chosen, RadioButton &other, bool first)
{
    (first ? chosen : other).setChecked(true);
}

} // namespace

MyLearnParameterControls::MyLearnParameterControls()
{
    for (const auto &[view, id] : namedViews())
        view->id = QString::fromUtf16(id);

    wordModeTextView.setText(tr(u"Mode_"_s));
    hideEnTextCheckBox.setText(tr(u"Recognizing_heard_words"_s));
    hideHuTextCheckBox.setText(tr(u"Image_recognition"_s));
    withRepeat5CheckBox.setText(tr(u"Repeat_after_every_5_unknown_words"_s));
    withGame5CheckBox.setText(tr(u"Playing_games_after_every_5_unknown_words"_s));
    isExampleCheckCheckBox.setText(tr(u"Checking_example_sentences"_s));
    otherButton.setText(tr(u"Other_settings___"_s));
    otherButton.buttonStyle = u"gray"_s;
    repeatWordsTextView.setText(tr(u"Words"_s));
    withEnWordInHuCheckBox.setText(tr(u"Read_the_letters_too"_s));
    repeatExamplesTextView.setText(tr(u"Example_sentences"_s));
    exampleModeTextView.setText(tr(u"Mode_of_example_sentence_checking_"_s));
    displaySelectTextView.setText(tr(u"Select_"_s));
    displayUnknownCheckBox.setText(tr(u"Unknown_words"_s));
    displayKnownCheckBox.setText(tr(u"Known_words"_s));
    displayCheckedCheckBox.setText(tr(u"Checked_words_too"_s));
    displayCheckedExampleCheckBox.setText(tr(u"Checked_example_sentences_too"_s));
    orderTextView.setText(tr(u"Order_"_s));
    timeOrderRadioButton.setText(tr(u"In_chronological_order__least_recently_learned_first_"_s));
    abcOrderRadioButton.setText(
        tr(u"In_alphabetical_order__but_today_learned_at_the_very_end__not_exactly_alphabetical_order_"_s));
    randomOrderRadioButton.setText(tr(u"In_random_order__today_learned_at_the_very_end_"_s));
    waitWordsTextView.setText(tr(u"Words"_s));
    waitBeforeWordRepeatsTextView.setText(tr(u"Waiting_time_before_word_repeats_"_s));
    firstWaitBetweenuDiZeWordsTextView.setText(tr(u"First_waiting_time_between_words_"_s));
    waitBetweenDiZeWordsTextView.setText(tr(u"Waiting_time_between_words_"_s));
    waitExamplesTextView.setText(tr(u"Example_sentences"_s));
    waitBeforeExampleRepeatsTextView.setText(tr(u"Waiting_time_before_example_repeats_"_s));
    firstWaitBetweenDiZeExamplesTextView.setText(tr(u"First_waiting_time_between_examles_"_s));
    waitBetweenDiZeExamplesTextView.setText(tr(u"Waiting_time_between_examles_"_s));
    resetParametersTextView.setText(tr(u"Restore_settings_of_this_mode_to_default_values"_s));
    startPlayButton.setText(tr(u"Start"_s));
    startPlayButton.buttonStyle = u"orange"_s;
}

std::vector<ComboBox *> MyLearnParameterControls::waitComboBoxes() const
{
    auto &self = const_cast<MyLearnParameterControls &>(*this);
    return {&self.waitBeforeWordRepeatsMyComboBox,    &self.firstWaitBetweenDiZeWordsMyComboBox,
            &self.waitBetweenDiZeWordsMyComboBox,     &self.waitBeforeExampleRepeatsMyComboBox,
            &self.firstWaitBetweenDiZeExamplesMyComboBox, &self.waitBetweenDiZeExamplesMyComboBox};
}

void MyLearnParameterControls::setRadioGroups()
{
    RadioButton::setGroup({&dizeWordModeRadioButton, &huenWordModeRadioButton});
    RadioButton::setGroup({&dizeExampleModeRadioButton, &huenExampleModeRadioButton});
    RadioButton::setGroup({&timeOrderRadioButton, &abcOrderRadioButton, &randomOrderRadioButton});
}

void MyLearnParameterControls::fillComboItems(const QString &mode)
{
    const bool pair = mode == u"LEARNPAIR"_s;
    const std::array<std::pair<ComboBox *, bool>, 4> repeats{{
        {&repeatEnWordCountMyComboBox, isCheckMode(mode) || pair},
        {&repeatHuWordCountMyComboBox, isCheckOrExample(mode) || pair},
        {&repeatEnExampleCountMyComboBox, isCheckMode(mode) || pair},
        {&repeatHuExampleCountMyComboBox, isCheckOrExample(mode) || pair},
    }};
    for (const auto &[box, onlyZeroAndOne] : repeats) {
        box->clearItems();
        addRepeatItems(*box, onlyZeroAndOne);
    }
    repeatMinutesMyComboBox.clearItems();
    addNumberedItems(repeatMinutesMyComboBox, u"Neverending_playing"_s, u"___minutes_learning__sleep_mode_"_s,
                     {10, 20, 30, 40, 50, 60, 70, 80, 90});
    withStepToNextWordMyComboBox.clearItems();
    withStepToNextWordMyComboBox.addItem(u"YES"_s, tr(u"Automatically_jump_to_the_next_word"_s));
    withStepToNextWordMyComboBox.addItem(u"NO"_s, tr(u"Jump_with_the__next__button"_s));
    imageSizeMyComboBox.clearItems();
    imageSizeMyComboBox.addItem(u"0"_s, tr(u"Don't display images"_s));
    addSizeItems(imageSizeMyComboBox, u"Image size"_s);
    textSizeMyComboBox.clearItems();
    addSizeItems(textSizeMyComboBox, u"Text size"_s);
    displayUnknownCountMyComboBox.clearItems();
    addNumberedItems(displayUnknownCountMyComboBox, u"All_unknown_words"_s, u"Last____unknown_words"_s,
                     {10, 25, 50, 75, 100, 125, 150});
    for (ComboBox *box : waitComboBoxes()) {
        box->clearItems();
        addWaitItems(*box);
    }
}

void MyLearnParameterControls::setLanguageTexts(const QString &studyLanguage, const QString &meaningLanguage)
{
    dizeWordModeRadioButton.setText(languageOrder(studyLanguage, meaningLanguage));
    huenWordModeRadioButton.setText(languageOrder(meaningLanguage, studyLanguage));
    dizeExampleModeRadioButton.setText(languageOrder(studyLanguage, meaningLanguage));
    huenExampleModeRadioButton.setText(languageOrder(meaningLanguage, studyLanguage) + u" ("_s
                                       + tr(u"Difficult_level"_s) + u")"_s);
    repeatEnWordCountTextView.setText(tr(u"Read_words"_s) + u": "_s + studyLanguage);
    repeatHuWordCountTextView.setText(tr(u"Read_words"_s) + u": "_s + meaningLanguage);
    repeatEnExampleCountTextView.setText(tr(u"Read_example_sentences"_s) + u": "_s + studyLanguage);
    repeatHuExampleCountTextView.setText(tr(u"Read_example_sentences"_s) + u": "_s + meaningLanguage);
}

void MyLearnParameterControls::applyVisibility(const QString &mode, bool guided)
{
    const bool pair = mode == u"LEARNPAIR"_s;
    const bool playOrCar = isPlayLearnMode(mode) || mode == u"LEARNCAR"_s;
    const bool firstCard =
        isOneOf(mode, {u"CHECK", u"LEARN", u"LEARNQUICK", u"LEARNEXAMPLE", u"LEARNCAR", u"LEARNCHOOSE", u"LEARNPAIR"});
    const bool guidedHidesDisplay = guided && (isCheckOrExample(mode) || playOrCar);
    const std::vector<std::pair<std::vector<View *>, bool>> rules{
        {{&dizeWordModeLinearLayout}, firstCard},
        {{&wordModeTextView, &dizeWordModeRadioButton, &huenWordModeRadioButton}, firstCard && !pair},
        {{&hideEnTextCheckBox}, mode == u"LEARNCHOOSE"_s},
        {{&hideHuTextCheckBox}, mode == u"LEARNCHOOSE"_s || pair},
        {{&withRepeat5CheckBox}, isPlayLearnMode(mode) && !guided},
        {{&withGame5CheckBox}, (isPlayLearnMode(mode) || mode == u"CHECK"_s) && !guided},
        {{&isExampleCheckLinearLayout}, mode == u"CHECK"_s},
        {{&otherButton, &repeatLinearLayout, &displayKnownLinearLayout, &displaySelectTextView, &orderLinearLayout,
          &timeOrderRadioButton, &abcOrderRadioButton, &randomOrderRadioButton, &resetParametersLinearLayout},
         true},
        {{&repeatWordsTextView, &repeatHuWordCountTextView, &repeatHuWordCountMyComboBox}, mode != u"CHECKEXAMPLE"_s},
        {{&repeatEnWordCountTextView, &repeatEnWordCountMyComboBox, &withEnWordInHuCheckBox},
         !isOneOf(mode, {u"CHECKWRITE", u"CHECKEXAMPLE"})},
        {{&repeatExamplesTextView, &repeatHuExampleCountTextView, &repeatHuExampleCountMyComboBox}, !pair},
        {{&repeatEnExampleCountTextView, &repeatEnExampleCountMyComboBox}, !pair && mode != u"CHECKWRITE"_s},
        {{&extraLinearLayout, &imageSizeMyComboBox, &textSizeMyComboBox}, !pair && mode != u"LEARNTELL"_s},
        {{&repeatMinutesMyComboBox}, playOrCar},
        {{&withStepToNextWordMyComboBox}, isPlayLearnMode(mode)},
        {{&exampleModeLinearLayout}, isCheckOrExample(mode)},
        {{&displayUnknownCheckBox, &displayKnownCheckBox, &displayCheckedCheckBox}, !guidedHidesDisplay},
        {{&displayUnknownCountMyComboBox}, !isCheckOrExample(mode) && !(guided && playOrCar)},
        {{&displayCheckedExampleCheckBox}, guided ? mode == u"CHECKWRITE"_s : isCheckMode(mode)},
        {{&waitLinearLayout}, playOrCar},
    };
    for (const auto &[views, shown] : rules)
        for (View *view : views)
            setShown(*view, shown);
}

void MyLearnParameterControls::show(const MyLearnProperties &session)
{
    check(dizeWordModeRadioButton, huenWordModeRadioButton, session.dizeWordMode);
    isExampleCheckCheckBox.setChecked(session.isExampleCheck);
    check(dizeExampleModeRadioButton, huenExampleModeRadioButton, session.dizeExampleMode);
    select(repeatEnWordCountMyComboBox, session.repeatEnWordCount);
    select(repeatHuWordCountMyComboBox, session.repeatHuWordCount);
    select(repeatEnExampleCountMyComboBox, session.repeatEnExampleCount);
    select(repeatHuExampleCountMyComboBox, session.repeatHuExampleCount);
    select(repeatMinutesMyComboBox, session.repeatMinutes);
    select(displayUnknownCountMyComboBox, session.displayUnknownCount);
    const std::array<int64_t, 6> waits{session.waitBeforeWordRepeats,    session.firstWaitBetweenDiZeWords,
                                       session.waitBetweenDiZeWords,     session.waitBeforeExampleRepeats,
                                       session.firstWaitBetweenDiZeExamples, session.waitBetweenDiZeExamples};
    const std::vector<ComboBox *> waitBoxes = waitComboBoxes();
    for (size_t i = 0; i < waits.size(); ++i)
        select(*waitBoxes[i], waits[i]);
    withStepToNextWordMyComboBox.setSelectedItem(Value(session.withStepToNextWord ? u"YES"_s : u"NO"_s));
    imageSizeMyComboBox.setSelectedItem(Value(session.imageSize));
    textSizeMyComboBox.setSelectedItem(Value(session.textSize));
    withEnWordInHuCheckBox.setChecked(session.withEnWordInHu);
    displayUnknownCheckBox.setChecked(session.displayUnknown);
    displayKnownCheckBox.setChecked(session.displayKnown);
    displayCheckedCheckBox.setChecked(session.displayChecked);
    displayCheckedExampleCheckBox.setChecked(session.displayCheckedExample);
    withRepeat5CheckBox.setChecked(session.withRepeat5);
    withGame5CheckBox.setChecked(session.withGame5);
    hideEnTextCheckBox.setChecked(session.hideEnText);
    hideHuTextCheckBox.setChecked(session.hideHuText);
    timeOrderRadioButton.setChecked(session.order == u"TIME"_s);
    abcOrderRadioButton.setChecked(session.order == u"ABC"_s);
    randomOrderRadioButton.setChecked(session.order == u"RANDOM"_s);
    applyCountRule();
}

void MyLearnParameterControls::readInto(MyLearnProperties &session, const QString &mode) const
{
    const bool check = isCheckMode(mode);
    const bool checkOrExample = isCheckOrExample(mode);
    session.learnMode = mode;
    session.dizeWordMode = dizeWordModeRadioButton.isChecked();
    session.isExampleCheck = mode == u"CHECKEXAMPLE"_s || isExampleCheckCheckBox.isChecked();
    session.dizeExampleMode = checkOrExample ? dizeExampleModeRadioButton.isChecked() : session.dizeWordMode;
    session.repeatEnWordCount = numberOf(repeatEnWordCountMyComboBox);
    session.repeatHuWordCount = numberOf(repeatHuWordCountMyComboBox);
    session.repeatEnExampleCount = numberOf(repeatEnExampleCountMyComboBox);
    session.repeatHuExampleCount = numberOf(repeatHuExampleCountMyComboBox);
    session.withEnWordInHu = withEnWordInHuCheckBox.isChecked();
    session.repeatMinutes = checkOrExample ? 0 : numberOf(repeatMinutesMyComboBox);
    session.startTime = Date();
    session.withStepToNextWord =
        check || MyUtilConvert::stringToBoolean(withStepToNextWordMyComboBox.getSelectedItemCode());
    session.imageSize = imageSizeMyComboBox.getSelectedItemCode().toString();
    session.textSize = textSizeMyComboBox.getSelectedItemCode().toString();
    session.displayUnknown = displayUnknownCheckBox.isChecked();
    session.displayKnown = displayKnownCheckBox.isChecked();
    session.displayChecked = displayCheckedCheckBox.isChecked();
    session.displayUnchecked = true;
    session.displayUncheckedExample = true;
    session.displayCheckedExample = !check || displayCheckedExampleCheckBox.isChecked();
    session.displayUnknownCount =
        check || displayKnownCheckBox.isChecked() ? 0 : numberOf(displayUnknownCountMyComboBox);
    session.order = timeOrderRadioButton.isChecked() ? u"TIME"_s
                    : abcOrderRadioButton.isChecked() ? u"ABC"_s
                                                      : u"RANDOM"_s;
    session.withRepeat5 = !check && withRepeat5CheckBox.isChecked();
    session.withGame5 = withGame5CheckBox.isChecked();
    const std::array<int64_t MyLearnProperties::*, 6> waits{
        &MyLearnProperties::waitBeforeWordRepeats,    &MyLearnProperties::firstWaitBetweenDiZeWords,
        &MyLearnProperties::waitBetweenDiZeWords,     &MyLearnProperties::waitBeforeExampleRepeats,
        &MyLearnProperties::firstWaitBetweenDiZeExamples, &MyLearnProperties::waitBetweenDiZeExamples};
    const std::vector<ComboBox *> waitBoxes = waitComboBoxes();
    for (size_t i = 0; i < waits.size(); ++i)
        session.*waits[i] = numberOf(*waitBoxes[i]);
    session.hideEnText = hideEnTextCheckBox.isChecked();
    session.hideHuText = hideHuTextCheckBox.isChecked();
}

void MyLearnParameterControls::applyCountRule()
{
    const bool known = displayKnownCheckBox.isChecked();
    displayUnknownCountMyComboBox.enabled = !known;
    if (known)
        displayUnknownCountMyComboBox.setSelectedItem(Value(u"0"_s));
}

std::vector<std::pair<View *, const char16_t *>> MyLearnParameterControls::namedViews()
{
    return {
        {&dizeWordModeLinearLayout, u"dizeWordModeLinearLayout"},
        {&wordModeTextView, u"wordModeTextView"},
        {&dizeWordModeRadioButton, u"dizeWordModeRadioButton"},
        {&huenWordModeRadioButton, u"huenWordModeRadioButton"},
        {&hideEnTextCheckBox, u"hideEnTextCheckBox"},
        {&hideHuTextCheckBox, u"hideHuTextCheckBox"},
        {&withRepeat5CheckBox, u"withRepeat5CheckBox"},
        {&withGame5CheckBox, u"withGame5CheckBox"},
        {&isExampleCheckLinearLayout, u"isExampleCheckLinearLayout"},
        {&isExampleCheckCheckBox, u"isExampleCheckCheckBox"},
        {&otherButton, u"otherButton"},
        {&myCollapseLinearLayout, u"myCollapseLinearLayout"},
        {&repeatLinearLayout, u"repeatLinearLayout"},
        {&repeatWordsTextView, u"repeatWordsTextView"},
        {&repeatEnWordCountTextView, u"repeatEnWordCountTextView"},
        {&repeatEnWordCountMyComboBox, u"repeatEnWordCountMyComboBox"},
        {&withEnWordInHuCheckBox, u"withEnWordInHuCheckBox"},
        {&repeatHuWordCountTextView, u"repeatHuWordCountTextView"},
        {&repeatHuWordCountMyComboBox, u"repeatHuWordCountMyComboBox"},
        {&repeatExamplesTextView, u"repeatExamplesTextView"},
        {&repeatEnExampleCountTextView, u"repeatEnExampleCountTextView"},
        {&repeatEnExampleCountMyComboBox, u"repeatEnExampleCountMyComboBox"},
        {&repeatHuExampleCountTextView, u"repeatHuExampleCountTextView"},
        {&repeatHuExampleCountMyComboBox, u"repeatHuExampleCountMyComboBox"},
        {&extraLinearLayout, u"extraLinearLayout"},
        {&repeatMinutesMyComboBox, u"repeatMinutesMyComboBox"},
        {&withStepToNextWordMyComboBox, u"withStepToNextWordMyComboBox"},
        {&imageSizeMyComboBox, u"imageSizeMyComboBox"},
        {&textSizeMyComboBox, u"textSizeMyComboBox"},
        {&exampleModeLinearLayout, u"exampleModeLinearLayout"},
        {&exampleModeTextView, u"exampleModeTextView"},
        {&dizeExampleModeRadioButton, u"dizeExampleModeRadioButton"},
        {&huenExampleModeRadioButton, u"huenExampleModeRadioButton"},
        {&displayKnownLinearLayout, u"displayKnownLinearLayout"},
        {&displaySelectTextView, u"displaySelectTextView"},
        {&displayUnknownCheckBox, u"displayUnknownCheckBox"},
        {&displayUnknownCountMyComboBox, u"displayUnknownCountMyComboBox"},
        {&displayKnownCheckBox, u"displayKnownCheckBox"},
        {&displayCheckedCheckBox, u"displayCheckedCheckBox"},
        {&displayCheckedExampleCheckBox, u"displayCheckedExampleCheckBox"},
        {&orderLinearLayout, u"orderLinearLayout"},
        {&orderTextView, u"orderTextView"},
        {&timeOrderRadioButton, u"timeOrderRadioButton"},
        {&abcOrderRadioButton, u"abcOrderRadioButton"},
        {&randomOrderRadioButton, u"randomOrderRadioButton"},
        {&waitLinearLayout, u"waitLinearLayout"},
        {&waitWordsTextView, u"waitWordsTextView"},
        {&waitBeforeWordRepeatsTextView, u"waitBeforeWordRepeatsTextView"},
        {&waitBeforeWordRepeatsMyComboBox, u"waitBeforeWordRepeatsMyComboBox"},
        {&firstWaitBetweenuDiZeWordsTextView, u"firstWaitBetweenuDiZeWordsTextView"},
        {&firstWaitBetweenDiZeWordsMyComboBox, u"firstWaitBetweenDiZeWordsMyComboBox"},
        {&waitBetweenDiZeWordsTextView, u"waitBetweenDiZeWordsTextView"},
        {&waitBetweenDiZeWordsMyComboBox, u"waitBetweenDiZeWordsMyComboBox"},
        {&waitExamplesTextView, u"waitExamplesTextView"},
        {&waitBeforeExampleRepeatsTextView, u"waitBeforeExampleRepeatsTextView"},
        {&waitBeforeExampleRepeatsMyComboBox, u"waitBeforeExampleRepeatsMyComboBox"},
        {&firstWaitBetweenDiZeExamplesTextView, u"firstWaitBetweenDiZeExamplesTextView"},
        {&firstWaitBetweenDiZeExamplesMyComboBox, u"firstWaitBetweenDiZeExamplesMyComboBox"},
        {&waitBetweenDiZeExamplesTextView, u"waitBetweenDiZeExamplesTextView"},
        {&waitBetweenDiZeExamplesMyComboBox, u"waitBetweenDiZeExamplesMyComboBox"},
        {&resetParametersLinearLayout, u"resetParametersLinearLayout"},
        {&resetParametersTextView, u"resetParametersTextView"},
        {&resetParametersImageButton, u"resetParametersImageButton"},
        {&startPlayButton, u"startPlayButton"},
    };
}

std::vector<View *> MyLearnParameterControls::allViews()
{
    std::vector<View *> views;
    for (const auto &[view, id] : namedViews())
        views.push_back(view);
    return views;
}
