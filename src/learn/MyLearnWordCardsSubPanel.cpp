#include "learn/MyLearnWordCardsSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MyWordData.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "util/UiContext.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ProgressBarWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString placeholderPrefix = u"ADD_OPERATION_"_s;

} // namespace

MyLearnWordCardsSubPanel::MyLearnWordCardsSubPanel(MyAppMainPanel &mainPanel, QString route,
                                                   std::optional<int64_t> fixedBase, bool sizesHolder)
    : MyLearnExerciseSubPanel(mainPanel, std::move(route), u".test61.mp3"_s, u".test62.mp3"_s),
      sizes(MyLearnExerciseSizes::Views{{{&huWordTextView}, {&enWordTextView}, {&messageTextView}},
                                        &imageImageView,
                                        &imageLinearLayout,
                                        sizesHolder,
                                        false,
                                        fixedBase,
                                        {&enWordKnownImageView, &huWordKnownImageView},
                                        &playCountProgressBar})
{
    playCountProgressBar.id = u"playCountProgressBar"_s;
    playCountTextView.id = u"playCountTextView"_s;
    enWordLinearLayout.id = u"enWordLinearLayout"_s;
    enWordKnownImageView.id = u"enWordKnownImageView"_s;
    enWordTextView.id = u"enWordTextView"_s;
    enWordFlagImageButton.id = u"enWordFlagImageButton"_s;
    huWordLinearLayout.id = u"huWordLinearLayout"_s;
    huWordKnownImageView.id = u"huWordKnownImageView"_s;
    huWordTextView.id = u"huWordTextView"_s;
    huWordFlagImageButton.id = u"huWordFlagImageButton"_s;
    messageLinearLayout.id = u"messageLinearLayout"_s;
    messageKnownImageView.id = u"messageKnownImageView"_s;
    messageTextView.id = u"messageTextView"_s;
    imageLinearLayout.id = u"imageLinearLayout"_s;
    imageImageView.id = u"imageImageView"_s;
    scrollView1.id = u"scrollView1"_s;
}

// --- sizes and indicators

void MyLearnWordCardsSubPanel::setImageAndTextSize()
{
    sizes.setImageAndTextSize(*learnProperties, hasState() && state().context() ? state().context()->widget() : nullptr);
}

void MyLearnWordCardsSubPanel::fillImage(int64_t position)
{
    sizes.fillImage(*learnProperties, curWordData.get(), position, hasState() ? &state() : nullptr);
}

void MyLearnWordCardsSubPanel::updateWordKnownImageView() { sizes.updateWordKnownImageView(curWordCode); }

void MyLearnWordCardsSubPanel::fillCurProgressBar()
{
    sizes.fillCurProgressBar(wordCount(), curPlayItemIndex + 1, playThenGoBack);
}

// --- lay-out step and stepping

void MyLearnWordCardsSubPanel::wireCards()
{
    panelTitle = learnProperties->moduleCategorySubCategory.getTitle();
    fillStackSubPanelTitleLayout();
    const auto searchOnLongPress = [this](TextView &view, bool english) {
        view.onLongClickListener = whileOpen([this, &view, english] {
            MyLearnUtil::opearation_SEARCH_DIALOG(*playMp3, english, view.getTextAtCursor1());
        });
    };
    searchOnLongPress(enWordTextView, true);
    searchOnLongPress(messageTextView, true);
    searchOnLongPress(huWordTextView, false);
    enWordKnownImageView.setVisibility(View::GONE);
    huWordKnownImageView.setVisibility(View::GONE);
    enWordFlagImageButton.setImageResource(AppUtil::getEnFlagImageResource(learnProperties->getLangEn()));
    enWordFlagImageButton.setOnClickListener(whileOpen([this] { playEnglish(); }));
    huWordFlagImageButton.setImageResource(AppUtil::getHuFlagImageResource(learnProperties->getLangHu()));
    huWordFlagImageButton.setOnClickListener(whileOpen([this] { playMeaning(); }));
    playStopButton.setOnClickListener(whileOpen([this] { playMp3->startOrPausePlay(); }));
}

void MyLearnWordCardsSubPanel::startRound()
{
    setImageAndTextSize();
    MyLearnUtil::reinitSpeakTTSWithErrorMsg();
    playMp3->startAndPlayNext();
    redraw();
}

void MyLearnWordCardsSubPanel::replayAfterSettings()
{
    setImageAndTextSize();
    if (curPlayItemIndex >= 0 && curPlayItemIndex < wordCount())
        fillCurPlayList(curPlayItemIndex, curMeaningIndex);
    playMp3->startOrPausePlay();
    redraw();
}

// A word that cannot be loaded is reported; the page stays as it was.
void MyLearnWordCardsSubPanel::playNextPlus()
{
    MyUtil::runReportingErrors([this] { interpretHead(); });
    redraw();
}

void MyLearnWordCardsSubPanel::loadNext()
{
    if (!takeStepToNextWord() && curPlayItemIndex >= 0) {
        if (fillCurPlayList(curPlayItemIndex, curMeaningIndex))
            playMp3->playNext();
        return;
    }
    if (std::exchange(previousRequested, false)) {
        --curPlayItemIndex;
        curMeaningIndex = 0;
    } else if (curPlayItemIndex < 0) {
        curPlayItemIndex = 0;
        curMeaningIndex = 0;
    } else if (!stepsByWord() && hasNextMeaning()) {
        ++curMeaningIndex;
    } else {
        ++curPlayItemIndex;
        if (!stepsByWord())
            curMeaningIndex = 0;
    }
    if (curPlayItemIndex < 0 || curPlayItemIndex >= wordCount()) {
        detach(rePlay());
        fillCurProgressBar();
        return;
    }
    if (!fillCurPlayList(curPlayItemIndex, curMeaningIndex))
        return;
    fillCurProgressBar();
    playMp3->playNext();
}

void MyLearnWordCardsSubPanel::loadWord(int64_t index, int64_t meaningIndex)
{
    curWordData = learnPanelInputs->getMyWordData(index);
    curWordData->initForSpeach();
    curMeaningIndex = meaningIndex;
    curWordCode = curWordData->wordCode.value_or(QString());
}

int64_t MyLearnWordCardsSubPanel::wordCount() const { return learnPanelInputs->wordCodeV->size(); }

QString MyLearnWordCardsSubPanel::positionText() const
{
    const int64_t n = wordCount();
    const bool cut = learnProperties->displayUnknownCount > 0 && learnProperties->displayUnknownCount == n;
    return QString::number(curPlayItemIndex + 1) + u'/' + QString::number(n) + (cut ? u"+"_s : QString());
}

bool MyLearnWordCardsSubPanel::hasNextMeaning() const
{
    return curWordData && curWordData->huWordV && curWordData->huWordV->size() > curMeaningIndex + 1;
}

QString MyLearnWordCardsSubPanel::meaningAt(int64_t index) const
{
    const Texts &meanings = curWordData->huWordV;
    return meanings && index >= 0 && index < meanings->size() ? meanings->get(index) : QString();
}

bool MyLearnWordCardsSubPanel::hasAnyText(const Texts &texts)
{
    return texts && std::any_of(texts->begin(), texts->end(), [](const QString &text) { return !text.trimmed().isEmpty(); });
}

bool MyLearnWordCardsSubPanel::hasText(const Texts &texts, int64_t index)
{
    return texts && index >= 0 && index < texts->size() && !texts->get(index).trimmed().isEmpty();
}

// --- script

void MyLearnWordCardsSubPanel::addItem(MyVector<Value> &script, const QString &item)
{
    if (!item.startsWith(placeholderPrefix)) {
        script.add(item);
        return;
    }
    for (const Value &expanded : MyLearnUtil::getReplaceOperationV(*learnProperties, *curWordData, item))
        script.add(expanded);
}

void MyLearnWordCardsSubPanel::addItemUnlessAtWait(MyVector<Value> &script, const QString &item)
{
    if (!MyPlayMp3::isLastImportantOperationWait2(script))
        addItem(script, item);
}

void MyLearnWordCardsSubPanel::addMeaningVoice(MyVector<Value> &script)
{
    // A word saved without meanings has no meaning voice to play.
    const Texts &meanings = curWordData->huWordV;
    if (!meanings || curMeaningIndex >= meanings->size())
        return;
    addItemUnlessAtWait(script, u"ADD_OPERATION_WAIT_BEFORE_WORD_REPEATS"_s);
    addItem(script, u"ADD_OPERATION_HU_WORD_VOICE_NUMBER:"_s + QString::number(curMeaningIndex));
}

MyVector<Value> MyLearnWordCardsSubPanel::buildScript(const QString &lastToken)
{
    const MyLearnProperties &session = *learnProperties;
    MyVector<Value> script;
    script.add(u"DISPLAYED"_s);
    script.add(u"BEGIN_LAYOUT_ANIMATIONS"_s);
    const int64_t wordPasses = std::max({int64_t(1), session.repeatEnWordCount, session.repeatHuWordCount});
    for (int64_t i = 1; i <= wordPasses; ++i) {
        if (session.repeatEnWordCount >= i) {
            if (i > 1)
                addItemUnlessAtWait(script, u"ADD_OPERATION_WAIT_BEFORE_WORD_REPEATS"_s);
            addItem(script, u"ADD_OPERATION_US_WORD_VOICE"_s);
            if (i == 1)
                addAfterFirstWordVoice(script);
        }
        if (session.repeatHuWordCount >= i)
            addMeaningVoice(script);
    }
    const MyWordData &word = *curWordData;
    const bool noExamples = !hasAnyText(word.enExampleV) && !hasAnyText(word.huExampleV);
    const int64_t examplePasses = std::max(session.repeatEnExampleCount, session.repeatHuExampleCount);
    const QString number = QString::number(curMeaningIndex);
    for (int64_t i = 1; i <= examplePasses; ++i) {
        if (noExamples) {
            addItemUnlessAtWait(script, u"WAIT:1500"_s);
            continue;
        }
        addBeforeExampleVoices(script, i);
        if (session.repeatEnExampleCount >= i && hasText(word.enExampleV, curMeaningIndex)) {
            addItemUnlessAtWait(script, u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
            addItem(script, u"ADD_OPERATION_US_EXAMPLE_VOICE_NUMBER:"_s + number);
        }
        if (session.repeatHuExampleCount >= i && hasText(word.huExampleV, curMeaningIndex)) {
            addItemUnlessAtWait(script, u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
            addItem(script, u"ADD_OPERATION_HU_EXAMPLE_VOICE_NUMBER:"_s + number);
        }
    }
    script.add(u"STOP_LAYOUT_ANIMATIONS"_s);
    script.add(lastToken);
    return script;
}

void MyLearnWordCardsSubPanel::queueScript(const MyVector<Value> &script)
{
    for (const Value &item : script)
        playMp3->operationV.add(item);
}

// --- page parts

Twin MyLearnWordCardsSubPanel::topBar(WidgetState &widgetState)
{
    return m_topBar.build(state(), screenTitle(), mainPanel.actionBarColor, mainPanel.actionBarVisible,
                          mainPanel.getActionIcons(widgetState));
}

Twin MyLearnWordCardsSubPanel::progressRow(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .isColumn(false)
        .layout_width(View::MATCH_PARENT)
        .layout_marginTop(10)
        .layout_marginLeft(10)
        .layout_marginRight(10)
        .gravity(u"center_vertical"_s)
        .children({FrameLayoutWidget(&state)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(20)
                       .children({ProgressBarWidget(&state)
                                      .progressBar(playCountProgressBar)
                                      .layout_width(View::MATCH_PARENT)
                                      .layout_height(20),
                                  TextViewWidget(&state)
                                      .textView(playCountTextView)
                                      .text(u"1 / 25"_s)
                                      .fontSize(15)
                                      .fontWeight(QFont::Bold)
                                      .color(MyColor::MyBlack.rgba())
                                      .layout_marginRight(6)
                                      .layout_gravity(u"right|center_vertical"_s)}),
                   ImageButtonWidget(&state)
                       .imageButton(playStopButton)
                       .layout_width(25)
                       .layout_height(25)
                       .layout_marginLeft(10)
                       .layout_gravity(u"center_vertical"_s)});
}

Twin MyLearnWordCardsSubPanel::wordCard(WidgetState &state, LinearLayout &card, ImageView *icon, TextView &text,
                                        ImageButton *flag, const QString &placeholder, const QString &flagPicture,
                                        double fontSize)
{
    std::vector<Twin> parts;
    if (icon)
        parts.push_back(ImageViewWidget(&state)
                            .imageView(*icon)
                            .image(SpecUtil::getAssetImage(u"icon_learn_known.png"_s))
                            .layout_width(25)
                            .layout_height(25)
                            .layout_gravity(u"center_vertical"_s));
    parts.push_back(TextViewWidget(&state)
                                .textView(text)
                                .text(placeholder)
                                .fontSize(fontSize)
                                .color(MyColor::MyBlack.rgba())
                                .layout_width(View::MATCH_PARENT)
                                .layout_marginLeft(8)
                                .layout_marginRight(8)
                                .layout_gravity(u"center_vertical"_s));
    if (flag)
        parts.push_back(ImageButtonWidget(&state)
                            .imageButton(*flag)
                            .image(SpecUtil::getAssetImage(flagPicture))
                            .layout_width(32)
                            .layout_height(32)
                            .layout_gravity(u"center_vertical"_s));
    return LinearLayoutWidget(&state)
        .linearLayout(card)
        .isColumn(false)
        .layout_width(View::MATCH_PARENT)
        .layout_marginTop(10)
        .layout_marginLeft(10)
        .layout_marginRight(10)
        .padding(10)
        .backgroundColor(MyColor::MyWhite3.rgba())
        .roundedCornerRadius(8)
        .gravity(u"center_vertical"_s)
        .children(std::move(parts));
}

Twin MyLearnWordCardsSubPanel::pictureBlock(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .linearLayout(imageLinearLayout)
        .isColumn(true)
        .layout_marginTop(10)
        .layout_gravity(u"center_horizontal"_s)
        .children({ImageViewWidget(&state)
                       .imageView(imageImageView)
                       .image(SpecUtil::getAssetImage(u"icon_learn_unknown.png"_s))
                       .fit(ImageViewWidget::Fit::Contain)
                       .layout_width(50)
                       .layout_height(50)});
}

Twin MyLearnWordCardsSubPanel::page(WidgetState &state, std::vector<Twin> body, std::vector<Twin> footer)
{
    body.push_back(LinearLayoutWidget(&state).layout_width(View::MATCH_PARENT).layout_height(10));
    std::vector<Twin> column{topBar(state), ScrollViewWidget({LinearLayoutWidget(&state)
                                                                  .isColumn(true)
                                                                  .layout_width(View::MATCH_PARENT)
                                                                  .children(std::move(body))},
                                                             &state)
                                                .scrollView(scrollView1)
                                                .layout_width(View::MATCH_PARENT)
                                                .layout_height(View::MATCH_PARENT)};
    for (Twin &part : footer)
        column.push_back(std::move(part));
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyWhite6.rgba())
        .children(std::move(column));
}
