#include "learn/MyLearnQuizSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MyWordData.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ProgressBarWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

// The not-answered mark: the score formula gives such an answer 0 points.
constexpr int64_t notAnsweredMillis = 100000;
constexpr int64_t notAnsweredFaults = 100;

} // namespace

MyLearnQuizSubPanel::MyLearnQuizSubPanel(MyAppMainPanel &mainPanel, QString route, QString tempFileName1,
                                         QString tempFileName2, int64_t initialMaxTimeSec)
    : MyLearnExerciseSubPanel(mainPanel, std::move(route), std::move(tempFileName1), std::move(tempFileName2)),
      countdown(initialMaxTimeSec)
{
    timerFrameLayout.id = u"timerFrameLayout"_s;
    playCountProgressBar.id = u"playCountProgressBar"_s;
    playCountTextView.id = u"playCountTextView"_s;
    playCountTextView.setText(u"1 / 25"_s);
    countdown.timerProgressBar.id = u"timerProgressBar"_s;
    countdown.timerTextView.id = u"timerTextView"_s;
    countdown.timerTextView.setText(u"1 / 25"_s);
    countdown.runTick = [this](const MyQuizCountdown::Action &tick) {
        tick();
        redraw();
    };
    countdown.timeIsUp = [this] { timeIsUp(); };
}

bool MyLearnQuizSubPanel::canCloseSubPanel()
{
    if (!learnProperties->gameMode)
        return true;
    QString message = tr(u"Are_you_sure_you_want_to_go_back_"_s);
    if (!learnProperties->practiceMode)
        message += u'\n' + tr(u"If_you_quit_now__the_game_will_be_interrupted_and_you_will_have_fewer_points_"_s);
    MyUtil::msgYesNo(QString(), message, whileOpen([this] {
                         if (isScreenOnTop())
                             mainPanel.goBack(false);
                     }),
                     nullptr, tr(u"Yes"_s), tr(u"No"_s));
    return false;
}

bool MyLearnQuizSubPanel::writesDisplayStats() const
{
    return !learnProperties->gameMode || learnProperties->againstComputerOpponents;
}

void MyLearnQuizSubPanel::playNextPlus()
{
    try {
        interpretHead();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    redraw();
}

void MyLearnQuizSubPanel::restartPlayerAfterCountDown()
{
    if (playMp3 && !isClosed())
        playMp3->startAndPlayNext();
}

QCoro::Task<> MyLearnQuizSubPanel::lastCloseStep()
{
    countdown.stopTimeTimer();
    co_return;
}

bool MyLearnQuizSubPanel::interpretOwnToken(const QString &token)
{
    if (MyQuizScorePopup::isScoreToken(token)) {
        scorePopup.showScorePopupWindow(MyQuizScorePopup::scoreOfToken(token));
        playMp3->playNext();
        return true;
    }
    return interpretQuizToken(token);
}

void MyLearnQuizSubPanel::loadNext()
{
    scorePopup.hideScorePopupWindow();
    const bool stepOn = takeStepToNextWord();
    if (!stepOn && curPlayItemIndex >= 0) {
        if (setUpWord(curPlayItemIndex, curMeaningIndex))
            playMp3->playNext();
        return;
    }
    int64_t index = curPlayItemIndex;
    int64_t meaning = 0;
    if (std::exchange(previousRequested, false)) {
        --index;
    } else {
        const qsizetype meanings = curWordData && curWordData->huWordV ? curWordData->huWordV->size() : 0;
        if (learnProperties->gameMode || index < 0 || !asksEachMeaning() || curMeaningIndex + 1 >= meanings)
            ++index;
        else
            meaning = curMeaningIndex + 1;
    }
    const int64_t count = learnPanelInputs->wordCodeV->size();
    if (index < 0 || index >= count) {
        detach(rePlay());
        return;
    }
    if (!setUpWord(index, meaning))
        return;
    playMp3->playNext();
    sizes().fillCurProgressBar(count, index + 1, playThenGoBack);
}

void MyLearnQuizSubPanel::startEmbeddedQuiz(std::shared_ptr<MyLearnProperties> properties,
                                            std::shared_ptr<MyLearnPanelInputs> inputs,
                                            std::shared_ptr<MyLearnPanelResults> results,
                                            std::shared_ptr<ResultsList> allResults)
{
    learnPanelResults = std::move(results);
    allLearnPanelResultsV = std::move(allResults);
    startEmbedded(std::move(properties), std::move(inputs));
}

void MyLearnQuizSubPanel::forgetResults()
{
    learnPanelResults.reset();
    allLearnPanelResultsV.reset();
}

void MyLearnQuizSubPanel::takeMaxTime()
{
    countdown.setMaxTimeMillis(
        learnPanelInputs->getMaxTimeMillisec(learnProperties->learnMode, curWordCode.value_or(QString())));
}

int64_t MyLearnQuizSubPanel::addResult(int64_t answerCount, int64_t faultCount)
{
    if (!learnPanelResults)
        return 0;
    return learnPanelResults->addResult(curWordCode, answerCount, countdown.maxTimeMillis(),
                                        countdown.millisSinceStart(), faultCount);
}

void MyLearnQuizSubPanel::reportNotAnswered(int64_t answerCount)
{
    if (!learnPanelResults || !curWordCode || curWordCode->isEmpty() || learnPanelResults->indexOf(curWordCode) >= 0)
        return;
    learnPanelResults->addResult(curWordCode, answerCount, countdown.maxTimeMillis(), notAnsweredMillis,
                                 notAnsweredFaults);
}

void MyLearnQuizSubPanel::playScriptNow(MyVector<Value> items) { detach(replaceScript(std::move(items))); }

QCoro::Task<> MyLearnQuizSubPanel::replaceScript(MyVector<Value> items)
{
    const auto keep = shared_from_this();
    co_await playMp3->stopPlay();
    if (isClosed())
        co_return;
    playMp3->operationV.removeAllElements();
    playMp3->addOperationVAtStart(items);
    playMp3->startAndPlayNext();
}

void MyLearnQuizSubPanel::addPlaceholder(MyVector<Value> &script, const QString &placeholder)
{
    const MyVector<Value> items = MyLearnUtil::getReplaceOperationV(*learnProperties, *curWordData, placeholder);
    script.addAll(&items);
}

void MyLearnQuizSubPanel::addWaitUnlessWait(MyVector<Value> &script, const QString &placeholder)
{
    if (!MyPlayMp3::isLastImportantOperationWait2(script))
        addPlaceholder(script, placeholder);
}

bool MyLearnQuizSubPanel::hasEntry(const std::optional<MyVector<QString>> &texts, qsizetype index)
{
    return texts && index >= 0 && index < texts->size() && !texts->get(index).trimmed().isEmpty();
}

const QWidget *MyLearnQuizSubPanel::screen() const { return &mainPanel.window(); }

WidgetState *MyLearnQuizSubPanel::pictureState() { return hasState() ? &state() : nullptr; }

QString MyLearnQuizSubPanel::meaningText(const MyWordData &word, qsizetype meaning)
{
    if (!word.huWordV || meaning < 0 || meaning >= word.huWordV->size())
        return QString();
    return MyWordData::getWordWithoutStartingNumbers(word.huWordV->get(meaning), true);
}

std::optional<Value> MyLearnQuizSubPanel::meaningVoice(MyWordData &word, qsizetype meaning)
{
    if (word.huWordMp3V && meaning >= 0 && meaning < word.huWordMp3V->size()
        && word.huWordMp3V->get(meaning).kind() == Value::Kind::Bytes)
        return word.huWordMp3V->get(meaning);
    const QString text = MyWordData::getWordForSpeach(meaningText(word, meaning));
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return Value(MyLearnUtil::getSpeakStr(learnProperties->getLangHu()) + text);
}

std::optional<Value> MyLearnQuizSubPanel::englishVoice(MyWordData &word)
{
    if (word.enWordMp3)
        return Value(*word.enWordMp3);
    const QString text = MyWordData::getWordForSpeach(word.enWord.value_or(QString()));
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return Value(MyLearnUtil::getSpeakStr(learnProperties->getLangEn()) + text);
}

QString MyLearnQuizSubPanel::counterText() const
{
    const qsizetype count = learnPanelInputs->wordCodeV->size();
    const bool cut = learnProperties->displayUnknownCount > 0 && learnProperties->displayUnknownCount == count;
    return QString::number(curPlayItemIndex + 1) + u'/' + QString::number(count) + (cut ? u"+"_s : QString());
}

Twin MyLearnQuizSubPanel::topBar(WidgetState &widgetState)
{
    return m_topBar.build(state(), screenTitle(), mainPanel.actionBarColor, mainPanel.actionBarVisible,
                          mainPanel.getActionIcons(widgetState));
}

Twin MyLearnQuizSubPanel::quizPage(WidgetState &state, LinearLayout &container, Twin first, Twin second)
{
    const Twin body = LinearLayoutWidget(&state)
                          .isColumn(true)
                          .backgroundColor(MyColor::MyWhite3.rgba())
                          .children({LinearLayoutWidget(&state)
                                         .linearLayout(container)
                                         .layout_width(View::MATCH_PARENT)
                                         .layout_height(View::MATCH_PARENT)
                                         .children({std::move(first), std::move(second)}),
                                     timerRow(state, 42)});
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({topBar(state), withScorePopup(state, body)});
}

Twin MyLearnQuizSubPanel::messageRow(WidgetState &state, TextView &message)
{
    return TextViewWidget(&state).textView(message).color(MyColor::MyRed3.rgba()).fontSize(11).fontWeight(QFont::Bold);
}

Twin MyLearnQuizSubPanel::pictureRow(WidgetState &state, LinearLayout &holder, ImageView &picture)
{
    return LinearLayoutWidget(&state)
        .linearLayout(holder)
        .layout_marginTop(8)
        .layout_gravity(u"center_horizontal"_s)
        .children({ImageViewWidget(&state).imageView(picture).fit(ImageViewWidget::Fit::Contain)});
}

Twin MyLearnQuizSubPanel::withScorePopup(WidgetState &state, Twin body)
{
    Twin popup = scorePopup.layout_game_score(state);
    popup->attributes().layout_gravity = u"bottom"_s;
    body->attributes().layout_width = View::MATCH_PARENT;
    body->attributes().layout_height = View::MATCH_PARENT;
    return FrameLayoutWidget(&state)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({body, popup});
}

Twin MyLearnQuizSubPanel::counterRow(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .layout_width(View::MATCH_PARENT)
        .layout_height(25)
        .gravity(u"center_vertical"_s)
        .children({FrameLayoutWidget(&state)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(25)
                       .children({ProgressBarWidget(&state)
                                      .progressBar(playCountProgressBar)
                                      .layout_width(View::MATCH_PARENT)
                                      .layout_height(20)
                                      .layout_gravity(u"center_vertical"_s),
                                  TextViewWidget(&state)
                                      .textView(playCountTextView)
                                      .color(MyColor::MyWhite6.rgba())
                                      .fontSize(15)
                                      .fontWeight(QFont::Bold)
                                      .layout_marginRight(6)
                                      .layout_gravity(u"right|center_vertical"_s)}),
                   ImageButtonWidget(&state)
                       .imageButton(playStopButton)
                       .tint(MyColor::MyGreen4.rgba())
                       .layout_width(25)
                       .layout_height(25)
                       .layout_marginLeft(6)});
}

Twin MyLearnQuizSubPanel::timerRow(WidgetState &state, int64_t rowHeight)
{
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(rowHeight)
        .layout_marginLeft(15)
        .layout_marginRight(15)
        .gravity(u"center_vertical"_s)
        .children({FrameLayoutWidget(&state)
                       .frameLayout(timerFrameLayout)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(25)
                       .children({ProgressBarWidget(&state)
                                      .progressBar(countdown.timerProgressBar)
                                      .layout_width(View::MATCH_PARENT)
                                      .layout_height(20)
                                      .layout_gravity(u"center_vertical"_s),
                                  TextViewWidget(&state)
                                      .textView(countdown.timerTextView)
                                      .color(MyColor::MyWhite6.rgba())
                                      .fontSize(15)
                                      .fontWeight(QFont::Bold)
                                      .layout_marginRight(6)
                                      .layout_gravity(u"right|center_vertical"_s)})});
}

void MyLearnQuizSubPanel::showGameControls()
{
    const bool game = learnProperties->gameMode;
    playStopButton.setVisibility(game ? View::GONE : View::VISIBLE);
    timerFrameLayout.setVisibility(game ? View::VISIBLE : View::GONE);
}
