#include "learn/MyLearnRecognizerSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MyWordData.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "textstyle/MyDocument.h"
#include "uiutil/MyAlert.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

MyLearnRecognizerSubPanel::MyLearnRecognizerSubPanel(MyAppMainPanel &mainPanel)
    : MyLearnWordCardsSubPanel(mainPanel, ROUTE, std::nullopt, false)
{
}

bool MyLearnRecognizerSubPanel::isExampleMode() const
{
    return learnProperties->learnMode == u"LEARNRECOGNIZER_EXAMPLE"_s;
}

void MyLearnRecognizerSubPanel::loadLearnRecognizerPanel2PlayThenGoBack(
    std::shared_ptr<MyLearnProperties> properties, std::shared_ptr<MyLearnPanelInputs> inputs,
    const std::shared_ptr<MyLearnPanelResults> &, const std::shared_ptr<MyVector<std::shared_ptr<MyLearnPanelResults>>> &)
{
    startEmbedded(std::move(properties), std::move(inputs));
}

void MyLearnRecognizerSubPanel::hideMessageCard()
{
    messageLinearLayout.setVisibility(View::GONE);
    messageKnownImageView.setVisibility(View::GONE);
}

void MyLearnRecognizerSubPanel::loadLearnRecognizerPanel3()
{
    hideMessageCard();
    wireCards();
    startRound();
}

bool MyLearnRecognizerSubPanel::fillCurPlayList(int64_t index, int64_t meaningIndex)
{
    loadWord(index, meaningIndex);
    const MyWordData &word = *curWordData;
    if (isExampleMode()) {
        if (!hasText(word.enExampleV, curMeaningIndex) || !hasText(word.huExampleV, curMeaningIndex)) {
            if (index + 1 == wordCount()) {
                if (isScreenOnTop())
                    mainPanel.goBack();
            } else {
                detach(operation_NEXT());
            }
            return false;
        }
        enWordTextView.setTextSpanned(MyDocument::fromHtml(word.enExampleV->get(curMeaningIndex)));
        huWordTextView.setTextSpanned(MyDocument::fromHtml(word.huExampleV->get(curMeaningIndex)));
    } else {
        enWordTextView.setTextSpanned(MyDocument::fromHtml(curWordData->getEn().value_or(QString())));
        huWordTextView.setTextSpanned(MyDocument::fromHtml(word.huWord.value_or(QString())));
    }
    fillImage(curMeaningIndex);
    hideMessageCard();
    writeDisplayedStat();
    queueScript(buildScript(u"START_RECOGNIZER"_s));
    playCountTextView.setText(positionText());
    updateWordKnownImageView();
    return true;
}

// Nothing listens: the recognizer step rests the script as "STOP" does.
bool MyLearnRecognizerSubPanel::interpretOwnToken(const QString &token)
{
    if (token != u"START_RECOGNIZER"_s)
        return false;
    stopPlayPlus();
    return true;
}

void MyLearnRecognizerSubPanel::addEntriesAfterSettings(MyAlert &menu)
{
    menu.addButtonWithImage(MyUtil::fordit2(u"Android_Speech_Recognition_settings"_s), nullptr);
}

void MyLearnRecognizerSubPanel::playEnglish()
{
    if (!curWordData)
        return;
    if (isExampleMode())
        MyLearnUtil::operation_PLAY_EN_EXAMPLE(learnProperties->getLangEn(), *playMp3, curWordData, curMeaningIndex);
    else
        MyLearnUtil::operation_PLAY_EN_WORD(learnProperties->getLangEn(), *playMp3, curWordData, false);
}

void MyLearnRecognizerSubPanel::playMeaning()
{
    if (!curWordData)
        return;
    if (isExampleMode())
        MyLearnUtil::operation_PLAY_HU_EXAMPLE(learnProperties->getLangHu(), *playMp3, curWordData, curMeaningIndex);
    else
        MyLearnUtil::operation_PLAY_HU_WORD(learnProperties->getLangHu(), *playMp3, curWordData, curMeaningIndex);
}

Twin MyLearnRecognizerSubPanel::build(WidgetState &state)
{
    return page(state,
                {progressRow(state), pictureBlock(state),
                 wordCard(state, enWordLinearLayout, &enWordKnownImageView, enWordTextView, &enWordFlagImageButton,
                          u"(English word)"_s, u"flag_en_us.png"_s, 20),
                 wordCard(state, huWordLinearLayout, &huWordKnownImageView, huWordTextView, &huWordFlagImageButton,
                          u"(non-English word)"_s, u"flag_hu.png"_s, 20),
                 wordCard(state, messageLinearLayout, &messageKnownImageView, messageTextView, nullptr, u" "_s,
                          QString(), 22)},
                {});
}
