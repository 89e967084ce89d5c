#include "learn/MyLearnUtil.h"

#include "db/MyWordData.h"
#include "learn/MyLearnProperties.h"
#include "mp3/MyPlayMp3.h"
#include "mp3/WaitAndPlayNextThread.h"
#include "util/MyRunnable.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"

using namespace Qt::StringLiterals;

namespace {

const QString waitPrefix = u"WAIT"_s;
const QString speakPrefix = u"SPEAK"_s;

QCoro::Task<> speak(std::weak_ptr<MyPlayMp3> weak, QString language, QString text)
{
    const auto player = weak.lock();
    if (!player)
        co_return;
    const bool ok = co_await player->speakTTS(language, text, !MyLearnUtil::speakTTSWithErrorMsg.contains(language));
    if (ok)
        co_return;
    MyLearnUtil::speakTTSWithErrorMsg.add(language);
    MyUtil::post([weak] {
        if (const auto player = weak.lock())
            MyLearnUtil::operation_PLAY_WAIT_millis(*player, 1000);
    });
}

// The clip of text i when the voices hold one, else the text i to speak.
Value voiceOrText(const MyWordData::Sounds &voices, const MyWordData::Texts &texts, qsizetype i,
                  const QString &prefix)
{
    if (voices && voices->size() > i && voices->elementAt(i).kind() == Value::Kind::Bytes)
        return voices->elementAt(i);
    if (!texts)
        throw MyRangeError(u"The word has no such text: "_s + QString::number(i));
    return prefix + texts->elementAt(i);
}

MyVector<Value> voicesOrTexts(const MyWordData::Sounds &voices, const MyWordData::Texts &texts,
                              const QString &prefix)
{
    MyVector<Value> items;
    for (qsizetype i = 0; texts && i < texts->size(); ++i)
        items.add(voiceOrText(voices, texts, i, prefix));
    return items;
}

// The recording of the US word, else the word to speak.
Value enWordVoice(const MyWordData &word, const QString &prefix)
{
    return word.enWordMp3 ? Value(*word.enWordMp3) : Value(prefix + word.enWord.value_or(QString()));
}

using ReplayItems = std::function<MyVector<Value>(MyWordData &word, const QString &prefix)>;

// The steps every replay shares: interrupt the script, then put the items and "STOP" at the head
// and play them. A failure while building them leaves the queue as it was.
void replay(QString language, const QString &defaultLanguage, MyPlayMp3 &player,
            const std::shared_ptr<MyWordData> &word, const ReplayItems &items)
{
    if (language.isEmpty())
        language = defaultLanguage;
    const QString prefix = MyLearnUtil::getSpeakStr(language);
    MyLearnUtil::reinitSpeakTTSWithErrorMsg();
    detach(player.pausePlay());
    MyUtil::post([weak = player.weak_from_this(), word, items, prefix] {
        const auto player = weak.lock();
        if (!player)
            return;
        MyVector<Value> list;
        try {
            if (word)
                list = items(*word, prefix);
        } catch (...) {
            MyUtil::msgError(std::current_exception());
            return;
        }
        player->addOperationVAtStartAndPause(list);
        player->playNext();
    });
}

} // namespace

bool MyLearnUtil::interpretNextPlayOperation(MyPlayMp3 &player)
{
    if (player.stopped)
        return true;
    MyPlayMp3Queue &queue = player.operationV;
    if (queue.empty())
        return false;
    const Value head = queue.elementAt(0);
    if (head.kind() == Value::Kind::Bytes) {
        queue.removeAt(0);
        detach(player.playMp3Bytes(head.toBytes()));
        return true;
    }
    if (const auto function = head.as<MyRunnable>()) {
        queue.removeAt(0);
        function->run();
        return true;
    }
    if (!head.isText())
        return false;
    const QString &text = head.toText();
    if (text.startsWith(waitPrefix)) {
        queue.removeAt(0);
        operation_PLAY_WAIT(player, text);
    } else if (text.startsWith(speakPrefix)) {
        queue.removeAt(0);
        operation_speakTTS(player, text);
    } else if (text == u"STOP"_s) {
        queue.removeAt(0);
    } else {
        return false;
    }
    return true;
}

void MyLearnUtil::operation_PLAY_WAIT(MyPlayMp3 &player, const QString &item)
{
    operation_PLAY_WAIT_millis(player, MyUtilConvert::stringToInt(item.mid(5)));
}

void MyLearnUtil::operation_PLAY_WAIT_millis(MyPlayMp3 &player, int64_t ms)
{
    auto wait = std::make_shared<WaitAndPlayNextThread>(player.weak_from_this(), ms);
    player.waitThread = wait;
    detach(wait->run());
}

void MyLearnUtil::operation_speakTTS(MyPlayMp3 &player, const QString &item)
{
    const QString rest = item.mid(6);
    const qsizetype tab = rest.indexOf(u'\t');
    if (tab < 0) {
        // No language can be told from the text: skipped.
        player.playNext();
        return;
    }
    const QString language = rest.left(tab).toUpper();
    detach(speak(player.weak_from_this(), language, MyWordData::getWordForSpeach(rest.mid(tab))));
}

QString MyLearnUtil::getSpeakStr(const QString &language) { return u"SPEAK:"_s + language.toUpper() + u"\t"_s; }

// --- replays

void MyLearnUtil::operation_PLAY_EN_WORD(const QString &language, MyPlayMp3 &player,
                                         const std::shared_ptr<MyWordData> &word, bool withBr)
{
    replay(language, u"en"_s, player, word, [withBr](MyWordData &word, const QString &prefix) {
        MyVector<Value> items{enWordVoice(word, prefix)};
        if (withBr && word.brWordMp3)
            items.add(*word.brWordMp3);
        return items;
    });
}

void MyLearnUtil::operation_PLAY_HU_WORD(const QString &language, MyPlayMp3 &player,
                                         const std::shared_ptr<MyWordData> &word, qsizetype index)
{
    replay(language, u"hu"_s, player, word, [index](MyWordData &word, const QString &prefix) {
        MyVector<Value> items;
        if (word.huWordV && !word.huWordV->empty())
            items.add(voiceOrText(word.huWordMp3V, word.huWordV, index, prefix));
        return items;
    });
}

void MyLearnUtil::operation_PLAY_HU_WORDS(const QString &language, MyPlayMp3 &player,
                                          const std::shared_ptr<MyWordData> &word)
{
    replay(language, u"hu"_s, player, word, [](MyWordData &word, const QString &prefix) {
        return voicesOrTexts(word.huWordMp3V, word.huWordV, prefix);
    });
}

void MyLearnUtil::operation_PLAY_EN_EXAMPLES(const QString &language, MyPlayMp3 &player,
                                             const std::shared_ptr<MyWordData> &word)
{
    replay(language, u"en"_s, player, word, [](MyWordData &word, const QString &prefix) {
        return voicesOrTexts(word.enExampleMp3V, word.enExampleV, prefix);
    });
}

void MyLearnUtil::operation_PLAY_HU_EXAMPLES(const QString &language, MyPlayMp3 &player,
                                             const std::shared_ptr<MyWordData> &word)
{
    replay(language, u"hu"_s, player, word, [](MyWordData &word, const QString &prefix) {
        return voicesOrTexts(word.huExampleMp3V, word.huExampleV, prefix);
    });
}

void MyLearnUtil::operation_PLAY_EN_EXAMPLE(const QString &language, MyPlayMp3 &player,
                                            const std::shared_ptr<MyWordData> &word, qsizetype index)
{
    replay(language, u"en"_s, player, word, [index](MyWordData &word, const QString &prefix) {
        return MyVector<Value>{voiceOrText(word.enExampleMp3V, word.enExampleV, index, prefix)};
    });
}

void MyLearnUtil::operation_PLAY_HU_EXAMPLE(const QString &language, MyPlayMp3 &player,
                                            const std::shared_ptr<MyWordData> &word, qsizetype index)
{
    replay(language, u"hu"_s, player, word, [index](MyWordData &word, const QString &prefix) {
        return MyVector<Value>{voiceOrText(word.huExampleMp3V, word.huExampleV, index, prefix)};
    });
}

// --- placeholders of a word's script

namespace {

MyVector<Value> waitItems(int64_t ms)
{
    if (ms <= 0)
        return {};
    return {Value(u"WAIT:"_s + QString::number(ms))};
}

qsizetype numberBehindColon(const QString &placeholder)
{
    return MyUtilConvert::stringToInt(placeholder.mid(placeholder.indexOf(u':') + 1));
}

// The English word read by the meaning-language voice, and spelled when it is short.
MyVector<Value> wordInMeaningVoice(const QString &prefix, const QString &english)
{
    QString spoken = english;
    spoken.replace(u" "_s, u", "_s);
    MyVector<Value> items{Value(prefix + spoken)};
    if (english.size() > 9)
        return items;
    QString spelled;
    for (const QChar c : english)
        spelled += QString(c) + u", "_s;
    items.add(u"WAIT:200"_s);
    items.add(prefix + spelled);
    items.add(u"WAIT:200"_s);
    items.add(prefix + spoken);
    return items;
}

} // namespace

MyVector<Value> MyLearnUtil::getReplaceOperationV(MyLearnProperties &settings, MyWordData &word,
                                                  const QString &placeholder)
{
    const auto begins = [&placeholder](const char16_t *name) { return placeholder.startsWith(QString::fromUtf16(name)); };
    const auto huPrefix = [&settings] { return getSpeakStr(settings.getLangHu()); };
    const auto enPrefix = [&settings] { return getSpeakStr(settings.getLangEn()); };
    if (begins(u"ADD_OPERATION_WAIT_BEFORE_WORD_REPEATS"))
        return waitItems(settings.waitBeforeWordRepeats);
    if (begins(u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_WORDS_FIRST_DIFF"))
        return waitItems(settings.firstWaitBetweenDiZeWords - settings.waitBeforeWordRepeats);
    if (begins(u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_WORDS") || begins(u"ADD_OPERATION_WAIT_BETWEEN_HU_HU_WORDS"))
        return waitItems(settings.waitBetweenDiZeWords);
    if (begins(u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"))
        return waitItems(settings.waitBeforeExampleRepeats);
    if (begins(u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_EXAMPLES_FIRST_DIFF"))
        return waitItems(settings.firstWaitBetweenDiZeExamples - settings.waitBeforeWordRepeats);
    if (begins(u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_EXAMPLES") || begins(u"ADD_OPERATION_WAIT_BETWEEN_HU_HU_EXAMPLES"))
        return waitItems(settings.waitBetweenDiZeExamples);
    if (begins(u"ADD_OPERATION_US_WORD_VOICE"))
        return {enWordVoice(word, enPrefix())};
    if (begins(u"ADD_OPERATION_BR_WORD_VOICE"))
        return {word.brWordMp3 ? Value(*word.brWordMp3) : Value(get_ENGB_SpeakStr() + word.brWord.value_or(QString()))};
    if (begins(u"ADD_OPERATION_US_WORD_IN_HU_VOICE"))
        return wordInMeaningVoice(huPrefix(), word.enWord.value_or(QString()));
    if (begins(u"ADD_OPERATION_HU_WORD_VOICE_NUMBER:"))
        return {voiceOrText(word.huWordMp3V, word.huWordV, numberBehindColon(placeholder), huPrefix())};
    if (placeholder == u"ADD_OPERATION_HU_WORD_VOICES"_s) {
        MyVector<Value> items;
        for (qsizetype i = 0; word.huWordV && i < word.huWordV->size(); ++i) {
            if (i > 0)
                for (const Value &wait : waitItems(settings.waitBetweenDiZeWords))
                    items.add(wait);
            items.add(voiceOrText(word.huWordMp3V, word.huWordV, i, huPrefix()));
        }
        return items;
    }
    if (begins(u"ADD_OPERATION_US_EXAMPLE_VOICE_NUMBER:"))
        return {voiceOrText(word.enExampleMp3V, word.enExampleV, numberBehindColon(placeholder), enPrefix())};
    if (begins(u"ADD_OPERATION_HU_EXAMPLE_VOICE_NUMBER:"))
        return {voiceOrText(word.huExampleMp3V, word.huExampleV, numberBehindColon(placeholder), huPrefix())};
    return {};
}
