#include "learn/MyLearnChooseSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "downloadimage/MyImageDownload.h"
#include "edit/MyQuizHeaderXml.h"
#include "edit/MyQuizXml.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnQuizWordList.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchableTextParts.h"
#include "textstyle/MyDocument.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ProgressBarWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilArray.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

QRgb withAlpha150(const QColor &color) { return qRgba(color.red(), color.green(), color.blue(), 150); }

constexpr QRgb transparent = 0x00000000;

} // namespace

MyLearnChooseSubPanel::MyLearnChooseSubPanel(MyAppMainPanel &mainPanel)
    : MyLearnQuizSubPanel(mainPanel, u"/learn_choose"_s, u".test31.mp3"_s, u".test32.mp3"_s, 20),
      m_sizes(MyLearnExerciseSizes::Views{
          {{&enWordTextView, [this] { return promptFactor(); }}, {&boxes[0].text}, {&boxes[1].text}, {&boxes[2].text}, {&boxes[3].text}},
          &imageImageView,
          &imageLinearLayout,
          true,
          true,
          20,
          {&enWordKnownImageView},
          &playCountProgressBar})
{
    messageTextView.id = u"messageTextView"_s;
    messageTextView.setText(u" warning text "_s);
    enWordLinearLayout.id = u"enWordLinearLayout"_s;
    enWordKnownImageView.id = u"enWordKnownImageView"_s;
    enWordKnownImageView.image = SpecUtil::getAssetImage(u"icon_learn_known.png"_s);
    enWordKnownImageView.setTint(MyColor::MyGreen3.rgba());
    enWordTextView.id = u"enWordTextView"_s;
    enWordTextView.setText(u"(English word)"_s);
    enWordFlagImageButton.id = u"enWordFlagImageButton"_s;
    enWordFlagImageButton.setImageResource(SpecUtil::getAssetImage(u"flag_en_us.png"_s));
    imageLinearLayout.id = u"imageLinearLayout"_s;
    imageImageView.id = u"imageImageView"_s;
    imageImageView.image = SpecUtil::getAssetImage(u"icon_learn_unknown.png"_s);
    containerLinearLayout.id = u"containerLinearLayout"_s;
    for (int i = 0; i < 4; ++i) {
        Box &box = boxes[size_t(i)];
        const QString n = QString::number(i + 1);
        box.frame.id = u"huWordLinearLayout"_s + n;
        box.image.id = u"huWordImageView"_s + n;
        box.image.image = SpecUtil::getAssetImage(u"icon_learn_unknown.png"_s);
        box.strip.id = u"huWordLinearLayout"_s + n + u'a';
        box.text.id = u"huWordTextView"_s + n;
        box.text.setText(u"(non-English word)"_s);
        box.layer.id = u"huWordLinearLayout"_s + n + u'b';
        box.layer.backgroundColor = 0xFF770000;
        SpecUtil::setLayoutWidthHeight(box.frame, 130, 130);
        SpecUtil::setLayoutWidthHeight(box.image, 130, 130);
    }
}

bool MyLearnChooseSubPanel::enHuMode() const { return learnProperties->dizeWordMode; }

std::shared_ptr<MyWordData> MyLearnChooseSubPanel::option(qsizetype i) const
{
    return i >= 0 && i < last4MyWordDataV.size() ? last4MyWordDataV.get(i).as<MyWordData>() : nullptr;
}

// --- starts

void MyLearnChooseSubPanel::loadLearnChooseSubPanel(const MyModuleCategorySubCategory &selection)
{
    forgetResults();
    quizHeaderXml.reset();
    last4MyWordDataV = MyVector<Value>();
    startStandalone(selection);
}

MyVector<QString> MyLearnChooseSubPanel::roundWordCodes()
{
    const auto rows = getRoundRows(*learnProperties);
    return MyLearnQuizWordList::roundWordCodes(*learnProperties, *rows,
                                               {enHuMode() && learnProperties->hideHuText, true});
}

void MyLearnChooseSubPanel::loadLearnChoosePanel2PlayThenGoBack(std::shared_ptr<MyLearnProperties> properties,
                                                                std::shared_ptr<MyLearnPanelInputs> inputs,
                                                                std::shared_ptr<MyLearnPanelResults> results,
                                                                std::shared_ptr<ResultsList> allResults,
                                                                std::shared_ptr<MyQuizHeaderXml> quizHeader)
{
    quizHeaderXml = std::move(quizHeader);
    startEmbeddedQuiz(std::move(properties), std::move(inputs), std::move(results), std::move(allResults));
}

void MyLearnChooseSubPanel::wireControls()
{
    enWordTextView.onLongClickListener = whileOpen([this] {
        MyLearnUtil::opearation_SEARCH_DIALOG(*playMp3, enHuMode(), enWordTextView.getTextAtCursor1());
    });
    for (int i = 0; i < 4; ++i) {
        Box &box = boxes[size_t(i)];
        box.layer.onClickListener = whileOpen([this, i] { operation_DO_CHOOSE(i); });
        box.image.onLongClickListener = whileOpen([this, i] { operation_DO_CHOOSE_DIALOG(i); });
        // The tap layer covers the picture: it passes a long press on to the picture's handler.
        box.layer.onLongClickListener = [&box] {
            if (box.image.onLongClickListener)
                box.image.onLongClickListener();
        };
    }
    playStopButton.onClickListener = whileOpen([this] { playMp3->startOrPausePlay(); });
    enWordFlagImageButton.onClickListener = whileOpen([this] {
        if (!curWordData)
            return;
        if (!enHuMode()) {
            MyLearnUtil::operation_PLAY_HU_WORD(learnProperties->getLangHu(), *playMp3, curWordData, curMeaningIndex);
            return;
        }
        MyLearnUtil::operation_PLAY_EN_WORD(learnProperties->getLangEn(), *playMp3, curWordData, true);
        if (learnProperties->hideEnText)
            enWordTextView.setTextSpanned(MyDocument::fromHtml(curWordData->enWord.value_or(QString())));
    });
}

void MyLearnChooseSubPanel::loadLearnChoosePanel3()
{
    panelTitle = learnProperties->moduleCategorySubCategory.getTitle();
    fillStackSubPanelTitleLayout();
    wireControls();
    for (Box &box : boxes)
        box.image.image = SpecUtil::getEmptyIcon();
    enWordKnownImageView.setVisibility(View::GONE);
    showGameControls();
    enWordFlagImageButton.setImageResource(enHuMode()
                                               ? AppUtil::getEnFlagImageResource(learnProperties->getLangEn())
                                               : AppUtil::getHuFlagImageResource(learnProperties->getLangHu()));
    m_sizes.setImageAndTextSize(*learnProperties, screen());
    changeOrientation(SpecUtil::isPortraitScreenOrientation(screen()));
    MyLearnUtil::reinitSpeakTTSWithErrorMsg();
    playMp3->startAndPlayNext();
}

void MyLearnChooseSubPanel::replayAfterSettings()
{
    m_sizes.setImageAndTextSize(*learnProperties, screen());
    changeOrientation(SpecUtil::isPortraitScreenOrientation(screen()));
    if (curPlayItemIndex >= 0)
        fillCurPlayList(curPlayItemIndex, curMeaningIndex);
    playMp3->startAndPlayNext();
}

// --- a word

bool MyLearnChooseSubPanel::fillCurPlayList(int64_t index, int64_t meaningIndex)
{
    waitingForChoose = true;
    wrongCount = 0;
    curPlayItemIndex = index;
    curWordData = learnPanelInputs->getMyWordData(index);
    curMeaningIndex = meaningIndex;
    curWordData->initForSpeach();
    curWordCode = curWordData->wordCode;
    curQuizXml.reset();
    if (curWordData->isQuizWord()) {
        curQuizXml = std::make_shared<MyQuizXml>();
        curQuizXml->setQuizXml(curWordData->quizXml, curWordData->enWord, curWordData->getHu());
    }
    messageTextView.setVisibility(View::GONE);
    writeDisplayedStat();
    enWordFlagImageButton.setVisibility(curQuizXml ? View::GONE : View::VISIBLE);
    takeMaxTime();
    const QString prompt = !enHuMode()                  ? meaningText(*curWordData, meaningIndex)
                           : learnProperties->hideEnText ? u"?"_s
                                                         : curWordData->enWord.value_or(QString());
    enWordTextView.setTextSpanned(MyDocument::fromHtml(prompt));
    for (Box &box : boxes)
        box.layer.backgroundColor = transparent;
    pictureMode = enHuMode() && learnProperties->hideHuText && curWordData->hasImage(meaningIndex);
    init4MyWordData();
    m_sizes.setImageAndTextSize(*learnProperties, screen());
    changeBoxSize(SpecUtil::isPortraitScreenOrientation(screen()));
    fillUpperImage(*curWordData);
    const int right = getOkLastWordDataIndex();
    for (int i = 0; i < 4; ++i) {
        const auto word = option(i);
        boxes[size_t(i)].frame.setVisibility(word ? View::VISIBLE : View::INVISIBLE);
        if (!word)
            continue;
        const int64_t m = i == right ? meaningIndex : 0;
        fillImage(*word, i, m);
        fillText(*word, i, m, pictureMode);
    }
    queueWordScript(index);
    playCountTextView.setText(counterText());
    updateWordKnownImageView();
    return true;
}

void MyLearnChooseSubPanel::queueWordScript(int64_t index)
{
    MyLearnProperties &session = *learnProperties;
    MyVector<Value> script;
    const bool startPage = quizHeaderXml && !quizHeaderXml->isEmpty() && index == 0;
    if (startPage)
        script.add(u"START_PAGE_MESSAGE"_s);
    if (session.gameMode && index == 0)
        script.add(u"COUNT_DOWN"_s);
    if (session.gameMode)
        script.add(u"START_TIMER"_s);
    script.add(u"DISPLAYED"_s);
    script.add(u"BEGIN_LAYOUT_ANIMATIONS"_s);
    MyWordData &word = *curWordData;
    const QString m = QString::number(curMeaningIndex);
    if (enHuMode()) {
        for (int64_t k = 1; !curQuizXml && k <= session.repeatEnWordCount; ++k) {
            if (k > 1)
                addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BEFORE_WORD_REPEATS"_s);
            addPlaceholder(script, u"ADD_OPERATION_US_WORD_VOICE"_s);
            if (k == 1 && word.brWordMp3) {
                script.add(u"WAIT:500"_s);
                addPlaceholder(script, u"ADD_OPERATION_BR_WORD_VOICE"_s);
            }
            if (k == 1 && session.withEnWordInHu && hasEntry(word.huWordV, 0)) {
                script.add(u"WAIT:500"_s);
                addPlaceholder(script, u"ADD_OPERATION_US_WORD_IN_HU_VOICE"_s);
                addPlaceholder(script, u"ADD_OPERATION_US_WORD_VOICE"_s);
            }
        }
        for (int64_t k = 1; hasEntry(word.enExampleV, curMeaningIndex) && k <= session.repeatEnExampleCount; ++k) {
            addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
            addPlaceholder(script, u"ADD_OPERATION_US_EXAMPLE_VOICE_NUMBER:"_s + m);
        }
    } else {
        // A word saved without meanings has nothing to say here.
        for (int64_t k = 1; hasEntry(word.huWordV, curMeaningIndex) && k <= session.repeatHuWordCount; ++k) {
            if (k > 1)
                addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BETWEEN_HU_HU_WORDS"_s);
            addPlaceholder(script, u"ADD_OPERATION_HU_WORD_VOICE_NUMBER:"_s + m);
        }
        for (int64_t k = 1; hasEntry(word.huExampleV, curMeaningIndex) && k <= session.repeatHuExampleCount; ++k) {
            addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
            addPlaceholder(script, u"ADD_OPERATION_HU_EXAMPLE_VOICE_NUMBER:"_s + m);
        }
    }
    script.add(u"STOP_LAYOUT_ANIMATIONS"_s);
    script.add(u"CHECK_WAIT_CHOOSE"_s);
    for (qsizetype i = 0; i < script.size(); ++i)
        playMp3->operationV.add(script.get(i));
}

void MyLearnChooseSubPanel::init4MyWordData()
{
    last4MyWordDataV = MyVector<Value>();
    curWordData->initForSpeach();
    last4MyWordDataV.add(Value(curWordData));
    const auto wrong = learnPanelInputs->getWrongAnswerV(curWordCode.value_or(QString()));
    if (wrong && !wrong->empty()) {
        MyLearnQuizWordList::addWrongAnswers(last4MyWordDataV, *wrong, 4);
    } else if (curQuizXml && !curQuizXml->getWrongAnswerV(curWordCode, 3).empty()) {
        for (const auto &answer : curQuizXml->getWrongAnswerV(curWordCode, 3))
            last4MyWordDataV.add(Value(answer));
    } else {
        const MyLearnProperties &session = *learnProperties;
        MyVector<Value> questions;
        for (qsizetype i = 0; i < learnPanelInputs->wordCodeV->size(); ++i)
            questions.add(learnPanelInputs->wordCodeV->get(i));
        MyLearnUtil::completeMyWordDataV(4, last4MyWordDataV, session.firstModuleCode(), session.firstCategoryCode(),
                                         session.firstSubCategoryCode(), std::nullopt, questions, pictureMode,
                                         session.gameMode, curQuizXml != nullptr);
    }
    MyUtilArray::shuffle(last4MyWordDataV);
}

// --- the script

bool MyLearnChooseSubPanel::interpretQuizToken(const QString &token)
{
    if (token == u"CHECK_WAIT_CHOOSE"_s) {
        detach(playMp3->pausePlay());
    } else if (token == u"START_TIMER"_s) {
        startTimeTimer();
        // The rest of the word's script (its voices and "DISPLAYED") plays while the time runs.
        playMp3->playNext();
    } else if (token == u"START_PAGE_MESSAGE"_s) {
        AppUIUtil::openAndLoadLearnMessageSubPanel(quizHeaderXml->title.value_or(QString()),
                                                   quizHeaderXml->description.value_or(QString()),
                                                   quizHeaderXml->image_url.value_or(QString()));
    } else if (token == u"COUNT_DOWN"_s) {
        AppUIUtil::openAndLoadLearnCountDownSubPanel();
    } else {
        return false;
    }
    return true;
}

// --- answers

int MyLearnChooseSubPanel::getLastWordDataIndex(const MyWordData &word) const
{
    for (qsizetype i = 0; i < last4MyWordDataV.size(); ++i)
        if (MyLearnPanelInputs::codeOf(last4MyWordDataV.get(i)) == word.wordCode)
            return int(i);
    return -1;
}

int MyLearnChooseSubPanel::getOkLastWordDataIndex() const
{
    return curWordData ? getLastWordDataIndex(*curWordData) : -1;
}

std::optional<Value> MyLearnChooseSubPanel::answerVoice()
{
    if (enHuMode()) {
        if (curQuizXml || learnProperties->repeatHuWordCount == 0)
            return std::nullopt;
        return meaningVoice(*curWordData, curMeaningIndex);
    }
    if (learnProperties->repeatEnWordCount == 0)
        return std::nullopt;
    return englishVoice(*curWordData);
}

void MyLearnChooseSubPanel::operation_DO_CHOOSE(int i, bool markKnown)
{
    const auto chosen = option(i);
    if (!waitingForChoose || !chosen)
        return;
    if (enHuMode()) {
        if (learnProperties->hideEnText)
            enWordTextView.setTextSpanned(MyDocument::fromHtml(curWordData->enWord.value_or(QString())));
        if (pictureMode)
            fillText(*chosen, i, i == getOkLastWordDataIndex() ? curMeaningIndex : 0, false);
    }
    if (learnPanelResults)
        learnPanelResults->setFirstAnswerWordCode(curWordCode, std::nullopt, chosen->wordCode.value_or(QString()));
    Box &box = boxes[size_t(i)];
    if (i != getOkLastWordDataIndex()) {
        ++wrongCount;
        box.layer.backgroundColor = withAlpha150(MyColor::MyRed3);
        return;
    }
    const int64_t score = addResult(last4MyWordDataV.size(), wrongCount);
    waitingForChoose = false;
    box.layer.backgroundColor = withAlpha150(MyColor::MyGreen3);
    if (markKnown)
        operation_KNOWN_WORD();
    MyVector<Value> script;
    if (learnProperties->gameMode)
        script.add(MyQuizScorePopup::scoreToken(score));
    if (const auto voice = answerVoice())
        script.add(*voice);
    if (learnProperties->gameMode)
        script.add(u"WAIT:1000"_s);
    script.add(u"WAIT:1500"_s);
    if (learnProperties->gameMode)
        stopTimeTimer();
    playScriptNow(script);
}

void MyLearnChooseSubPanel::timeIsUp()
{
    if (learnPanelResults)
        learnPanelResults->addResult(curWordCode, last4MyWordDataV.size(), countdown.maxTimeMillis(), 100000, 100);
    waitingForChoose = false;
    const int right = getOkLastWordDataIndex();
    if (right >= 0)
        boxes[size_t(right)].layer.backgroundColor = timeUpColor;
    MyVector<Value> script;
    if (const auto voice = answerVoice())
        script.add(*voice);
    script.add(u"WAIT:1500"_s);
    if (learnProperties->gameMode)
        stopTimeTimer();
    playScriptNow(script);
}

void MyLearnChooseSubPanel::operation_DO_CHOOSE_DIALOG(int i)
{
    const auto chosen = option(i);
    if (learnProperties->gameMode || !chosen)
        return;
    if (playMp3->isPlaying())
        detach(playMp3->pausePlay());
    MyAlert alert(tr(u"Special_operations"_s));
    const QString select = tr(u"Select_"_s).remove(u':');
    alert.addButtonWithImage(select, whileOpen([this, i] { operation_DO_CHOOSE(i); }));
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (!db.isLearnWordKnown(curWordCode) && db.getLearnWordCheckedCount(curWordCode) == 0)
        alert.addButtonWithImage(select + u" + "_s + tr(u"Known"_s),
                                 whileOpen([this, i] { operation_DO_CHOOSE(i, true); }));
    const bool english = !enHuMode();
    for (const QString &part :
         MySearchableTextParts::getSearchableParts(english, boxes[size_t(i)].text.getText().value_or(QString())))
        alert.addButtonWithImage(tr(u"Search"_s) + u": "_s + part,
                                 [english, part] { MyLearnUtil::opearation_SEARCH(english, part); });
    alert.addCancelButton();
    alert.show();
}

// --- options

void MyLearnChooseSubPanel::fillText(const MyWordData &word, int i, int64_t meaningIndex, bool withPicture)
{
    QString text;
    if (!enHuMode())
        text = word.enWord.value_or(QString());
    else if (!(withPicture && pictureMode && word.hasImage(meaningIndex)))
        text = meaningText(word, meaningIndex);
    boxes[size_t(i)].text.setTextSpanned(MyDocument::fromHtml(text));
}

Value MyLearnChooseSubPanel::pictureOf(const MyWordData &word, int64_t index, int quizSlot) const
{
    if (curQuizXml && word.wordCode == curWordCode) {
        const QString url = curQuizXml->image_url(quizSlot).value_or(QString());
        return url.isEmpty() ? Value() : Value(url);
    }
    return word.getImage(index);
}

void MyLearnChooseSubPanel::fillImage(const MyWordData &word, int i, int64_t meaningIndex)
{
    Box &box = boxes[size_t(i)];
    const Value picture = enHuMode() ? pictureOf(word, meaningIndex, 1) : Value();
    if (learnProperties->imageSize != u"0"_s && !MyUtil::isEmpty(picture)) {
        MyImageDownload::displayImage(picture, &box.image, pictureState());
        box.strip.layout_height = View::WRAP_CONTENT;
        box.strip.setLayoutGravity(u"bottom"_s);
    } else {
        box.image.image = SpecUtil::getEmptyIcon();
        box.strip.layout_height = View::MATCH_PARENT;
        box.strip.setLayoutGravity(u"center"_s);
    }
}

bool MyLearnChooseSubPanel::isUpperImageVisible() const
{
    if (curQuizXml)
        return !curQuizXml->image_url(0).value_or(QString()).isEmpty();
    return !enHuMode();
}

// A long text, and the picture above the prompt, each make the prompt smaller.
double MyLearnChooseSubPanel::promptFactor() const
{
    if (!curWordData)
        return 1.0;
    const auto isLong = [](const std::optional<QString> &text) { return text && text->size() > 100; };
    const double byText = isLong(curWordData->getEn()) || isLong(curWordData->getHu()) ? 0.8 : 1.0;
    return isUpperImageVisible() ? byText * 0.8 : byText;
}

void MyLearnChooseSubPanel::fillUpperImage(const MyWordData &word)
{
    const Value picture = isUpperImageVisible() ? pictureOf(word, 0, 0) : Value();
    if (learnProperties->imageSize != u"0"_s && !MyUtil::isEmpty(picture)) {
        imageLinearLayout.setVisibility(View::VISIBLE);
        MyImageDownload::displayImage(picture, &imageImageView, pictureState());
    } else {
        imageLinearLayout.setVisibility(View::GONE);
    }
}

// --- sizes and orientation

void MyLearnChooseSubPanel::changeOrientation(bool portrait)
{
    containerLinearLayout.orientation = portrait ? 1 : 0;
    changeBoxSize(portrait);
    redraw();
}

void MyLearnChooseSubPanel::changeBoxSize(bool portrait)
{
    const bool upper = isUpperImageVisible() && imageLinearLayout.visibility != View::GONE;
    boxSize = MyLearnChooseBoxSize::changeBoxSize(
        MyQuizScreenSides::of(screen()),
        {portrait, learnProperties->gameMode, enHuMode(), upper ? imageImageView.layout_height.value_or(0) : 0});
    for (Box &box : boxes) {
        SpecUtil::setLayoutWidthHeight(box.frame, boxSize.width, boxSize.height);
        SpecUtil::setLayoutWidthHeight(box.image, boxSize.width, boxSize.height);
        SpecUtil::setViewRoundedCorner(box.frame, 10);
        SpecUtil::setViewRoundedCorner(box.image, 3);
    }
}

// --- the page

Twin MyLearnChooseSubPanel::buildPrompt(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .linearLayout(enWordLinearLayout)
        .layout_width(View::MATCH_PARENT)
        .minHeight(50)
        .backgroundColor(MyColor::MyWhite6.rgba())
        .roundedCornerRadius(10)
        .layout_marginTop(8)
        .padding(6)
        .gravity(u"center_vertical"_s)
        .children({ImageViewWidget(&state).imageView(enWordKnownImageView).layout_width(25).layout_height(25),
                   TextViewWidget(&state)
                       .textView(enWordTextView)
                       .color(MyColor::MyBlack.rgba())
                       .layout_width(View::MATCH_PARENT)
                       .layout_marginLeft(6),
                   ImageButtonWidget(&state)
                       .imageButton(enWordFlagImageButton)
                       .layout_width(32)
                       .layout_height(32)});
}

Twin MyLearnChooseSubPanel::buildBox(WidgetState &state, int i)
{
    Box &box = boxes[size_t(i)];
    return FrameLayoutWidget(&state)
        .frameLayout(box.frame)
        .backgroundColor(MyColor::MyWhite6.rgba())
        .layout_margin(5)
        .children({ImageViewWidget(&state).imageView(box.image).fit(ImageViewWidget::Fit::Contain),
                   LinearLayoutWidget(&state)
                       .linearLayout(box.strip)
                       .isColumn(true)
                       .layout_width(View::MATCH_PARENT)
                       .backgroundColor(0x77ffffff)
                       .gravity(u"center"_s)
                       .children({TextViewWidget(&state)
                                      .textView(box.text)
                                      .color(0xFF440000)
                                      .gravity(u"center"_s)
                                      .layout_width(View::MATCH_PARENT)}),
                   LinearLayoutWidget(&state)
                       .linearLayout(box.layer)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)});
}

Twin MyLearnChooseSubPanel::build(WidgetState &state)
{
    const Twin grid = LinearLayoutWidget(&state)
                          .isColumn(true)
                          .layout_width(View::MATCH_PARENT)
                          .gravity(u"center_horizontal"_s)
                          .layout_marginTop(8)
                          .children({LinearLayoutWidget(&state).children({buildBox(state, 0), buildBox(state, 1)}),
                                     LinearLayoutWidget(&state).children({buildBox(state, 2), buildBox(state, 3)})});
    const Twin prompt = LinearLayoutWidget(&state)
                            .isColumn(true)
                            .layout_width(View::MATCH_PARENT)
                            .layout_marginLeft(15)
                            .layout_marginRight(15)
                            .children({counterRow(state), messageRow(state, messageTextView), buildPrompt(state),
                                       pictureRow(state, imageLinearLayout, imageImageView)});
    return quizPage(state, containerLinearLayout, prompt, grid);
}
