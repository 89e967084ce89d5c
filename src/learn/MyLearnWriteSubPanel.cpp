#include "learn/InOneTransaction.h"
#include "learn/MyLearnWriteSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "learn/MyKnownRules.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ProgressBarWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr int keysPerRow = 6;

} // namespace

MyLearnWriteSubPanel::MyLearnWriteSubPanel(MyAppMainPanel &mainPanel)
    : MyLearnQuizSubPanel(mainPanel, u"/learn_write"_s, u".test51.mp3"_s, u".test52.mp3"_s, 60),
      m_sizes(MyLearnExerciseSizes::Views{{{&huWordTextView}, {&enWordTextView, [] { return 1.6; }}},
                                          &imageImageView,
                                          &imageLinearLayout,
                                          true,
                                          true,
                                          20,
                                          {&huWordKnownImageView, &enWordKnownImageView},
                                          &playCountProgressBar})
{
    messageTextView.id = u"messageTextView"_s;
    messageTextView.setText(u" Warning text "_s);
    imageLinearLayout.id = u"imageLinearLayout"_s;
    imageImageView.id = u"imageImageView"_s;
    imageImageView.image = SpecUtil::getAssetImage(u"icon_learn_unknown.png"_s);
    SpecUtil::setLayoutWidthHeight(imageImageView, 150, 150);
    for (ImageView *known : {&huWordKnownImageView, &enWordKnownImageView}) {
        known->image = SpecUtil::getAssetImage(u"icon_learn_known.png"_s);
        known->setTint(MyColor::MyGreen3.rgba());
    }
    huWordKnownImageView.id = u"huWordKnownImageView"_s;
    enWordKnownImageView.id = u"enWordKnownImageView"_s;
    huWordTextView.id = u"huWordTextView"_s;
    huWordTextView.setText(u"(non-English word/English word)"_s);
    enWordTextView.id = u"enWordTextView"_s;
    enWordTextView.setText(u"(English word)"_s);
    huWordFlagImageButton.id = u"huWordFlagImageButton"_s;
    huWordFlagImageButton.setImageResource(SpecUtil::getAssetImage(u"flag_hu.png"_s));
    enWordFlagImageButton.id = u"enWordFlagImageButton"_s;
    enWordFlagImageButton.setImageResource(SpecUtil::getAssetImage(u"flag_en_us.png"_s));
    containerLinearLayout.id = u"containerLinearLayout"_s;
    orientation1LinearLayout.id = u"orientation1LinearLayout"_s;
    for (int i = 0; i < MyWriteKeyboard::keyCount; ++i) {
        Button &key = keyboardButtonV[size_t(i)];
        key.id = u"keyboard"_s + QString::number(i / keysPerRow + 1) + QString::number(i % keysPerRow + 1) + u"Button"_s;
        key.setText(QString(QChar(u'A' + i % keysPerRow)));
        key.buttonStyle = u"orange"_s;
    }
}

// --- starts

void MyLearnWriteSubPanel::wireControls()
{
    for (int i = 0; i < MyWriteKeyboard::keyCount; ++i)
        keyboardButtonV[size_t(i)].onClickListener = whileOpen([this, i] { keyboardTypeInChar(i); });
    playStopButton.onClickListener = whileOpen([this] { playMp3->startOrPausePlay(); });
    enWordFlagImageButton.onClickListener = whileOpen([this] {
        if (!curWordData)
            return;
        MyLearnUtil::operation_PLAY_EN_WORD(learnProperties->getLangEn(), *playMp3, curWordData, true);
        wrongCount += 2;
    });
    huWordFlagImageButton.onClickListener = whileOpen([this] {
        // A word saved without a meaning has nothing to replay.
        if (curWordData && hasEntry(curWordData->huWordV, 0))
            MyLearnUtil::operation_PLAY_HU_WORD(learnProperties->getLangHu(), *playMp3, curWordData, 0);
    });
}

void MyLearnWriteSubPanel::loadLearnWriteSubPanel(const MyModuleCategorySubCategory &selection)
{
    forgetResults();
    startStandalone(selection);
}

void MyLearnWriteSubPanel::loadLearnWritePanel2PlayThenGoBack(std::shared_ptr<MyLearnProperties> properties,
                                                              std::shared_ptr<MyLearnPanelInputs> inputs,
                                                              std::shared_ptr<MyLearnPanelResults> results,
                                                              std::shared_ptr<ResultsList> allResults)
{
    startEmbeddedQuiz(std::move(properties), std::move(inputs), std::move(results), std::move(allResults));
}

void MyLearnWriteSubPanel::loadLearnWritePanel3()
{
    panelTitle = learnProperties->moduleCategorySubCategory.getTitle();
    fillStackSubPanelTitleLayout();
    wireControls();
    huWordKnownImageView.setVisibility(View::GONE);
    enWordKnownImageView.setVisibility(View::GONE);
    showGameControls();
    enWordFlagImageButton.setImageResource(AppUtil::getEnFlagImageResource(learnProperties->getLangEn()));
    huWordFlagImageButton.setImageResource(AppUtil::getHuFlagImageResource(learnProperties->getLangHu()));
    m_sizes.setImageAndTextSize(*learnProperties, screen());
    changeOrientation(SpecUtil::isPortraitScreenOrientation(screen()));
    MyLearnUtil::reinitSpeakTTSWithErrorMsg();
    playMp3->startAndPlayNext();
}

void MyLearnWriteSubPanel::replayAfterSettings()
{
    m_sizes.setImageAndTextSize(*learnProperties, screen());
    changeOrientation(SpecUtil::isPortraitScreenOrientation(screen()));
    if (curPlayItemIndex >= 0)
        fillCurPlayList(curPlayItemIndex);
    playMp3->startAndPlayNext();
}

// --- a word

bool MyLearnWriteSubPanel::setUpWord(int64_t index, int64_t meaningIndex)
{
    (void)meaningIndex;
    return fillCurPlayList(index);
}

bool MyLearnWriteSubPanel::fillCurPlayList(int64_t index)
{
    waitingForWrite = true;
    wrongCount = 0;
    curPlayItemIndex = index;
    curMeaningIndex = 0;
    curWordData = learnPanelInputs->getMyWordData(index);
    curWordData->initForSpeach();
    curWordCode = curWordData->wordCode;
    messageTextView.setVisibility(View::GONE);
    writeDisplayedStat();
    takeMaxTime();
    QStringList meanings;
    for (qsizetype i = 0; curWordData->huWordV && i < curWordData->huWordV->size(); ++i)
        meanings.append(curWordData->huWordV->get(i));
    huWordTextView.setTextSpanned(MyDocument::fromHtml(meanings.join(u"<br>"_s)));
    m_sizes.fillImage(*learnProperties, curWordData.get(), 0, pictureState());
    keyboard.keyboardTextInit(curWordData->enWord.value_or(QString()));
    enWordTextView.setText(keyboard.getDisplayCharStr());
    keyboardButtonsInit();
    // A text with nothing to type (only delimiters) is shown and then left without a result.
    const bool nothingToType = keyboard.isComplete();
    if (nothingToType)
        waitingForWrite = false;
    queueWordScript(nothingToType);
    playCountTextView.setText(counterText());
    updateWordKnownImageView();
    if (learnProperties->gameMode && !nothingToType)
        startTimeTimer();
    return true;
}

void MyLearnWriteSubPanel::queueWordScript(bool nothingToType)
{
    MyVector<Value> script{Value(u"DISPLAYED"_s), Value(u"BEGIN_LAYOUT_ANIMATIONS"_s)};
    if (learnProperties->dizeWordMode)
        addEnEnVoices(script);
    else
        addHuEnVoices(script);
    script.add(u"STOP_LAYOUT_ANIMATIONS"_s);
    script.add(nothingToType ? u"NEXT"_s : u"CHECK_WAIT_WRITE"_s);
    for (qsizetype i = 0; i < script.size(); ++i)
        playMp3->operationV.add(script.get(i));
}

void MyLearnWriteSubPanel::addEnEnVoices(MyVector<Value> &script)
{
    const MyLearnProperties &session = *learnProperties;
    MyWordData &word = *curWordData;
    const bool hasMeaning = hasEntry(word.huWordV, 0);
    const int64_t rounds = std::max<int64_t>({session.repeatEnWordCount, session.repeatHuWordCount, 1});
    for (int64_t i = 1; i <= rounds; ++i) {
        if (session.repeatEnWordCount >= i) {
            if (i > 1)
                addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BEFORE_WORD_REPEATS"_s);
            addPlaceholder(script, u"ADD_OPERATION_US_WORD_VOICE"_s);
            if (i == 1 && word.brWordMp3) {
                script.add(u"WAIT:500"_s);
                addPlaceholder(script, u"ADD_OPERATION_BR_WORD_VOICE"_s);
            }
            if (i == 1 && session.withEnWordInHu && hasMeaning) {
                script.add(u"WAIT:500"_s);
                addPlaceholder(script, u"ADD_OPERATION_US_WORD_IN_HU_VOICE"_s);
                addPlaceholder(script, u"ADD_OPERATION_US_WORD_VOICE"_s);
            }
        }
        if (session.repeatHuWordCount >= i && hasMeaning) {
            addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BEFORE_WORD_REPEATS"_s);
            addPlaceholder(script, u"ADD_OPERATION_HU_WORD_VOICE_NUMBER:0"_s);
        }
    }
    const bool enExample = hasEntry(word.enExampleV, 0);
    const bool huExample = hasEntry(word.huExampleV, 0);
    const int64_t exampleRounds = std::max(session.repeatEnExampleCount, session.repeatHuExampleCount);
    for (int64_t i = 1; i <= exampleRounds; ++i) {
        if (!enExample && !huExample) {
            if (!MyPlayMp3::isLastImportantOperationWait2(script))
                script.add(u"WAIT:1500"_s);
            continue;
        }
        if (i == 1 && word.huWordV && word.huWordV->size() > 1) {
            addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BEFORE_WORD_REPEATS"_s);
            addPlaceholder(script, u"ADD_OPERATION_US_WORD_VOICE"_s);
            addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
            addPlaceholder(script, u"ADD_OPERATION_HU_WORD_VOICE_NUMBER:0"_s);
        }
        if (session.repeatEnExampleCount >= i && enExample) {
            addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
            addPlaceholder(script, u"ADD_OPERATION_US_EXAMPLE_VOICE_NUMBER:0"_s);
        }
        if (session.repeatHuExampleCount >= i && huExample) {
            addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
            addPlaceholder(script, u"ADD_OPERATION_HU_EXAMPLE_VOICE_NUMBER:0"_s);
        }
    }
}

void MyLearnWriteSubPanel::addHuEnVoices(MyVector<Value> &script)
{
    const MyLearnProperties &session = *learnProperties;
    MyWordData &word = *curWordData;
    for (int64_t i = 1; hasEntry(word.huWordV, 0) && i <= session.repeatHuWordCount; ++i) {
        addPlaceholder(script, u"ADD_OPERATION_HU_WORD_VOICE_NUMBER:0"_s);
        script.add(u"WAIT:3000"_s);
    }
    for (int64_t i = 1; hasEntry(word.huExampleV, 0) && i <= session.repeatHuExampleCount; ++i) {
        addWaitUnlessWait(script, u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
        addPlaceholder(script, u"ADD_OPERATION_HU_EXAMPLE_VOICE_NUMBER:0"_s);
        if (!MyPlayMp3::isLastImportantOperationWait2(script))
            script.add(u"WAIT:2000"_s);
    }
}

bool MyLearnWriteSubPanel::interpretQuizToken(const QString &token)
{
    if (token == u"CHECK_WAIT_WRITE"_s) {
        detach(playMp3->pausePlay());
        return true;
    }
    if (token == u"NEXT"_s) {
        detach(operation_NEXT());
        return true;
    }
    return false;
}

// --- the keyboard

void MyLearnWriteSubPanel::keyboardButtonsInit()
{
    const bool portrait = SpecUtil::isPortraitScreenOrientation(screen());
    m_keySize = MyWriteKeyboard::keySize(portrait, SpecUtil::getScreenWidthInPxMin(screen()),
                                         SpecUtil::getScreenHeightInPxMax(screen()));
    for (int i = 0; i < MyWriteKeyboard::keyCount; ++i) {
        Button &key = keyboardButtonV[size_t(i)];
        key.enabled = true;
        SpecUtil::setLayoutWidthHeight(key, m_keySize, m_keySize);
        if (i >= keyboard.keyboardCharV.size()) {
            key.setVisibility(View::GONE);
            continue;
        }
        key.setVisibility(View::VISIBLE);
        key.buttonStyle = keyboard.wrongKeyV[size_t(i)] ? u"red"_s : u"orange"_s;
        key.setText(keyboard.keyLabel(i));
    }
}

void MyLearnWriteSubPanel::keyboardButtonsDisabled()
{
    for (Button &key : keyboardButtonV)
        key.enabled = false;
}

Button *MyLearnWriteSubPanel::onScreenKeyFor(const QString &typed)
{
    const QString letter = typed.toLower();
    for (qsizetype i = 0; i < MyWriteKeyboard::keyCount; ++i)
        if (!letter.isEmpty() && keyboard.keyLabel(i) == letter)
            return &keyboardButtonV[size_t(i)];
    return nullptr;
}

void MyLearnWriteSubPanel::keyboardTypeInChar(int key)
{
    const QString expected = keyboard.expectedChar();
    switch (keyboard.keyboardTypeInChar(key)) {
    case MyWriteKeyboard::Typed::Ignored:
        return;
    case MyWriteKeyboard::Typed::Wrong:
        keyboardButtonV[size_t(key)].buttonStyle = u"red"_s;
        ++wrongCount;
        MyUtil::myToast(expected);
        return;
    case MyWriteKeyboard::Typed::Right:
    case MyWriteKeyboard::Typed::Finished:
        enWordTextView.setText(keyboard.getDisplayCharStr());
        keyboardButtonsInit();
        if (keyboard.isComplete())
            operation_FINISH_WRITING();
        return;
    }
}

// --- the end of a word

int MyLearnWriteSubPanel::faultFreeEarlierResults() const
{
    int count = 0;
    if (!allLearnPanelResultsV)
        return count;
    for (qsizetype i = 0; i + 1 < allLearnPanelResultsV->size(); ++i) {
        const auto &results = allLearnPanelResultsV->get(i);
        const qsizetype at = results ? results->indexOf(curWordCode) : -1;
        if (at >= 0 && results->faultCountV.get(at) == 0)
            ++count;
    }
    return count;
}

void MyLearnWriteSubPanel::operation_FINISH_WRITING()
{
    if (!waitingForWrite)
        return;
    SpecUtil::hideKeyboard();
    keyboardButtonsDisabled();
    const int64_t score = addResult(4, wrongCount);
    MyLearnProperties &session = *learnProperties;
    if (!session.gameMode && wrongCount <= 2) {
        MySysDataDbSQL &db = AppUtil::getSysDataDb();
        // Made known and then checked: one step, written at once.
        inOneTransaction(db, [&] {
            if (session.dizeWordMode) {
                if (learnPanelResults && faultFreeEarlierResults() >= 3 && !db.isLearnWordKnown(curWordCode))
                    operation_KNOWN_WORD();
            } else {
                if (!db.isLearnWordKnown(curWordCode))
                    operation_KNOWN_WORD();
                operation_CHECKED_WORD();
            }
        });
    }
    MyVector<Value> script;
    if (session.gameMode)
        script.add(MyQuizScorePopup::scoreToken(score));
    if (const auto voice = meaningVoice(*curWordData, 0))
        script.add(*voice);
    if (const auto voice = englishVoice(*curWordData))
        script.add(*voice);
    if (session.gameMode)
        script.add(u"WAIT:1000"_s);
    script.add(u"WAIT:2000"_s);
    if (session.gameMode)
        stopTimeTimer();
    playScriptNow(script);
}

void MyLearnWriteSubPanel::operation_CHECKED_WORD()
{
    if (!curWordCode || curWordCode->isEmpty())
        return;
    const QString code = *curWordCode;
    const QString refused = tr(u"Levelling_up_is_not_possible_because_the_required_time_has_not_passed_yet_"_s);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    bool raised = false;
    inOneTransaction(db, [&] {
        raised = MyKnownRules::levelUp(code)
                 && (db.getLearnWordCheckedCount(code) != 0 || MyKnownRules::levelUpForce(code));
        db.updateLearnStat(u"CHECK_CHECKED"_s, learnProperties->firstModuleCode(),
                           learnProperties->firstCategoryCode(), code);
    });
    if (!raised)
        MyUtil::myToast(refused);
    updateWordKnownImageView();
}

void MyLearnWriteSubPanel::timeIsUp()
{
    if (learnPanelResults)
        learnPanelResults->addResult(curWordCode, 4, countdown.maxTimeMillis(), 100000, 100);
    keyboardButtonsDisabled();
    waitingForWrite = false;
    MyVector<Value> script;
    const MyLearnProperties &session = *learnProperties;
    std::optional<Value> voice;
    if (session.dizeWordMode && session.repeatHuWordCount != 0)
        voice = meaningVoice(*curWordData, 0);
    else if (!session.dizeWordMode && session.repeatEnWordCount != 0)
        voice = englishVoice(*curWordData);
    if (voice)
        script.add(*voice);
    script.add(u"WAIT:1500"_s);
    playScriptNow(script);
}

void MyLearnWriteSubPanel::reportSkippedWord()
{
    // A word with nothing to type moves on without a result.
    if (waitingForWrite || !keyboard.isComplete())
        reportNotAnswered(4);
}

// --- orientation and the page

void MyLearnWriteSubPanel::changeOrientation(bool portrait)
{
    containerLinearLayout.orientation = portrait ? 1 : 0;
    // Half the longer side for the word, the other half for the keyboard.
    orientation1LinearLayout.layout_width =
        portrait ? View::MATCH_PARENT : SpecUtil::getScreenHeightInPxMax(screen()) / 2;
    // Turning the screen makes every key orange again.
    std::fill(keyboard.wrongKeyV.begin(), keyboard.wrongKeyV.end(), false);
    keyboardButtonsInit();
    redraw();
}

Twin MyLearnWriteSubPanel::buildCard(WidgetState &state, ImageView &known, TextView &text, ImageButton &flag,
                                     QRgb textColor)
{
    return LinearLayoutWidget(&state)
        .layout_width(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyWhite6.rgba())
        .roundedCornerRadius(10)
        .layout_marginTop(8)
        .padding(6)
        .gravity(u"center_vertical"_s)
        .children({ImageViewWidget(&state).imageView(known).layout_width(25).layout_height(25),
                   TextViewWidget(&state).textView(text).color(textColor).layout_width(View::MATCH_PARENT)
                       .layout_marginLeft(6),
                   ImageButtonWidget(&state).imageButton(flag).layout_width(32).layout_height(32)});
}

Twin MyLearnWriteSubPanel::layout_keyboard(WidgetState &state)
{
    std::vector<Twin> rows;
    for (int row = 0; row < 2; ++row) {
        std::vector<Twin> keys;
        for (int i = row * keysPerRow; i < (row + 1) * keysPerRow; ++i)
            keys.push_back(ButtonWidget(&state)
                               .button(keyboardButtonV[size_t(i)])
                               .color(MyColor::MyWhite6.rgba())
                               .fontWeight(QFont::Bold)
                               .fontSize(std::min(30.0, m_keySize * 0.45))
                               .layout_marginLeft(i % keysPerRow == 0 ? 0 : 10));
        rows.push_back(LinearLayoutWidget(&state)
                           .layout_marginTop(10)
                           .layout_gravity(u"center_horizontal"_s)
                           .children(keys));
    }
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_marginBottom(10)
        .gravity(u"center_horizontal"_s)
        .children(rows);
}

Twin MyLearnWriteSubPanel::build(WidgetState &state)
{
    const Twin column1 = LinearLayoutWidget(&state)
                             .linearLayout(orientation1LinearLayout)
                             .isColumn(true)
                             .layout_marginLeft(15)
                             .layout_marginRight(15)
                             .children({counterRow(state), messageRow(state, messageTextView),
                                        pictureRow(state, imageLinearLayout, imageImageView)});
    const Twin column2 = LinearLayoutWidget(&state)
                             .isColumn(true)
                             .layout_width(View::MATCH_PARENT)
                             .layout_marginLeft(15)
                             .layout_marginRight(15)
                             .children({buildCard(state, huWordKnownImageView, huWordTextView, huWordFlagImageButton,
                                                  0xFF808080),
                                        buildCard(state, enWordKnownImageView, enWordTextView, enWordFlagImageButton,
                                                  MyColor::MyBlack.rgba()),
                                        layout_keyboard(state)});
    return quizPage(state, containerLinearLayout, column1, column2);
}
