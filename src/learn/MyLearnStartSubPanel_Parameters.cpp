// The parameters page of the learning start screen: the chosen mode's settings, only the
// controls that serve the mode, the rarely changed ones behind "Other_settings___".

#include "learn/MyLearnStartSubPanel.h"

#include "MyAppMainPanel.h"
#include "learn/MyLearnProperties.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/CheckBoxWidget.h"
#include "uiutilandroid/ComboBoxWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/RadioButtonWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

// The names a mode has on the parameters page.
QString modeDisplayName(const QString &mode)
{
    static const std::pair<const char16_t *, const char16_t *> names[] = {
        {u"CHECK", u"Checking_words"},
        {u"CHECKWRITE", u"Test_by_writing"},
        {u"CHECKEXAMPLE", u"Checking_example_sentences"},
        {u"LEARN", u"Learn"},
        {u"LEARNQUICK", u"Quick_listening"},
        {u"LEARNEXAMPLE", u"Learn_with_example_sentences"},
        {u"LEARNCAR", u"Car_mode"},
        {u"LEARNWRITE", u"Learn_by_writing"},
        {u"LEARNCHOOSE", u"Learn_by_choosing"},
        {u"LEARNPAIR", u"Learn_by_pairing"},
        {u"LEARNTELL", u"Make_example_sentences"},
        {u"LEARNRECOGNIZER_WORD", u"Speech_test_with_words"},
        {u"LEARNRECOGNIZER_EXAMPLE", u"Speech_test_with_sentences"},
    };
    for (const auto &[code, name] : names)
        if (mode == QStringView(code))
            return tr(QString::fromUtf16(name));
    return QString();
}

constexpr int cardPadding = 12;
constexpr double textSize = 16;
constexpr double headerSize = 18;

Twin text(WidgetState &state, TextView &view)
{
    return TextViewWidget(&state).textView(view).fontSize(textSize).color(MyColor::MyGray1.rgba())
        .layout_width(View::MATCH_PARENT).layout_marginTop(6);
}

Twin header(WidgetState &state, TextView &view)
{
    return TextViewWidget(&state).textView(view).fontSize(headerSize).fontWeight(QFont::Bold)
        .color(MyColor::MyBlack.rgba()).layout_width(View::MATCH_PARENT).layout_marginTop(8);
}

Twin checkBox(WidgetState &state, CheckBox &box, int indent = 0)
{
    return CheckBoxWidget(box, &state).fontSize(textSize).layout_marginLeft(indent);
}

Twin radio(WidgetState &state, RadioButton &button)
{
    return RadioButtonWidget(button, &state).fontSize(textSize);
}

Twin combo(WidgetState &state, ComboBox &box)
{
    return ComboBoxWidget(box, &state).fontSize(textSize).layout_width(View::MATCH_PARENT).layout_marginBottom(4);
}

// A rounded light card, a column of rows or (the reset) one row.
Twin card(WidgetState &state, LinearLayout &model, std::vector<Twin> children, bool column = true)
{
    LinearLayoutWidget twin(&state);
    twin.linearLayout(model)
        .isColumn(column)
        .layout_width(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyWhite4.rgba())
        .roundedCornerRadius(8)
        .padding(cardPadding)
        .layout_marginTop(6)
        .layout_marginBottom(6)
        .children(std::move(children));
    if (!column)
        twin.gravity(u"center_vertical"_s);
    return twin;
}

} // namespace

void MyLearnStartSubPanel::loadLearnStartParamSubPanel()
{
    MyLearnParameterControls &p = parameters;
    panelType = SUBPANEL_PARAMETERS;
    const QString name = modeDisplayName(selectedLearnMode);
    curTitle = name.isEmpty() ? getTitleStr() : name + u": "_s + getTitleStr();
    fillStackSubPanelTitleLayout();

    p.startPlayButton.setOnClickListener([this] { guardedAction([this] { startPlay(); }); });
    p.resetParametersImageButton.setOnClickListener([this] {
        guardedAction([this] {
            learnProperties->resetParameters();
            fillParametersFromSavedParameters();
            MyUtil::myToast(tr(u"Settings_of_this_mode_have_been_restored_to_the_default_values"_s));
        });
    });
    p.otherButton.setOnClickListener([this] { toggleOtherButtonCollapse(); });
    if (goToParametersPanelSaveRunnable)
        p.startPlayButton.setText(tr(u"Save"_s));

    p.setLanguageTexts(MyLanguageUtil::getLangName(learnProperties->getLangEn()),
                       MyLanguageUtil::getLangName(learnProperties->getLangHu()));
    p.myCollapseLinearLayout.setVisibility(View::GONE);
    p.fillComboItems(selectedLearnMode);
    p.displayKnownCheckBox.setOnCheckedChangeListener([this] { parameters.applyCountRule(); });
    if (selectedLearnMode == u"CHECK"_s || selectedLearnMode == u"CHECKEXAMPLE"_s)
        p.wordModeTextView.setText(tr(u"Mode_of_word_checking_"_s));
    p.applyVisibility(selectedLearnMode, guidedMode);
    fillParametersFromSavedParameters();
    if (goToParametersPanelSaveRunnable)
        MyUtil::post([this] { toggleOtherButtonCollapse(); });
    rebuild();
}

void MyLearnStartSubPanel::fillParametersFromSavedParameters()
{
    learnProperties->fillParametersFromSavedParameters(selectedLearnMode, learnProperties->firstModuleCode());
    fillGUIFromParameters();
}

void MyLearnStartSubPanel::fillGUIFromParameters()
{
    parameters.show(*learnProperties);
    rebuild();
}

void MyLearnStartSubPanel::fillParametersFromGUI() { parameters.readInto(*learnProperties, selectedLearnMode); }

void MyLearnStartSubPanel::saveParameters()
{
    fillParametersFromGUI();
    learnProperties->saveParameters();
}

void MyLearnStartSubPanel::toggleOtherButtonCollapse()
{
    LinearLayout &other = parameters.myCollapseLinearLayout;
    other.setVisibility(other.visibility.value_or(View::VISIBLE) == View::GONE ? View::VISIBLE : View::GONE);
    rebuild();
}

Twin MyLearnStartSubPanel::buildMyContextParameters(WidgetState &state)
{
    MyLearnParameterControls &p = parameters;
    const Twin firstCards = LinearLayoutWidget(&state).isColumn(true).layout_width(View::MATCH_PARENT).children({
        card(state, p.dizeWordModeLinearLayout,
             {header(state, p.wordModeTextView), radio(state, p.dizeWordModeRadioButton),
              radio(state, p.huenWordModeRadioButton), checkBox(state, p.hideEnTextCheckBox),
              checkBox(state, p.hideHuTextCheckBox), checkBox(state, p.withRepeat5CheckBox),
              checkBox(state, p.withGame5CheckBox)}),
        card(state, p.isExampleCheckLinearLayout, {checkBox(state, p.isExampleCheckCheckBox)}),
        ButtonWidget(&state).button(p.otherButton).fontSize(textSize).color(MyColor::MyWhite4.rgba())
            .layout_width(View::MATCH_PARENT)
            .layout_marginTop(6).layout_marginBottom(6),
    });
    const Twin otherCards = LinearLayoutWidget(&state).linearLayout(p.myCollapseLinearLayout).isColumn(true)
        .layout_width(View::MATCH_PARENT).children({
            card(state, p.repeatLinearLayout,
                 {header(state, p.repeatWordsTextView), text(state, p.repeatEnWordCountTextView),
                  combo(state, p.repeatEnWordCountMyComboBox), checkBox(state, p.withEnWordInHuCheckBox, 20),
                  text(state, p.repeatHuWordCountTextView), combo(state, p.repeatHuWordCountMyComboBox),
                  header(state, p.repeatExamplesTextView), text(state, p.repeatEnExampleCountTextView),
                  combo(state, p.repeatEnExampleCountMyComboBox), text(state, p.repeatHuExampleCountTextView),
                  combo(state, p.repeatHuExampleCountMyComboBox)}),
            card(state, p.extraLinearLayout,
                 {combo(state, p.repeatMinutesMyComboBox), combo(state, p.withStepToNextWordMyComboBox),
                  combo(state, p.imageSizeMyComboBox), combo(state, p.textSizeMyComboBox)}),
            card(state, p.exampleModeLinearLayout,
                 {header(state, p.exampleModeTextView), radio(state, p.dizeExampleModeRadioButton),
                  radio(state, p.huenExampleModeRadioButton)}),
            card(state, p.displayKnownLinearLayout,
                 {header(state, p.displaySelectTextView), checkBox(state, p.displayUnknownCheckBox),
                  combo(state, p.displayUnknownCountMyComboBox), checkBox(state, p.displayKnownCheckBox),
                  checkBox(state, p.displayCheckedCheckBox), checkBox(state, p.displayCheckedExampleCheckBox)}),
            card(state, p.orderLinearLayout,
                 {header(state, p.orderTextView), radio(state, p.timeOrderRadioButton),
                  radio(state, p.abcOrderRadioButton), radio(state, p.randomOrderRadioButton)}),
            card(state, p.waitLinearLayout,
                 {header(state, p.waitWordsTextView), text(state, p.waitBeforeWordRepeatsTextView),
                  combo(state, p.waitBeforeWordRepeatsMyComboBox), text(state, p.firstWaitBetweenuDiZeWordsTextView),
                  combo(state, p.firstWaitBetweenDiZeWordsMyComboBox), text(state, p.waitBetweenDiZeWordsTextView),
                  combo(state, p.waitBetweenDiZeWordsMyComboBox), header(state, p.waitExamplesTextView),
                  text(state, p.waitBeforeExampleRepeatsTextView), combo(state, p.waitBeforeExampleRepeatsMyComboBox),
                  text(state, p.firstWaitBetweenDiZeExamplesTextView),
                  combo(state, p.firstWaitBetweenDiZeExamplesMyComboBox), text(state, p.waitBetweenDiZeExamplesTextView),
                  combo(state, p.waitBetweenDiZeExamplesMyComboBox)}),
            card(state, p.resetParametersLinearLayout,
                 {TextViewWidget(&state).textView(p.resetParametersTextView).fontSize(textSize)
                               .color(MyColor::MyGray1.rgba()).layout_width(View::MATCH_PARENT),
                           ImageButtonWidget(&state)
                               .imageButton(p.resetParametersImageButton)
                               .image(SpecUtil::getAssetImage(u"learnstart_refresh.svg"_s))
                               .layout_width(25)
                               .layout_height(25)
                               .layout_marginLeft(10)},
                 false),
        });
    const Twin page = LinearLayoutWidget(&state)
                          .isColumn(true)
                          .layout_width(550)
                          .layout_height(View::MATCH_PARENT)
                          .layout_gravity(u"center_horizontal"_s)
                          .children({ScrollViewWidget({LinearLayoutWidget(&state)
                                                           .isColumn(true)
                                                           .layout_width(View::MATCH_PARENT)
                                                           .padding(10)
                                                           .children({firstCards, otherCards})},
                                                      &state)
                                         .layout_width(View::MATCH_PARENT)
                                         .layout_height(View::MATCH_PARENT),
                                     ButtonWidget(&state)
                                         .button(p.startPlayButton)
                                         .fontSize(18)
                                         .color(MyColor::MyWhite4.rgba())
                                         .fontWeight(QFont::Bold)
                                         .layout_width(View::MATCH_PARENT)
                                         .layout_marginTop(8)
                                         .layout_marginBottom(10)
                                         .layout_marginLeft(10)
                                         .layout_marginRight(10)});
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyWhite2.rgba())
        .children({buildAppBar(state, true), page});
}
