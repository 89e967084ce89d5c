#include "learn/MyLearnTellSubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MyWordData.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "search/MySearchableTextParts.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/ButtonWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

QString withoutBlocks(QString text)
{
    for (const auto &[open, close] : {std::pair{u"("_s, u")"_s}, {u"{"_s, u"}"_s}, {u"["_s, u"]"_s}})
        text = MySearchableTextParts::getWithoutBlock(text, open, close);
    while (text.contains(u"  "_s))
        text.replace(u"  "_s, u" "_s);
    return text.trimmed();
}

QString hintLine(const QString &combination, const MyVector<QString> &candidates)
{
    QString line;
    for (const QString &piece : combination.split(u'+')) {
        if (piece.trimmed().isEmpty()) {
            line += piece;
            continue;
        }
        if (!line.isEmpty())
            line += u" + "_s;
        line += candidates.contains(piece) ? piece : u'(' + piece + u')';
    }
    return line.replace(u") + ("_s, QString());
}

// The message is HTML, which folds a run of spaces into one; the hints keep theirs.
QString withSpacesKept(const QString &line)
{
    QString html;
    for (qsizetype i = 0; i < line.size(); ++i)
        html += line.at(i) == u' ' && i > 0 && line.at(i - 1) == u' ' ? u"&nbsp;"_s : QString(line.at(i));
    return html;
}

} // namespace

MyLearnTellSubPanel::MyLearnTellSubPanel(MyAppMainPanel &mainPanel)
    : MyLearnWordCardsSubPanel(mainPanel, ROUTE, 20, true)
{
    nextButton.id = u"nextButton"_s;
    nextButton.setText(tr(u"Next"_s));
}

void MyLearnTellSubPanel::loadLearnTellPanel2PlayThenGoBack(
    std::shared_ptr<MyLearnProperties> properties, std::shared_ptr<MyLearnPanelInputs> inputs,
    const std::shared_ptr<MyLearnPanelResults> &, const std::shared_ptr<MyVector<std::shared_ptr<MyLearnPanelResults>>> &)
{
    startEmbedded(std::move(properties), std::move(inputs));
}

void MyLearnTellSubPanel::loadLearnTellPanel3()
{
    wireCards();
    nextButton.setOnClickListener(whileOpen([this] { detach(operation_NEXT()); }));
    startRound();
}

bool MyLearnTellSubPanel::fillCurPlayList(int64_t index, int64_t meaningIndex)
{
    loadWord(index, meaningIndex);
    enWordTextView.setTextSpanned(MyDocument::fromHtml(curWordData->getEn().value_or(QString())));
    huWordTextView.setTextSpanned(MyDocument::fromHtml(meaningAt(curMeaningIndex)));
    fillImage(curMeaningIndex);
    messageTextView.setTextSpanned(MyDocument::fromHtml(messageHtml()));
    writeDisplayedStat();
    queueScript(buildScript(u"STOP"_s));
    playCountTextView.setText(positionText());
    updateWordKnownImageView();
    return true;
}

QString MyLearnTellSubPanel::messageHtml() const
{
    QString html = tr(u"What_comes_to_your_mind_when_you_hear_this_word_"_s) + u' '
                   + tr(u"Start_saying_an_arbitrary_sentence_out_loud_"_s) + u' '
                   + tr(u"It_is_OK_to_make_mistakes_now_"_s) + u"<br>"_s;
    const MyWordData &word = *curWordData;
    if (hasText(word.enExampleV, curMeaningIndex) && hasText(word.huExampleV, curMeaningIndex))
        html += tr(u"You_can_also_use_the_following_sentence_"_s) + u"<br><br>"_s
                + word.enExampleV->get(curMeaningIndex) + u"<br>"_s + word.huExampleV->get(curMeaningIndex)
                + u"<br>"_s;
    const QStringList hints = getMemorizingHints(curWordData->getEn().value_or(QString()));
    if (hints.isEmpty())
        return html;
    html += u"<br>"_s + tr(u"Ideas_for_memorizing_"_s) + u"<br>"_s;
    for (const QString &hint : hints)
        html += withSpacesKept(hint) + u"<br>"_s;
    return html + u"<br>"_s;
    return html;
}

QStringList MyLearnTellSubPanel::getMemorizingHints(const QString &englishText)
{
    const MySearchableTextParts parts(withoutBlocks(englishText));
    QStringList lines;
    for (const QString &combination : parts.combinations) {
        const QString line = hintLine(combination, parts.candidates);
        if (!lines.contains(line))
            lines.append(line);
    }
    return lines;
}

void MyLearnTellSubPanel::playEnglish()
{
    if (curWordData)
        MyLearnUtil::operation_PLAY_EN_WORD(learnProperties->getLangEn(), *playMp3, curWordData, true);
}

void MyLearnTellSubPanel::playMeaning()
{
    if (curWordData)
        MyLearnUtil::operation_PLAY_HU_WORD(learnProperties->getLangHu(), *playMp3, curWordData, curMeaningIndex);
}

void MyLearnTellSubPanel::addAfterFirstWordVoice(MyVector<Value> &script)
{
    if (curWordData->brWordMp3 && !curWordData->brWordMp3->isEmpty()) {
        addItem(script, u"WAIT:500"_s);
        addItem(script, u"ADD_OPERATION_BR_WORD_VOICE"_s);
    }
    if (learnProperties->withEnWordInHu) {
        addItem(script, u"WAIT:500"_s);
        addItem(script, u"ADD_OPERATION_US_WORD_IN_HU_VOICE"_s);
        addItem(script, u"ADD_OPERATION_US_WORD_VOICE"_s);
    }
}

// The word and the meaning are said again before the first example of a word of several meanings.
void MyLearnTellSubPanel::addBeforeExampleVoices(MyVector<Value> &script, int64_t pass)
{
    const auto &meanings = curWordData->huWordV;
    if (pass != 1 || !meanings || meanings->size() < 2)
        return;
    addItemUnlessAtWait(script, u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
    addItem(script, u"ADD_OPERATION_US_WORD_VOICE"_s);
    if (curMeaningIndex < meanings->size()) {
        addItemUnlessAtWait(script, u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
        addItemUnlessAtWait(script, u"ADD_OPERATION_WAIT_BETWEEN_HU_HU_WORDS"_s);
        addItem(script, u"ADD_OPERATION_HU_WORD_VOICE_NUMBER:"_s + QString::number(curMeaningIndex));
    }
}

Twin MyLearnTellSubPanel::build(WidgetState &state)
{
    return page(state,
                {progressRow(state),
                 wordCard(state, enWordLinearLayout, &enWordKnownImageView, enWordTextView, &enWordFlagImageButton,
                          u"(English word)"_s, u"flag_en_us.png"_s, 20),
                 wordCard(state, huWordLinearLayout, &huWordKnownImageView, huWordTextView, &huWordFlagImageButton,
                          u"(non-English word)"_s, u"flag_hu.png"_s, 20),
                 wordCard(state, messageLinearLayout, nullptr, messageTextView, nullptr, u"Message"_s, QString(), 22),
                 pictureBlock(state)},
                {ButtonWidget(&state)
                     .button(nextButton)
                     .buttonStyle(u"blue"_s)
                     .color(MyColor::MyWhite6.rgba())
                     .fontSize(18)
                     .layout_width(View::MATCH_PARENT)
                     .layout_marginTop(8)
                     .layout_marginBottom(10)
                     .layout_marginLeft(10)
                     .layout_marginRight(10)});
}
