#include "learn/MyLearnPlayScript.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyUtil.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

qsizetype countOf(const MyWordData::Texts &texts) { return texts ? texts->size() : 0; }

std::optional<QString> partAt(const MyWordData::Texts &texts, qsizetype k)
{
    if (!texts || k >= texts->size())
        return std::nullopt;
    return texts->get(k);
}

bool hasBritishVoice(const MyWordData &word) { return word.brWordMp3 && !word.brWordMp3->isEmpty(); }

QString numbered(const char16_t *placeholder, qsizetype k) { return QString::fromUtf16(placeholder) + QString::number(k); }

} // namespace

MyLearnPlayScript::MyLearnPlayScript(MyLearnProperties &session, MyWordData &word) : m_session(session), m_word(word) {}

void MyLearnPlayScript::add(const QString &item)
{
    if (m_list)
        m_list->add(Value(item));
    else
        m_player->operationV.add(Value(item));
}

void MyLearnPlayScript::addReplace(const QString &placeholder)
{
    for (const Value &item : MyLearnUtil::getReplaceOperationV(m_session, m_word, placeholder)) {
        if (m_list)
            m_list->add(item);
        else
            m_player->operationV.add(item);
    }
}

bool MyLearnPlayScript::endsInWait() const
{
    return m_list ? MyPlayMp3::isLastImportantOperationWait2(*m_list) : m_player->isLastImportantOperationWait();
}

void MyLearnPlayScript::guarded(const QString &placeholder)
{
    if (!endsInWait())
        addReplace(placeholder);
}

void MyLearnPlayScript::guardedWait(const QString &item)
{
    if (!endsInWait())
        add(item);
}

QString MyLearnPlayScript::hint(const QString &text, bool english) const
{
    return MyLearnUtil::getExampleWithOnlyStartCharacters(text, english, MyDbUtil::isA1A2(m_session.firstModuleCode()));
}

void MyLearnPlayScript::addLine(bool english, const QString &text)
{
    add((english ? u"EN_DISPLAY:"_s : u"HU_DISPLAY:"_s) + text);
}

void MyLearnPlayScript::addHintLine(bool english)
{
    const QString text = (english ? m_word.enWord : m_word.huWord).value_or(QString());
    addLine(english, u"?  "_s + hint(text, english));
}

void MyLearnPlayScript::addVoice(bool english, bool firstPass, bool withInHu)
{
    if (!english) {
        addReplace(u"ADD_OPERATION_HU_WORD_VOICES"_s);
        return;
    }
    addReplace(u"ADD_OPERATION_US_WORD_VOICE"_s);
    if (firstPass && hasBritishVoice(m_word)) {
        add(u"WAIT:500"_s);
        addReplace(u"ADD_OPERATION_BR_WORD_VOICE"_s);
    }
    if (firstPass && withInHu) {
        add(u"WAIT:500"_s);
        addReplace(u"ADD_OPERATION_US_WORD_IN_HU_VOICE"_s);
        addReplace(u"ADD_OPERATION_US_WORD_VOICE"_s);
    }
}

void MyLearnPlayScript::appendLearnScript(MyPlayMp3 &player, bool replay)
{
    m_player = &player;
    m_list = nullptr;
    const MyLearnProperties &s = m_session;
    int64_t wordPasses = std::max({int64_t(1), s.repeatEnWordCount, s.repeatHuWordCount});
    int64_t examplePasses = std::max(s.repeatEnExampleCount, s.repeatHuExampleCount);
    if (replay) {
        wordPasses = std::max(int64_t(1), wordPasses / 2);
        examplePasses = std::max(int64_t(1), examplePasses / 2);
    }
    const bool enFirst = s.dizeWordMode;
    const int64_t firstCount = enFirst ? s.repeatEnWordCount : s.repeatHuWordCount;
    const int64_t secondCount = enFirst ? s.repeatHuWordCount : s.repeatEnWordCount;
    const QString firstText = (enFirst ? m_word.enWord : m_word.huWord).value_or(QString());
    const QString secondText = (enFirst ? m_word.huWord : m_word.enWord).value_or(QString());

    add(u"CLEAR"_s);
    add(u"STATUS:WORD"_s);
    for (int64_t pass = 1; pass <= wordPasses; ++pass) {
        const bool first = pass == 1;
        if (first)
            addLine(enFirst, firstText);
        if (firstCount >= pass) {
            if (!first)
                guarded(u"ADD_OPERATION_WAIT_BEFORE_WORD_REPEATS"_s);
            addVoice(enFirst, first, s.withEnWordInHu);
        }
        if (first)
            add(u"DISPLAYED"_s);
        if (first && s.firstWaitBetweenDiZeWords - s.waitBeforeWordRepeats > 1000) {
            add(u"BEGIN_LAYOUT_ANIMATIONS"_s);
            addHintLine(!enFirst);
        }
        if (secondCount >= pass) {
            guarded(u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_WORDS"_s);
            if (first)
                addReplace(u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_WORDS_FIRST_DIFF"_s);
        }
        if (first) {
            add(u"BEGIN_LAYOUT_ANIMATIONS"_s);
            addLine(!enFirst, secondText);
        }
        if (secondCount >= pass)
            addVoice(!enFirst, first, s.withEnWordInHu);
        if (first) {
            if (!m_word.enExample.value_or(QString()).isEmpty()) {
                add(u"BEGIN_LAYOUT_ANIMATIONS"_s);
                add(u"EN_EXAMPLE_DISPLAY:"_s + *m_word.enExample);
            }
            if (!m_word.huExample.value_or(QString()).isEmpty())
                add(u"HU_EXAMPLE_DISPLAY:"_s + *m_word.huExample);
        }
    }
    for (qsizetype k = 0; k < countOf(m_word.huWordV); ++k) {
        add(u"STATUS:EXAMPLE:"_s + QString::number(k));
        add(u"EXAMPLE_IMAGE_STATUS"_s);
        for (int64_t pass = 1; pass <= examplePasses; ++pass)
            addExampleVoices(k, pass);
    }
    guardedWait(u"WAIT:1500"_s);
    add(u"STOP_LAYOUT_ANIMATIONS"_s);
    if (s.repeatEnWordCount == 0 && s.repeatHuWordCount == 0 && s.repeatEnExampleCount == 0
        && s.repeatHuExampleCount == 0)
        add(u"STOP"_s);
}

void MyLearnPlayScript::addExampleVoices(qsizetype k, int64_t pass)
{
    const MyLearnProperties &s = m_session;
    if (pass == 1)
        add(u"EN_EXAMPLE_SCROLL"_s);
    if (countOf(m_word.enExampleV) == 0 && countOf(m_word.huExampleV) == 0) {
        guardedWait(u"WAIT:1500"_s);
        return;
    }
    const bool enFirst = s.dizeWordMode;
    if (enFirst && pass == 1 && countOf(m_word.huWordV) > 1) {
        guarded(u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
        addReplace(u"ADD_OPERATION_US_WORD_VOICE"_s);
        guarded(u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_WORDS"_s);
        guarded(u"ADD_OPERATION_WAIT_BETWEEN_HU_HU_WORDS"_s);
        addReplace(numbered(u"ADD_OPERATION_HU_WORD_VOICE_NUMBER:", k));
    }
    struct Side {
        int64_t count;
        bool exists;
        const char16_t *voice;
    };
    const Side en{s.repeatEnExampleCount, partAt(m_word.enExampleV, k).has_value(),
                  u"ADD_OPERATION_US_EXAMPLE_VOICE_NUMBER:"};
    const Side hu{s.repeatHuExampleCount, partAt(m_word.huExampleV, k).has_value(),
                  u"ADD_OPERATION_HU_EXAMPLE_VOICE_NUMBER:"};
    const Side &first = enFirst ? en : hu;
    const Side &second = enFirst ? hu : en;
    if (first.count >= pass && first.exists) {
        guarded(u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
        addReplace(numbered(first.voice, k));
    }
    if (second.count >= pass && second.exists) {
        if (!endsInWait()) {
            addReplace(u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_EXAMPLES"_s);
            if (pass == 1)
                addReplace(u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_EXAMPLES_FIRST_DIFF"_s);
        }
        addReplace(numbered(second.voice, k));
    }
}

void MyLearnPlayScript::appendCheckScript(MyPlayMp3 &player)
{
    m_player = &player;
    m_list = nullptr;
    const bool enQuestion = m_session.dizeWordMode;
    const auto voiceOnce = [this](bool english) {
        if (english ? m_session.repeatEnWordCount != 0 : m_session.repeatHuWordCount != 0)
            addVoice(english, true, false);
    };
    const QString question = (enQuestion ? m_word.enWord : m_word.huWord).value_or(QString());
    const QString answer = (enQuestion ? m_word.huWord : m_word.enWord).value_or(QString());
    for (const char16_t *item : {u"CLEAR", u"STATUS:WORD", u"knownImageButton:CHECKED_WORD",
                                 u"nextImageButton:UNCHECKED_WORD_ONLY_REPEAT", u"BEGIN_LAYOUT_ANIMATIONS"})
        add(QString::fromUtf16(item));
    addLine(enQuestion, question);
    voiceOnce(enQuestion);
    addLine(!enQuestion, u"?"_s);
    add(u"WAIT:500"_s);
    add(u"CHECK_WAIT_THINKING"_s);
    add(u"BEGIN_LAYOUT_ANIMATIONS"_s);
    addHintLine(!enQuestion);
    add(u"WAIT:500"_s);
    add(u"CHECK_WAIT_THINKING"_s);
    add(u"BEGIN_LAYOUT_ANIMATIONS"_s);
    addLine(!enQuestion, answer);
    add(u"DISPLAYED"_s);
    voiceOnce(!enQuestion);
    for (const char16_t *item : {u"ADD_OPERATION_EN_HU_EXAMPLE_DISPLAY", u"CHECK_WAIT_CHOOSE", u"WAIT:2500",
                                 u"STOP_LAYOUT_ANIMATIONS"})
        add(QString::fromUtf16(item));
}

MyVector<Value> MyLearnPlayScript::exampleCheckItems(bool examplesToCheck)
{
    MyVector<Value> items;
    if (!examplesToCheck || countOf(m_word.enExampleV) == 0)
        return items;
    m_list = &items;
    add(u"DISPLAYED"_s);
    for (qsizetype k = 0; k < countOf(m_word.huWordV); ++k)
        if (m_session.displayCheckedExample
            || AppUtil::getSysDataDb().getLearnExampleCheckedCount(m_word.wordCode, k) < 1)
            addExampleCheck(k);
    m_list = nullptr;
    return items;
}

void MyLearnPlayScript::addExampleCheck(qsizetype k)
{
    const bool enQuestion = m_session.dizeExampleMode;
    const auto question = partAt(enQuestion ? m_word.enExampleV : m_word.huExampleV, k);
    const auto answer = partAt(enQuestion ? m_word.huExampleV : m_word.enExampleV, k);
    const auto line = [](bool english) { return english ? u"EN_EXAMPLE_DISPLAY:"_s : u"HU_EXAMPLE_DISPLAY:"_s; };
    const auto voice = [](bool english) {
        return english ? u"ADD_OPERATION_US_EXAMPLE_VOICE_NUMBER:" : u"ADD_OPERATION_HU_EXAMPLE_VOICE_NUMBER:";
    };
    const auto count = [this](bool english) {
        return english ? m_session.repeatEnExampleCount : m_session.repeatHuExampleCount;
    };
    for (const char16_t *item : {u"CLEAR", u"knownImageButton:CHECKED_EXAMPLE", u"nextImageButton:UNCHECKED_EXAMPLE"})
        add(QString::fromUtf16(item));
    add(u"STATUS:EXAMPLE:"_s + QString::number(k));
    add(u"EXAMPLE_IMAGE_STATUS"_s);
    if (question) {
        add(u"BEGIN_LAYOUT_ANIMATIONS"_s);
        add(line(enQuestion) + *question);
        if (count(enQuestion) != 0) {
            guarded(u"ADD_OPERATION_WAIT_BEFORE_EXAMPLE_REPEATS"_s);
            addReplace(numbered(voice(enQuestion), k));
        }
    }
    add(line(!enQuestion) + u"?"_s);
    add(u"WAIT:500"_s);
    add(u"CHECK_WAIT_THINKING"_s);
    if (answer) {
        add(u"BEGIN_LAYOUT_ANIMATIONS"_s);
        add(line(!enQuestion) + u"?  "_s + hint(*answer, !enQuestion));
    }
    add(u"WAIT:500"_s);
    add(u"CHECK_WAIT_THINKING"_s);
    if (answer) {
        add(u"BEGIN_LAYOUT_ANIMATIONS"_s);
        add(line(!enQuestion) + *answer);
        if (count(!enQuestion) != 0) {
            guarded(u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_EXAMPLES"_s);
            addReplace(numbered(voice(!enQuestion), k));
        }
    }
    add(u"CHECK_WAIT_CHOOSE"_s);
    add(u"WAIT:1500"_s);
    add(u"STOP_LAYOUT_ANIMATIONS"_s);
}

bool MyLearnPlayScript::needCheckExamples(const MyLearnProperties &session, const std::optional<QString> &wordCode,
                                          qsizetype meaningCount)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    int64_t best = 0;
    for (qsizetype k = 0; k < meaningCount; ++k)
        best = std::max(best, db.getLearnExampleCheckedCount(wordCode, k));
    int64_t half = db.getLearnWordCheckedCount(wordCode) / 2;
    if (session.isExampleCheck)
        half = std::max(int64_t(1), half);
    return best < half;
}

QString MyLearnPlayScript::progressText(bool replay, qsizetype batchLeft, qsizetype index, qsizetype wordCount,
                                        int64_t displayUnknownCount)
{
    if (replay)
        return u" ("_s + MyUtil::fordit2(u"Repeat"_s) + u": "_s + QString::number(6 - batchLeft) + u"/5)"_s;
    QString text = QString::number(index + 1) + u"/"_s + QString::number(wordCount);
    if (displayUnknownCount > 0 && displayUnknownCount == wordCount)
        text += u"+"_s;
    return text;
}
