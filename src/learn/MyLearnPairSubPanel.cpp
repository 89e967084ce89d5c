#include "learn/InOneTransaction.h"
#include "learn/MyLearnPairSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "downloadimage/MyImageDownload.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnQuizWordList.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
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

const QString invisiblePrefix = u"INVISIBLE:"_s;
const QString markPairPrefix = u"operation_MARK_PAIR:"_s;

} // namespace

MyLearnPairSubPanel::MyLearnPairSubPanel(MyAppMainPanel &mainPanel)
    : MyLearnQuizSubPanel(mainPanel, u"/learn_pair"_s, u".test41.mp3"_s, u".test42.mp3"_s, 60),
      m_sizes(MyLearnExerciseSizes::Views{{}, nullptr, nullptr, false, false, 20, {}, &playCountProgressBar})
{
    containerLinearLayout.id = u"containerLinearLayout"_s;
    orientation1LinearLayout.id = u"orientation1LinearLayout"_s;
    orientation1Space.id = u"orientation1Space"_s;
    orientation2Space.id = u"orientation2Space"_s;
    for (const int code : MyPairBoard::boxCodes) {
        Box &b = box(code);
        const QString n = QString::number(code);
        const bool left = MyPairBoard::isLeftBox(code);
        b.frame.id = u"wordLinearLayout"_s + n;
        b.inner.id = u"wordLinearLayout"_s + n + u'a';
        b.text.id = u"wordTextView"_s + n;
        b.text.setText(left ? u"(English word)"_s : u"(non-English word)"_s);
        b.image.id = (left ? u"wordKnownImageView"_s : u"wordImageView"_s) + n;
        b.image.image = SpecUtil::getAssetImage(left ? u"icon_learn_known.png"_s : u"icon_learn_unknown.png"_s);
        if (left) {
            b.image.setTint(MyColor::MyGreen3.rgba());
            SpecUtil::setLayoutWidthHeight(b.image, 15, 15);
            b.image.setVisibility(View::GONE);
        } else {
            SpecUtil::setLayoutWidthHeight(b.image, 30, 30);
        }
    }
}

// --- starts

void MyLearnPairSubPanel::loadLearnPairSubPanel(const MyModuleCategorySubCategory &selection)
{
    forgetResults();
    board.last5MyWordDataV = MyVector<Value>();
    board.last5MyWordData2V = MyVector<Value>();
    startStandalone(selection);
}

MyVector<QString> MyLearnPairSubPanel::roundWordCodes()
{
    const auto rows = getRoundRows(*learnProperties);
    return MyLearnQuizWordList::roundWordCodes(*learnProperties, *rows, {learnProperties->hideHuText, false});
}

void MyLearnPairSubPanel::loadLearnPairPanel2PlayThenGoBack(std::shared_ptr<MyLearnProperties> properties,
                                                            std::shared_ptr<MyLearnPanelInputs> inputs,
                                                            std::shared_ptr<MyLearnPanelResults> results,
                                                            std::shared_ptr<ResultsList> allResults)
{
    startEmbeddedQuiz(std::move(properties), std::move(inputs), std::move(results), std::move(allResults));
}

void MyLearnPairSubPanel::loadLearnPairPanel3()
{
    panelTitle = learnProperties->moduleCategorySubCategory.getTitle();
    fillStackSubPanelTitleLayout();
    for (const int code : MyPairBoard::boxCodes) {
        Box &b = box(code);
        SpecUtil::setViewRoundedCorner(b.frame, 10);
        b.inner.onClickListener = whileOpen([this, code] { operation_MARK_PAIR(code); });
        b.inner.onLongClickListener = whileOpen([this, code] { operation_MARK_PAIR_DIALOG(code); });
    }
    playStopButton.onClickListener = whileOpen([this] { playMp3->startOrPausePlay(); });
    showGameControls();
    changeOrientation(SpecUtil::isPortraitScreenOrientation(screen()));
    MyLearnUtil::reinitSpeakTTSWithErrorMsg();
    playMp3->startAndPlayNext();
}

void MyLearnPairSubPanel::replayAfterSettings()
{
    changeOrientation(SpecUtil::isPortraitScreenOrientation(screen()));
    if (curPlayItemIndex >= 0)
        fillCurPlayList(curPlayItemIndex, curMeaningIndex);
    playMp3->startAndPlayNext();
}

// --- a round

bool MyLearnPairSubPanel::fillCurPlayList(int64_t index, int64_t meaningIndex)
{
    board.startRound();
    curPlayItemIndex = index;
    curWordData = learnPanelInputs->getMyWordData(index);
    curWordData->initForSpeach();
    curWordCode = curWordData->wordCode;
    curMeaningIndex = meaningIndex;
    takeMaxTime();
    writeDisplayedStat();
    std::optional<QString> moduleCode = MyLearnUtil::getDbFileWordModuleCode(curWordCode, false);
    if (moduleCode.value_or(QString()).isEmpty() && !MyLearnUtil::isNumericWordCode(Value(curWordCode)))
        moduleCode = u"CUSTOM"_s;
    pictureMode = learnProperties->hideHuText && curWordData->imageV && curWordData->imageV->size() > meaningIndex;
    init5MyWordData(moduleCode);
    if (board.getLast5MyWordDataIndex(curWordCode) < 0) {
        detach(stopAndGoBack(false));
        return false;
    }
    for (int row = 1; row <= MyPairBoard::rowCount; ++row) {
        const auto left = board.getLast5MyWordData(row - 1);
        const auto right = board.getLast5MyWordData2(row - 1);
        fillImage(left, row * 10 + 1, 0);
        fillImage(right, row * 10 + 2, right ? meaningOf(*right) : 0);
        fillText(left, row * 10 + 1, 0, pictureMode);
        fillText(right, row * 10 + 2, right ? meaningOf(*right) : 0, pictureMode);
    }
    updateSizes();
    playMp3->operationV.add(u"CHECK_WAIT_PAIR"_s);
    playCountTextView.setText(counterText());
    if (learnProperties->gameMode)
        startTimeTimer();
    return true;
}

void MyLearnPairSubPanel::init5MyWordData(const std::optional<QString> &moduleCode)
{
    MyVector<Value> left;
    left.add(Value(curWordData));
    const auto wrong = learnPanelInputs->getWrongAnswerV(curWordCode.value_or(QString()));
    if (wrong)
        MyLearnQuizWordList::addWrongAnswers(left, *wrong, MyPairBoard::rowCount);
    const MyLearnProperties &session = *learnProperties;
    MyVector<Value> questions;
    for (qsizetype i = 0; i < learnPanelInputs->wordCodeV->size(); ++i)
        questions.add(learnPanelInputs->wordCodeV->get(i));
    MyLearnUtil::completeMyWordDataV(MyPairBoard::rowCount, left, moduleCode, session.firstCategoryCode(),
                                     session.firstSubCategoryCode(),
                                     wrong ? MyLearnUtil::getSecondaryModulesCode(*wrong) : std::nullopt, questions,
                                     pictureMode, session.gameMode, curWordData->isQuizWord());
    // The completion may hand back codes; the board shows records.
    MyVector<Value> records;
    for (qsizetype i = 0; i < left.size() && i < MyPairBoard::rowCount; ++i)
        records.add(Value(MyWordData::toMyWordData(left.get(i))));
    MyUtilArray::shuffle(records);
    MyVector<Value> right = records;
    MyUtilArray::shuffle(right);
    board.last5MyWordDataV = records;
    board.last5MyWordData2V = right;
}

int64_t MyLearnPairSubPanel::meaningOf(const MyWordData &word) const
{
    return word.wordCode == curWordCode ? curMeaningIndex : 0;
}

void MyLearnPairSubPanel::fillText(const std::shared_ptr<MyWordData> &word, int boxCode, int64_t meaningIndex,
                                   bool withPictureCheck)
{
    if (!word)
        return;
    TextView &text = box(boxCode).text;
    if (MyPairBoard::isLeftBox(boxCode)) {
        text.setTextSpanned(MyDocument::fromHtml(word->enWord.value_or(QString())));
        return;
    }
    if (pictureMode && withPictureCheck && word->hasImage(meaningIndex))
        text.setText(u"?"_s);
    else
        text.setTextSpanned(MyDocument::fromHtml(meaningText(*word, meaningIndex)));
}

void MyLearnPairSubPanel::fillImage(const std::shared_ptr<MyWordData> &word, int boxCode, int64_t meaningIndex)
{
    Box &b = box(boxCode);
    if (!word) {
        board.setOuterVisibility(boxCode, View::GONE);
        return;
    }
    board.setOuterVisibility(boxCode, View::VISIBLE);
    if (MyPairBoard::isLeftBox(boxCode)) {
        MyLearnExerciseSizes::updateKnownIcons({&b.image}, word->wordCode);
        return;
    }
    b.image.image = SpecUtil::getEmptyIcon();
    if (learnProperties->imageSize == u"0"_s || meaningIndex < 0 || !word->hasImage(meaningIndex)) {
        b.image.setVisibility(View::GONE);
        return;
    }
    b.image.setVisibility(View::VISIBLE);
    MyImageDownload::displayImageFromWorddata(*word, meaningIndex, &b.image, pictureState());
    SpecUtil::setLayoutWidthHeight(b.image, boxSize.imageSize, boxSize.imageSize);
}

// --- clicks

std::optional<Value> MyLearnPairSubPanel::boxVoice(int boxCode)
{
    const auto word = board.getObjectPosWordData(boxCode);
    if (!word)
        return std::nullopt;
    if (MyPairBoard::isLeftBox(boxCode))
        return learnProperties->repeatEnWordCount == 0 ? std::nullopt : englishVoice(*word);
    return learnProperties->repeatHuWordCount == 0 ? std::nullopt : meaningVoice(*word, meaningOf(*word));
}

void MyLearnPairSubPanel::operation_MARK_PAIR(int boxCode, bool markKnown)
{
    const int selected = board.selectedObjectPos;
    const MyPairBoard::Click click = board.click(boxCode);
    if (click == MyPairBoard::Click::Ignored)
        return;
    if (click == MyPairBoard::Click::Deferred) {
        if (playMp3->isPlaying())
            detach(deferClick(boxCode));
        return;
    }
    MyVector<Value> script;
    if (click == MyPairBoard::Click::Deselect) {
        script.add(u"CHECK_WAIT_PAIR"_s);
        playScriptNow(script);
        return;
    }
    // In picture mode a clicked meaning box shows its meaning from now on.
    for (const int code : {selected, boxCode})
        if (code > 0 && !MyPairBoard::isLeftBox(code))
            fillText(board.getObjectPosWordData(code), code, meaningOf(*board.getObjectPosWordData(code)), false);
    if (click == MyPairBoard::Click::Select) {
        if (const auto voice = boxVoice(boxCode))
            script.add(*voice);
        script.add(u"PAUSE"_s);
        playScriptNow(script);
        return;
    }
    const int leftCode = MyPairBoard::isLeftBox(boxCode) ? boxCode : selected;
    const int rightCode = MyPairBoard::isLeftBox(boxCode) ? selected : boxCode;
    if (learnPanelResults)
        learnPanelResults->setFirstAnswerWordCode(curWordCode, board.getObjectPosWordData(leftCode)->wordCode,
                                                  board.getObjectPosWordData(rightCode)->wordCode.value_or(QString()));
    if (click == MyPairBoard::Click::Mismatch) {
        script.add(u"WAIT:1000"_s);
        script.add(u"CHECK_WAIT_PAIR"_s);
        playScriptNow(script);
        return;
    }
    const auto clickedWord = board.getObjectPosWordData(boxCode);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    // The match's writes are one step: shown, its statistics and a known mark land together.
    inOneTransaction(db, [&] {
        if (writesDisplayStats()) {
            db.addToLearnWordDisplayed(clickedWord->wordCode);
            db.updateLearnStat(u"LEARN_DISPLAYED"_s, learnProperties->firstModuleCode(),
                               learnProperties->firstCategoryCode(), clickedWord->wordCode);
        }
        if (markKnown)
            markWordOfBoxKnown(boxCode);
    });
    if (const auto voice = boxVoice(boxCode))
        script.add(*voice);
    script.add(invisiblePrefix + QString::number(selected));
    script.add(invisiblePrefix + QString::number(boxCode));
    if (!board.isRoundComplete()) {
        script.add(u"CHECK_WAIT_PAIR"_s);
    } else {
        const int64_t score = learnPanelResults ? learnPanelResults->addResult(curWordCode, board.wordCount(),
                                                                              countdown.maxTimeMillis(),
                                                                              countdown.millisSinceStart(),
                                                                              board.wrongCount)
                                                : 0;
        if (learnProperties->gameMode) {
            script.add(MyQuizScorePopup::scoreToken(score));
            script.add(u"WAIT:2000"_s);
        }
        script.add(u"NEXT"_s);
    }
    playScriptNow(script);
}

// The known command marks the current word; for a box the board's word takes its place.
void MyLearnPairSubPanel::markWordOfBoxKnown(int boxCode)
{
    const std::optional<QString> current = curWordCode;
    curWordCode = board.getObjectPosWordData(boxCode)->wordCode;
    operation_KNOWN_WORD();
    curWordCode = current;
}

QCoro::Task<> MyLearnPairSubPanel::deferClick(int boxCode)
{
    const auto keep = shared_from_this();
    co_await playMp3->pausePlay();
    if (isClosed())
        co_return;
    MyPairBoard::deferClick(playMp3->operationV, boxCode);
    playMp3->startAndPlayNext();
}

void MyLearnPairSubPanel::timeIsUp()
{
    ++board.wrongCount;
    board.waitingForPair = false;
    playScriptNow(MyVector<Value>{Value(u"WAIT:1500"_s), Value(u"NEXT"_s)});
}

void MyLearnPairSubPanel::reportSkippedWord()
{
    if (learnProperties->gameMode)
        stopTimeTimer();
}

bool MyLearnPairSubPanel::interpretQuizToken(const QString &token)
{
    if (token.startsWith(invisiblePrefix)) {
        board.setOuterVisibility(int(MyUtil::stringToInt(Value(token.mid(invisiblePrefix.size())))), View::INVISIBLE);
        playMp3->playNext();
    } else if (token == u"CHECK_WAIT_PAIR"_s || token == u"CHECK_PAIR"_s) {
        board.resetSelection();
        if (token == u"CHECK_PAIR"_s)
            playMp3->playNext();
        else
            detach(playMp3->pausePlay());
    } else if (token == u"PAUSE"_s) {
        board.waitingForPair = true;
        detach(playMp3->pausePlay());
    } else if (token == u"NEXT"_s) {
        detach(operation_NEXT());
    } else if (token.startsWith(markPairPrefix)) {
        const int code = int(MyUtil::stringToInt(Value(token.mid(markPairPrefix.size()))));
        MyUtil::postDelayed(whileOpen([this, code] { operation_MARK_PAIR(code); }), 0);
    } else {
        return false;
    }
    return true;
}

void MyLearnPairSubPanel::operation_MARK_PAIR_DIALOG(int boxCode)
{
    if (learnProperties->gameMode || !board.isShown(boxCode))
        return;
    const auto word = board.getObjectPosWordData(boxCode);
    MyAlert alert(tr(u"Special_operations"_s));
    const QString select = tr(u"Select_"_s).remove(u':');
    alert.addButtonWithImage(select, whileOpen([this, boxCode] { operation_MARK_PAIR(boxCode); }));
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (!db.isLearnWordKnown(word->wordCode) && db.getLearnWordCheckedCount(word->wordCode) == 0)
        alert.addButtonWithImage(select + u" + "_s + tr(u"Known"_s),
                                 whileOpen([this, boxCode] { operation_MARK_PAIR(boxCode, true); }));
    const bool left = MyPairBoard::isLeftBox(boxCode);
    for (const QString &part :
         MySearchableTextParts::getSearchableParts(left, box(boxCode).text.getText().value_or(QString())))
        alert.addButtonWithImage(tr(u"Search"_s) + u": "_s + part,
                                 [left, part] { MyLearnUtil::opearation_SEARCH(left, part); });
    alert.addCancelButton();
    alert.show();
}

// --- sizes and orientation

void MyLearnPairSubPanel::changeOrientation(bool portrait)
{
    containerLinearLayout.orientation = portrait ? 1 : 0;
    orientation1Space.setVisibility(portrait ? View::GONE : View::VISIBLE);
    orientation2Space.setVisibility(portrait ? View::GONE : View::VISIBLE);
    orientation1LinearLayout.layout_height = portrait ? View::WRAP_CONTENT : View::MATCH_PARENT;
    boxSize = MyLearnPairBoxSize::changeOrientation(
        MyQuizScreenSides::of(screen()),
        portrait, learnProperties->gameMode);
    for (Box &b : boxes)
        b.frame.layout_height = boxSize.boxHeight;
    updateSizes();
    redraw();
}

void MyLearnPairSubPanel::updateSizes()
{
    boxSize.updateSizes(pictureMode);
    for (const int code : MyPairBoard::boxCodes) {
        Box &b = box(code);
        b.text.setTextSize(boxSize.textSize);
        if (!MyPairBoard::isLeftBox(code))
            SpecUtil::setLayoutWidthHeight(b.image, boxSize.imageSize, boxSize.imageSize);
    }
}

// --- the page

Twin MyLearnPairSubPanel::buildBox(WidgetState &state, int boxCode)
{
    Box &b = box(boxCode);
    b.frame.setVisibility(board.outerVisibility(boxCode));
    b.inner.backgroundColor = board.innerColor(boxCode);
    const Twin text = TextViewWidget(&state)
                          .textView(b.text)
                          .color(0xFF440000)
                          .gravity(u"center"_s)
                          .maxLines(3)
                          .layout_width(View::MATCH_PARENT);
    const Twin picture = ImageViewWidget(&state).imageView(b.image).fit(ImageViewWidget::Fit::Contain);
    const bool left = MyPairBoard::isLeftBox(boxCode);
    return LinearLayoutWidget(&state)
        .linearLayout(b.frame)
        .layout_width(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyWhite6.rgba())
        .layout_margin(3)
        .children({LinearLayoutWidget(&state)
                       .linearLayout(b.inner)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(u"center_vertical"_s)
                       .padding(4)
                       .children(left ? std::vector<Twin>{picture, text} : std::vector<Twin>{text, picture})});
}

Twin MyLearnPairSubPanel::buildRows(WidgetState &state, int firstRow, int lastRow)
{
    std::vector<Twin> rows;
    for (int row = firstRow; row <= lastRow; ++row)
        rows.push_back(LinearLayoutWidget(&state)
                           .layout_width(View::MATCH_PARENT)
                           .children({buildBox(state, row * 10 + 1), buildBox(state, row * 10 + 2)}));
    return LinearLayoutWidget(&state).isColumn(true).layout_width(View::MATCH_PARENT).children(rows);
}

Twin MyLearnPairSubPanel::build(WidgetState &state)
{
    const Twin half1 = LinearLayoutWidget(&state)
                           .linearLayout(orientation1LinearLayout)
                           .isColumn(true)
                           .layout_width(View::MATCH_PARENT)
                           .layout_marginLeft(15)
                           .layout_marginRight(15)
                           .children({counterRow(state), LinearLayoutWidget(&state).linearLayout(orientation1Space).layout_height(8),
                                      buildRows(state, 1, 2)});
    const Twin half2 = LinearLayoutWidget(&state)
                           .isColumn(true)
                           .layout_width(View::MATCH_PARENT)
                           .layout_marginTop(35)
                           .layout_marginLeft(15)
                           .layout_marginRight(15)
                           .children({LinearLayoutWidget(&state).linearLayout(orientation2Space).layout_height(8),
                                      buildRows(state, 3, 5)});
    return quizPage(state, containerLinearLayout, half1, half2);
}
