// The learner's marks on the Play screen: known, unknown, checked and unchecked words and
// examples, the tag dispatch of the three discs and their long-press notices.
#include "learn/InOneTransaction.h"
#include "learn/MyLearnPlaySubPanel.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "learn/MyKnownRules.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "mp3/WaitAndPlayNextThread.h"
#include "prgutil/AppUtil.h"
#include "uiutil/MyAlert.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilEquality.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

struct TagRow {
    const char16_t *tag;
    const char16_t *notice;
};

constexpr std::array tagRows{
    TagRow{u"START_STOP", u"Start / Stop"},
    TagRow{u"KNOWN_WORD", u"Known"},
    TagRow{u"CHECKED_WORD", u"Checked"},
    TagRow{u"UNCHECKED_WORD_ONLY_REPEAT", u"Unchecked"},
    TagRow{u"CHECKED_EXAMPLE", u"Checked"},
    TagRow{u"UNCHECKED_EXAMPLE", u"Unchecked"},
    TagRow{u"NEXT", u"Next"},
};

bool hasWord(const std::optional<QString> &code) { return !MyUtilEquality::isEmpty(Value(code)); }

// The first of the next three items that is a wait.
qsizetype nextWaitIndex(const MyPlayMp3Queue &queue)
{
    for (qsizetype i = 0; i < std::min<qsizetype>(3, queue.size()); ++i) {
        const Value &item = queue.elementAt(i);
        if (item.isText() && item.toText().startsWith(u"WAIT"_s))
            return i;
    }
    return -1;
}

} // namespace

void MyLearnPlaySubPanel::handleMyTag(const QString &tag)
{
    runGuarded([this, &tag] {
        if (tag == u"START_STOP"_s)
            playMp3->startOrPausePlay();
        else if (tag == u"KNOWN_WORD"_s)
            operation_KNOWN_WORD();
        else if (tag == u"CHECKED_WORD"_s)
            operation_CHECKED_WORD();
        else if (tag == u"UNCHECKED_WORD_ONLY_REPEAT"_s)
            operation_UNCHECKED_WORD_ONLY_REPEAT();
        else if (tag == u"CHECKED_EXAMPLE"_s)
            operation_CHECKED_EXAMPLE();
        else if (tag == u"UNCHECKED_EXAMPLE"_s)
            operation_UNCHECKED_EXAMPLE();
        else if (tag == u"NEXT"_s)
            detach(operation_NEXT());
    });
    redraw();
}

void MyLearnPlaySubPanel::longClickToast(const QString &tag)
{
    for (const TagRow &row : tagRows)
        if (tag == QStringView(row.tag)) {
            const QString notice = QString::fromUtf16(row.notice);
            MyUtil::myToast(notice == u"Start / Stop"_s ? tr(u"Start"_s) + u" / "_s + tr(u"Stop"_s) : tr(notice));
            return;
        }
}

void MyLearnPlaySubPanel::cutRunningWait()
{
    if (playMp3->waitThread)
        playMp3->waitThread->millis = 0;
}

void MyLearnPlaySubPanel::operation_KNOWN_WORD()
{
    if (!hasWord(curWordCode))
        return;
    driver.leaveBatch(MyLearnExerciseSubPanel::curPlayItemIndex);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    // The checks read inside the step's transaction, which spares each read a lock of its own.
    bool marked = false, raised = false;
    inOneTransaction(db, [&] {
        if (db.isLearnWordKnown(curWordCode) || db.getLearnWordCheckedCount(curWordCode) != 0)
            return;
        marked = true;
        raised = MyKnownRules::levelUp(*curWordCode);
        recordStat(u"LEARN_KNOWN"_s);
    });
    if (marked) {
        if (raised && !isCheckMode())
            knownImageButton.setVisibility(View::INVISIBLE);
        updateWordKnownImageView();
    }
    cutRunningWait();
    const QString &mode = learnProperties->learnMode;
    if (mode == u"LEARN"_s || mode == u"LEARNEXAMPLE"_s || mode == u"LEARNCAR"_s)
        if (const qsizetype wait = nextWaitIndex(playMp3->operationV); wait >= 0) {
            playMp3->operationV.removeAt(wait);
            playMp3->operationV.insertElementAt(Value(u"WAIT:0"_s), wait);
        }
}

void MyLearnPlaySubPanel::operation_UNKNOWN_UNCHECKED_WORD()
{
    if (!hasWord(curWordCode))
        return;
    driver.leaveBatch(MyLearnExerciseSubPanel::curPlayItemIndex);
    bool lowered = false;
    inOneTransaction(AppUtil::getSysDataDb(), [&] {
        lowered = MyKnownRules::levelDown(*curWordCode);
        recordStat(u"LEARN_UNKNOWN"_s);
    });
    if (lowered && !isCheckMode())
        knownImageButton.setVisibility(View::VISIBLE);
    updateWordKnownImageView();
    cutRunningWait();
    const QString &mode = learnProperties->learnMode;
    if (mode == u"LEARN"_s || mode == u"LEARNEXAMPLE"_s || mode == u"LEARNCAR"_s)
        if (const qsizetype wait = nextWaitIndex(playMp3->operationV); wait >= 0)
            playMp3->operationV.removeAt(wait);
}

void MyLearnPlaySubPanel::operation_CHECKED_WORD()
{
    if (!hasWord(curWordCode))
        return;
    driver.leaveBatch(MyLearnExerciseSubPanel::curPlayItemIndex);
    const QString code = *curWordCode;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    bool raised = false;
    inOneTransaction(db, [&] {
        raised = MyKnownRules::levelUp(code);
        if (raised && db.getLearnWordCheckedCount(code) == 0)
            MyKnownRules::levelUpForce(code);
        recordStat(u"CHECK_CHECKED"_s);
    });
    if (!raised)
        MyUtil::myToast(tr(u"Levelling_up_is_not_possible_because_the_required_time_has_not_passed_yet_"_s));
    updateWordKnownImageView();
    knownImageButton.setVisibility(View::INVISIBLE);
    nextImageButton.setVisibility(View::INVISIBLE);
    startImageButton.setVisibility(View::VISIBLE);
    cutRunningWait();
    playMp3->startAndPlayNext();
}

// The word three times (its meanings once), from its recordings or else spoken.
MyVector<Value> MyLearnPlaySubPanel::uncheckedRepeatItems()
{
    MyVector<Value> items;
    const MyLearnProperties &s = *learnProperties;
    MyWordData &word = *curWordData;
    const auto voiceOr = [](const std::optional<QByteArray> &voice, const QString &language, const QString &text) {
        return voice ? Value(*voice) : Value(MyLearnUtil::getSpeakStr(language) + text);
    };
    const qsizetype meanings = word.huWordV ? word.huWordV->size() : 0;
    bool anyMeaningVoice = false;
    for (qsizetype j = 0; word.huWordMp3V && j < word.huWordMp3V->size(); ++j)
        anyMeaningVoice = anyMeaningVoice || word.huWordMp3V->get(j).kind() == Value::Kind::Bytes;
    for (int round = 1; round <= 3; ++round) {
        if (s.repeatEnWordCount != 0) {
            items.add(Value(u"WAIT:500"_s));
            items.add(voiceOr(word.enWordMp3, learnProperties->getLangEn(), word.enWord.value_or(QString())));
            if (round == 1 && word.brWordMp3 && !word.brWordMp3->isEmpty()) {
                items.add(Value(u"WAIT:500"_s));
                items.add(Value(*word.brWordMp3));
            }
        }
        if (round == 1 && s.repeatHuWordCount != 0) {
            items.add(Value(u"WAIT:500"_s));
            for (qsizetype j = 0; j < meanings; ++j) {
                if (j > 0 && anyMeaningVoice)
                    items.add(Value(u"WAIT:1000"_s));
                const bool recorded = word.huWordMp3V && j < word.huWordMp3V->size()
                                      && word.huWordMp3V->get(j).kind() == Value::Kind::Bytes;
                items.add(recorded ? word.huWordMp3V->get(j)
                                   : Value(MyLearnUtil::getSpeakStr(learnProperties->getLangHu())
                                           + word.huWordV->get(j)));
            }
        }
        if (s.repeatEnWordCount != 0)
            items.add(Value(u"WAIT:1000"_s));
    }
    return items;
}

void MyLearnPlaySubPanel::operation_UNCHECKED_WORD_ONLY_REPEAT()
{
    if (!hasWord(curWordCode) || !curWordData)
        return;
    updateWordKnownImageView();
    recordStat(u"CHECK_UNCHECKED"_s);
    knownImageButton.setVisibility(View::INVISIBLE);
    nextImageButton.setVisibility(View::INVISIBLE);
    startImageButton.setVisibility(View::VISIBLE);
    playMp3->addOperationVAtStart(uncheckedRepeatItems());
    playMp3->startAndPlayNext();
}

void MyLearnPlaySubPanel::operation_CHECKED_EXAMPLE()
{
    if (!markExample(true))
        return;
    playMp3->startAndPlayNext();
}

void MyLearnPlaySubPanel::operation_UNCHECKED_EXAMPLE()
{
    if (!markExample(false))
        return;
    startImageButton.setVisibility(View::VISIBLE);
    if (learnProperties->repeatEnExampleCount != 0 && curWordData) {
        MyVector<Value> items = MyLearnUtil::getReplaceOperationV(
            *learnProperties, *curWordData, u"ADD_OPERATION_US_EXAMPLE_VOICE_NUMBER:"_s + QString::number(curExampleIndex));
        items.add(Value(u"WAIT:1000"_s));
        playMp3->addOperationVAtStart(items);
    }
    playMp3->startAndPlayNext();
}

// The shown example marked done or not done in this round, its icon and statistics; false
// without a word.
bool MyLearnPlaySubPanel::markExample(bool done)
{
    if (!hasWord(curWordCode))
        return false;
    const int64_t examples = curWordData && curWordData->enExampleV ? curWordData->enExampleV->size() : 0;
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    inOneTransaction(db, [&] {
        db.setLearnExampleChecked(curWordCode, curExampleIndex, examples, done);
        recordStat(done ? u"CHECK_EXAMPLE_CHECKED"_s : u"CHECK_EXAMPLE_UNCHECKED"_s);
    });
    updateExampleKnownImageView(curExampleIndex);
    knownImageButton.setVisibility(View::INVISIBLE);
    nextImageButton.setVisibility(View::INVISIBLE);
    return true;
}

// The word entry (left out in CHECKEXAMPLE), then the example entries while an example shows.
// Each shows its mark at once: play stays paused behind the menu and would redraw only on resuming.
void MyLearnPlaySubPanel::addWordMarkEntries(MyAlert &menu)
{
    const auto shown = [this](void (MyLearnPlaySubPanel::*mark)()) {
        return whileOpen([this, mark] {
            (this->*mark)();
            redraw();
        });
    };
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (learnProperties->learnMode != u"CHECKEXAMPLE"_s) {
        const bool offersUnknown = !curWordData || db.getLearnWordCheckedCount(curWordCode) != 0 || isKnown();
        const QString words = u" ("_s + tr(u"Words"_s) + u")"_s;
        if (offersUnknown)
            menu.addButtonWithImage(tr(u"Unknown"_s) + words, shown(&MyLearnPlaySubPanel::operation_UNKNOWN_UNCHECKED_WORD));
        else
            menu.addButtonWithImage(tr(u"Known"_s) + words, shown(&MyLearnPlaySubPanel::operation_KNOWN_WORD));
    }
    if (!curStatus.startsWith(u"EXAMPLE:"_s))
        return;
    const QString examples = u" ("_s + tr(u"Example_sentences"_s) + u")"_s;
    menu.addButtonWithImage(tr(u"Known"_s) + examples, shown(&MyLearnPlaySubPanel::operation_CHECKED_EXAMPLE));
    if (db.getLearnExampleCheckedCount(curWordCode, curExampleIndex) > 0)
        menu.addButtonWithImage(tr(u"Unknown"_s) + examples, shown(&MyLearnPlaySubPanel::operation_UNCHECKED_EXAMPLE));
}
