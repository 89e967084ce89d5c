#include "learn/MyLearnPlaySubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "learn/MyLearnChooseSubPanel.h"
#include "learn/MyLearnPairSubPanel.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnPlayLoader.h"
#include "learn/MyLearnPlayScript.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnTellSubPanel.h"
#include "learn/MyLearnWriteSubPanel.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "sync/MySyncDisplayThread.h"
#include "textstyle/MyDocument.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/ImageSource.h"
#include "util/MyHashMap.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

const QString playRoute = u"/play"_s;
// The statistics and the known icons of a session live with the selection's first list; the
// message after an empty load waits until the page has gone.
constexpr int64_t emptyLoadMessageDelayMs = 1000;

QString noWordsMessage(bool guided)
{
    const QString none = tr(u"No__more__suitable_words_in_this_word_list_for_the_selected_terms_"_s);
    if (!guided)
        return none;
    return tr(u"Levelling_up_is_not_possible_because_the_required_time_has_not_passed_yet_"_s) + u"\n\n "_s + none;
}

bool startsWith(const QString &token, const char16_t *prefix) { return token.startsWith(QString::fromUtf16(prefix)); }

} // namespace

MyLearnPlaySubPanel::MyLearnPlaySubPanel(MyAppMainPanel &mainPanel)
    : MyLearnExerciseSubPanel(mainPanel, playRoute, u".test.mp3"_s, u".test2.mp3"_s),
      m_sizes({{{&enWord.textView}, {&huWord.textView}, {&enExample.textView}, {&huExample.textView}},
               &imageImageView,
               &imageLinearLayout,
               true,
               true,
               20,
               {&enWord.knownImageView, &huWord.knownImageView},
               &playCountProgressBar})
{
    ImageSource::registerAssets();
    playCountTextView.setText(u"1 / 25"_s);
    messageTextView.setText(u" "_s);
    imageImageView.image = SpecUtil::getAssetImage(u"icon_learn_unknown.png"_s);
    const std::pair<Card *, QString> cards[] = {{&enWord, u"enWord"_s},
                                                {&huWord, u"huWord"_s},
                                                {&enExample, u"enExample"_s},
                                                {&huExample, u"huExample"_s}};
    const QString placeholders[] = {u"(English word)"_s, u"(non-English word)"_s, u"(English word, example)"_s,
                                    u"(non-English word, example)"_s};
    int i = 0;
    for (const auto &[card, name] : cards) {
        card->layout.id = name + u"LinearLayout"_s;
        card->textView.id = name + u"TextView"_s;
        card->knownImageView.id = name + u"KnownImageView"_s;
        card->flagImageButton.id = name + u"FlagImageButton"_s;
        card->textView.setText(placeholders[i]);
        const bool english = i % 2 == 0;
        card->flagImageButton.setImageResource(
            SpecUtil::getAssetImage(english ? u"flag_en_us.png"_s : u"flag_hu.png"_s));
        ++i;
    }
    startImageButton.id = u"startImageButton"_s;
    startImageButton.setImageResource(SpecUtil::getAssetImage(u"icon_play_pause.png"_s));
    knownImageButton.id = u"knownImageButton"_s;
    knownImageButton.setImageResource(SpecUtil::getAssetImage(u"icon_learn_unknown.png"_s));
    nextImageButton.id = u"nextImageButton"_s;
    nextImageButton.setImageResource(SpecUtil::getAssetImage(u"icon_play_forward.png"_s));
    buttonsLinearLayout.id = u"buttonsLinearLayout"_s;
    controlLinearLayout.id = u"controlLinearLayout"_s;
    topLinearLayout.id = u"topLinearLayout"_s;
    playScrollView.id = u"playScrollView"_s;
    playCountProgressBar.id = u"playCountProgressBar"_s;
    playCountTextView.id = u"playCountTextView"_s;
    messageTextView.id = u"messageTextView"_s;
    imageImageView.id = u"imageImageView"_s;
    imageLinearLayout.id = u"imageLinearLayout"_s;
}

std::shared_ptr<MyLearnPlaySubPanel> MyLearnPlaySubPanel::instance()
{
    return instanceOf<MyLearnPlaySubPanel>(playRoute);
}

const MyVector<QString> &MyLearnPlaySubPanel::wordCodes() { return m_wordCodes; }

bool MyLearnPlaySubPanel::isCheckMode() const
{
    return learnProperties->learnMode == u"CHECK"_s || learnProperties->learnMode == u"CHECKEXAMPLE"_s;
}

bool MyLearnPlaySubPanel::isLearnMode() const
{
    const QString &mode = learnProperties->learnMode;
    return mode == u"LEARN"_s || mode == u"LEARNQUICK"_s || mode == u"LEARNEXAMPLE"_s || mode == u"LEARNCAR"_s;
}

bool MyLearnPlaySubPanel::isKnown() const { return AppUtil::getSysDataDb().isLearnWordKnown(curWordCode); }

// In a game the screens record statistics only when the learner plays against the computer.
bool MyLearnPlaySubPanel::writesStatistics() const
{
    return !learnProperties->gameMode || learnProperties->againstComputerOpponents;
}

void MyLearnPlaySubPanel::recordStat(const QString &event)
{
    AppUtil::getSysDataDb().updateLearnStat(event, learnProperties->firstModuleCode(),
                                            learnProperties->firstCategoryCode(), curWordCode);
}

// --- loaders

void MyLearnPlaySubPanel::startFromLearnStart(const MyLearnExerciseStart &start)
{
    guidedLearn = start.guidedMode;
    carMode = start.carMode;
    MyLearnExerciseSubPanel::startFromLearnStart(start);
}

void MyLearnPlaySubPanel::loadStandalone(const MyModuleCategorySubCategory &selection)
{
    loadLearnPlaySubPanel(selection);
}

void MyLearnPlaySubPanel::loadLearnPlaySubPanel(const MyModuleCategorySubCategory &selection)
{
    MyModuleCategorySubCategory chosen = selection;
    bool withInit = true;
    if (hasState())
        if (const MyRouteArguments arguments = state().arguments()) {
            if (arguments->containsKey(u"moduleCategorySubCategory"_s))
                if (const auto given = arguments->get(u"moduleCategorySubCategory"_s).as<MyModuleCategorySubCategory>())
                    chosen = *given;
            if (arguments->containsKey(u"withInit"_s))
                withInit = arguments->get(u"withInit"_s).toBool();
        }
    learnProperties->moduleCategorySubCategory = chosen;
    learnProperties->langEn.reset();
    learnProperties->langHu.reset();
    if (!withInit) {
        loadLearnPlayPanel3(false);
        return;
    }
    MyLearnExerciseSubPanel::curPlayItemIndex = -1;
    curWordCode = QString();
    playMp3->operationV.removeAllElements();
    learnPanelInputs->clear();
    driver.reset();
    m_passPlayedSomething = false;
    m_wordCodes = MyLearnPlayLoader::load(*learnProperties, guidedLearn).wordCodes;
    for (const QString &code : m_wordCodes)
        learnPanelInputs->wordCodeV->add(Value(code));
    if (!m_wordCodes.empty())
        loadLearnPlayPanel3(true);
    else
        noMoreWords();
}

void MyLearnPlaySubPanel::fillGuidedLearnProperties() { MyLearnPlayLoader::fillGuidedLearnProperties(*learnProperties); }

void MyLearnPlaySubPanel::loadLearnPlayPanel2PlayThenGoBack(std::shared_ptr<MyLearnProperties> properties,
                                                             std::shared_ptr<MyLearnPanelInputs> inputs)
{
    learnProperties = std::move(properties);
    MyLearnExerciseSubPanel::curPlayItemIndex = -1;
    curWordCode = QString();
    driver.reset();
    playThenGoBack = true;
    driver.repeat5WordCodeV = {};
    for (const Value &code : *inputs->wordCodeV)
        driver.repeat5WordCodeV.add(MyLearnPanelInputs::codeOf(code).value_or(QString()));
    inputs->clear();
    learnPanelInputs = std::move(inputs);
    m_wordCodes = {};
    loadLearnPlayPanel3(false);
}

// --- word script

bool MyLearnPlaySubPanel::fillCurPlayList(int64_t index)
{
    if (driver.fallAsleep())
        return false;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    curWordData = learnPanelInputs->getMyWordData(index);
    curWordData->withBr = true;
    curWordData->initFull();
    curWordCode = curWordData->wordCode;
    examplesToCheck = true;
    if (guidedLearn || learnProperties->learnMode == u"CHECK"_s)
        examplesToCheck = needCheckExamples();
    curStatus.clear();
    messageTextView.setVisibility(View::GONE);
    if (writesStatistics())
        recordStat(isCheckMode() ? u"CHECK_DISPLAYED"_s : u"LEARN_DISPLAYED"_s);
    MyLearnPlayScript script(*learnProperties, *curWordData);
    if (isLearnMode())
        script.appendLearnScript(*playMp3, driver.repeat5Running);
    else if (learnProperties->learnMode == u"CHECK"_s)
        script.appendCheckScript(*playMp3);
    if (isCheckMode())
        playMp3->operationV.add(Value(u"ADD_OPERATION_EXAMPLE_CHECK_IF_NECESSARY"_s));
    const bool replay = driver.repeat5Running;
    playCountTextView.setText(MyLearnPlayScript::progressText(replay, driver.repeat5IndexV.size(), index,
                                                              m_wordCodes.size(),
                                                              learnProperties->displayUnknownCount));
    const bool known = isKnown();
    knownImageButton.setImageResource(
        SpecUtil::getAssetImage(known ? u"icon_learn_unknown.png"_s : u"icon_learn_known.png"_s));
    knownImageButton.setVisibility(View::INVISIBLE);
    updateWordKnownImageView();
    updateExampleKnownImageView(0);
    if (isCheckMode()) {
        knownImageButton.setImageResource(SpecUtil::getAssetImage(u"icon_learn_known.png"_s));
        nextImageButton.setImageResource(SpecUtil::getAssetImage(u"icon_learn_unknown.png"_s));
        nextImageButton.setVisibility(View::INVISIBLE);
        startImageButton.setVisibility(View::VISIBLE);
    }
    if (learnProperties->learnMode == u"CHECK"_s) {
        const auto knownAt = db.getLearnWordKnownDatetime(curWordCode);
        const auto shownAt = db.getLearnWordDisplayedDatetime(curWordCode);
        const auto say = [this](const QString &what, const Date &when) {
            messageTextView.setText(tr(what) + u": "_s + MyUtil::getLocalSystemDateTimeString(when) + u" !"_s);
            messageTextView.setVisibility(View::VISIBLE);
        };
        if (MyUtil::isToday(knownAt))
            say(u"Known"_s, *knownAt);
        else if (MyUtil::isToday(shownAt))
            say(u"Displayed"_s, *shownAt);
    }
    redraw();
    return true;
}

bool MyLearnPlaySubPanel::needCheckExamples()
{
    const qsizetype meanings = curWordData && curWordData->huWordV ? curWordData->huWordV->size() : 0;
    return MyLearnPlayScript::needCheckExamples(*learnProperties, curWordCode, meanings);
}

void MyLearnPlaySubPanel::addOperationExampleCheckIfNecessary()
{
    if (curWordData)
        playMp3->addOperationVAtStart(MyLearnPlayScript(*learnProperties, *curWordData).exampleCheckItems(examplesToCheck));
    playMp3->playNext();
}

// The page goes first, so that the message is not taken for the page's own top layer.
void MyLearnPlaySubPanel::noMoreWords()
{
    detach(stopAndGoBack(false));
    MyUtil::postDelayed([message = noWordsMessage(guidedLearn)] { MyUtil::msgInfo(message); },
                        emptyLoadMessageDelayMs);
}

void MyLearnPlaySubPanel::rePlay()
{
    if (!playThenGoBack && !m_passPlayedSomething) {
        noMoreWords();
        return;
    }
    detach(MyLearnExerciseSubPanel::rePlay());
}

void MyLearnPlaySubPanel::fillCurProgressBar()
{
    if (driver.repeat5Running)
        m_sizes.fillCurProgressBar(5, 5 - driver.repeat5IndexV.size(), true);
    else
        m_sizes.fillCurProgressBar(m_wordCodes.size(), MyLearnExerciseSubPanel::curPlayItemIndex + 1, false);
    redraw();
}

void MyLearnPlaySubPanel::updateWordKnownImageView() { m_sizes.updateWordKnownImageView(curWordCode); }

void MyLearnPlaySubPanel::updateExampleKnownImageView(int64_t index)
{
    const int64_t count = AppUtil::getSysDataDb().getLearnExampleCheckedCount(curWordCode, index);
    for (ImageView *icon : {&enExample.knownImageView, &huExample.knownImageView}) {
        if (count > 0)
            icon->image = AppUIUtil::getKnownCheckedImageId(count);
        icon->setVisibility(count > 0 ? View::VISIBLE : View::GONE);
    }
    m_sizes.fillImage(*learnProperties, curWordData.get(), index, hasState() ? &state() : nullptr);
}

// --- interpreter

void MyLearnPlaySubPanel::playNextPlus()
{
    if (!playMp3 || playMp3->isStopped() || !isScreenOnTop())
        return;
    runGuarded([this] { interpretStep(); });
    redraw();
}

void MyLearnPlaySubPanel::interpretStep()
{
    MyPlayMp3Queue &queue = playMp3->operationV;
    if (queue.empty()) {
        driver.loadNext();
        return;
    }
    if (isLearnMode())
        knownImageButton.setVisibility(driver.repeat5Running || isKnown() ? View::INVISIBLE : View::VISIBLE);
    const Value &head = queue.elementAt(0);
    if (!head.isText() || startsWith(head.toText(), u"WAIT") || startsWith(head.toText(), u"SPEAK"))
        m_passPlayedSomething = true;
    if (head.isText() && head.toText() == u"DISPLAYED"_s) {
        queue.removeAt(0);
        recordDisplayed();
        return;
    }
    interpretHead();
}

void MyLearnPlaySubPanel::recordDisplayed()
{
    if (writesStatistics())
        AppUtil::getSysDataDb().addToLearnWordDisplayed(curWordCode);
    playMp3->playNext();
    if (writesStatistics())
        recordStat(isCheckMode() ? u"CHECK_DISPLAYED"_s : u"LEARN_DISPLAYED"_s);
}

void MyLearnPlaySubPanel::showLine(Card &card, const QString &html)
{
    m_passPlayedSomething = true;
    card.layout.setVisibility(View::VISIBLE);
    card.textView.setTextSpanned(MyDocument::fromHtmlWithTextView(html, card.textView));
}

void MyLearnPlaySubPanel::clearLines()
{
    for (Card *card : {&enWord, &huWord, &enExample, &huExample}) {
        card->layout.setVisibility(View::GONE);
        card->textView.text.reset();
        card->textView.textSpanned.reset();
    }
}

void MyLearnPlaySubPanel::queueExampleLines()
{
    if (examplesToCheck || !curWordData)
        return;
    MyVector<Value> lines;
    if (!curWordData->enExample.value_or(QString()).isEmpty())
        lines.add(Value(u"EN_EXAMPLE_DISPLAY:"_s + *curWordData->enExample));
    if (!curWordData->huExample.value_or(QString()).isEmpty())
        lines.add(Value(u"HU_EXAMPLE_DISPLAY:"_s + *curWordData->huExample));
    playMp3->addOperationVAtStart(lines);
}

// The tokens of the Play script; the shared ones (waits, speech, layout marks, "STOP") are the
// frame's. True when the token was taken here.
bool MyLearnPlaySubPanel::interpretOwnToken(const QString &token)
{
    MyPlayMp3 &player = *playMp3;
    const auto buttonTag = [&](const char16_t *prefix, ImageButton &button) {
        if (!startsWith(token, prefix))
            return false;
        button.tag = Value(token.mid(QString::fromUtf16(prefix).size()));
        player.playNext();
        return true;
    };
    if (token == u"CLEAR"_s) {
        clearLines();
        player.startAndPlayNext();
    } else if (startsWith(token, u"EN_EXAMPLE_DISPLAY")) {
        showLine(enExample, token.mid(19));
        player.playNext();
    } else if (startsWith(token, u"HU_EXAMPLE_DISPLAY")) {
        showLine(huExample, token.mid(19));
        player.playNext();
    } else if (startsWith(token, u"EN_DISPLAY")) {
        showLine(enWord, token.mid(11));
        player.playNext();
    } else if (startsWith(token, u"HU_DISPLAY")) {
        showLine(huWord, token.mid(11));
        player.playNext();
    } else if (startsWith(token, u"EN_EXAMPLE_SCROLL")) {
        player.playNext();
    } else if (startsWith(token, u"EXAMPLE_IMAGE_STATUS")) {
        updateExampleKnownImageView(curStatus.mid(8).toLongLong());
        player.playNext();
    } else if (token == u"CHECK_WAIT_THINKING"_s || token == u"CHECK_WAIT_CHOOSE"_s) {
        detach(player.pausePlay());
        showCheckChoice(token == u"CHECK_WAIT_CHOOSE"_s);
    } else if (buttonTag(u"startImageButton:", startImageButton) || buttonTag(u"knownImageButton:", knownImageButton)
               || buttonTag(u"nextImageButton:", nextImageButton)) {
    } else if (startsWith(token, u"STATUS:")) {
        curStatus = token.mid(7);
        if (curStatus.startsWith(u"WORD"_s))
            curExampleIndex = 0;
        else if (curStatus.startsWith(u"EXAMPLE:"_s))
            curExampleIndex = curStatus.mid(8).toLongLong();
        player.playNext();
    } else if (token == u"ADD_OPERATION_EN_HU_EXAMPLE_DISPLAY"_s) {
        queueExampleLines();
        player.playNext();
    } else if (token == u"ADD_OPERATION_EXAMPLE_CHECK_IF_NECESSARY"_s) {
        addOperationExampleCheckIfNecessary();
    } else if (const auto launch = MyLearnPlayExerciseLaunch::prepare(token, *learnProperties, driver.repeat5WordCodeV,
                                                                      m_wordCodes, *driver.allLearnPanelResultsV)) {
        launchExercise(*launch);
    } else {
        return false;
    }
    return true;
}

// The pause of a self-check: thinking shows the start button only, choosing the two marks only.
void MyLearnPlaySubPanel::showCheckChoice(bool choosing)
{
    startImageButton.setVisibility(choosing ? View::INVISIBLE : View::VISIBLE);
    knownImageButton.setVisibility(choosing ? View::VISIBLE : View::INVISIBLE);
    nextImageButton.setVisibility(choosing ? View::VISIBLE : View::INVISIBLE);
}

// --- exercise launch

void MyLearnPlaySubPanel::launchExercise(const MyLearnPlayExerciseLaunch &launch)
{
    pausePlayPlus();
    resumeRunnable = whileOpen([this] { playMp3->startAndPlayNext(); });
    openExercise(launch);
}

// The exercise page is pushed 200 ms later; its embedded loader then takes the records.
void MyLearnPlaySubPanel::openExercise(const MyLearnPlayExerciseLaunch &launch)
{
    const std::shared_ptr<Results> round = driver.allLearnPanelResultsV;
    if (exerciseOpener) {
        exerciseOpener(launch, round);
        return;
    }
    using Exercise = MyLearnPlayExerciseLaunch::Exercise;
    switch (launch.exercise) {
    case Exercise::Choose:
        AppUIUtil::openLearnChooseSubPanel([launch, round] {
            if (const auto page = instanceOf<MyLearnChooseSubPanel>(u"/learn_choose"_s))
                page->loadLearnChoosePanel2PlayThenGoBack(launch.properties, launch.inputs, launch.results, round,
                                                          nullptr);
        });
        break;
    case Exercise::Pair:
        AppUIUtil::openLearnPairSubPanel([launch, round] {
            if (const auto page = instanceOf<MyLearnPairSubPanel>(u"/learn_pair"_s))
                page->loadLearnPairPanel2PlayThenGoBack(launch.properties, launch.inputs, launch.results, round);
        });
        break;
    case Exercise::Write:
        AppUIUtil::openLearnWriteSubPanel([launch, round] {
            if (const auto page = instanceOf<MyLearnWriteSubPanel>(u"/learn_write"_s))
                page->loadLearnWritePanel2PlayThenGoBack(launch.properties, launch.inputs, launch.results, round);
        });
        break;
    case Exercise::Tell:
        AppUIUtil::openLearnTellSubPanel([launch, round] {
            if (const auto page = MyLearnTellSubPanel::instance())
                page->loadLearnTellPanel2PlayThenGoBack(launch.properties, launch.inputs, launch.results, round);
        });
        break;
    }
}

void MyLearnPlaySubPanel::activateSubPanel()
{
    if (const auto resume = std::exchange(resumeRunnable, nullptr))
        resume();
}

// --- panel stack rows

QString MyLearnPlaySubPanel::titlePrefix() const
{
    if (learnProperties->isLearn())
        return tr(u"Learn"_s) + u" - "_s;
    if (learnProperties->isCheck())
        return tr(u"Check"_s) + u" - "_s;
    if (learnProperties->isGame())
        return tr(u"Game"_s) + u" - "_s;
    return QString();
}

bool MyLearnPlaySubPanel::canCloseSubPanel()
{
    MyUtil::msgYesNo(QString(), tr(u"Are_you_sure_you_want_to_go_back_"_s), whileOpen([this] {
                         if (isScreenOnTop())
                             mainPanel.goBack(false);
                     }),
                     nullptr);
    return false;
}

QCoro::Task<> MyLearnPlaySubPanel::lastCloseStep()
{
    MyUtil::runReportingErrors([] { MySyncDisplayThread::checkSync(); });
    co_return;
}

void MyLearnPlaySubPanel::afterNextStop()
{
    // Previous waits while a replay runs; the replay goes on with its next word.
    if (driver.repeat5Running)
        MyLearnExerciseSubPanel::previousRequested = false;
    driver.leaveBatch(MyLearnExerciseSubPanel::curPlayItemIndex);
    startImageButton.setVisibility(View::VISIBLE);
}

void MyLearnPlaySubPanel::pausePlayPlus()
{
    startImageButton.setVisibility(View::VISIBLE);
    startImageButton.setImageResource(SpecUtil::getAssetImage(u"icon_play_play.png"_s));
    redraw();
}

void MyLearnPlaySubPanel::stopPlayPlus()
{
    startImageButton.setImageResource(SpecUtil::getAssetImage(u"icon_play_play.png"_s));
    redraw();
}

void MyLearnPlaySubPanel::replayAfterSettings()
{
    if (guidedLearn)
        fillGuidedLearnProperties();
    m_sizes.setImageAndTextSize(*learnProperties, &mainPanel.window());
    changeOrientation(SpecUtil::isPortraitScreenOrientation(&mainPanel.window()));
    if (MyLearnExerciseSubPanel::curPlayItemIndex >= 0)
        fillCurPlayList(MyLearnExerciseSubPanel::curPlayItemIndex);
    playMp3->startOrPausePlay();
}

void MyLearnPlaySubPanel::runGuarded(const std::function<void()> &action) { MyUtil::runReportingErrors(action); }
