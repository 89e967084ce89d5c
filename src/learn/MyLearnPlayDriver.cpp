#include "learn/MyLearnPlayDriver.h"

#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnProperties.h"
#include "mp3/MyPlayMp3.h"
#include "util/MyUtil.h"
#include "util/MyUtilArray.h"
#include "util/MyUtilDate.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype batchSize = 5;

bool isVoiced(const MyLearnProperties &session)
{
    return session.repeatEnWordCount != 0 || session.repeatHuWordCount != 0;
}

MyVector<Value> asItems(const MyVector<QString> &tokens)
{
    MyVector<Value> items;
    for (const QString &token : tokens)
        items.add(Value(token));
    return items;
}

bool coinFlip() { return MyUtil::getRandomInt(2) == 0; }

} // namespace

MyLearnPlayDriver::MyLearnPlayDriver(Host &host) : m_host(host) {}

void MyLearnPlayDriver::reset()
{
    repeat5IndexV = {};
    repeat5Running = false;
}

void MyLearnPlayDriver::leaveBatch(int64_t index)
{
    if (!repeat5Running)
        repeat5IndexV.removeObject(index);
}

void MyLearnPlayDriver::addToBatch(int64_t index) { repeat5IndexV.addUnique(index); }

bool MyLearnPlayDriver::fallAsleep()
{
    MyLearnProperties &session = m_host.session();
    if (session.repeatMinutes <= 0 || !session.startTime
        || MyUtilDate::getDateDiffInMinute(session.startTime, Date()) < session.repeatMinutes)
        return false;
    MyUtil::myToast(MyUtil::fordit2(u"___minutes_learning__sleep_mode_"_s)
                        .replace(u"##"_s, QString::number(session.repeatMinutes)));
    session.startTime = Date();
    return true;
}

void MyLearnPlayDriver::loadNext()
{
    const MyLearnProperties &session = m_host.session();
    if (session.withGame5 && !repeat5Running) {
        if (!variedGameStartTime)
            variedGameStartTime = Date();
        if (MyUtilDate::getDateDiffInMinute(variedGameStartTime, Date()) >= 1) {
            variedGame();
            return;
        }
    }
    const int64_t current = m_host.curPlayItemIndex();
    if (!m_host.takeStepToNextWord() && current >= 0) {
        if (m_host.fillCurPlayList(current))
            m_host.player().playNext();
        return;
    }
    if ((session.withRepeat5 || session.withGame5) && closeBatch())
        return;
    stepToWord();
}

// True when the step ended with an exercise round.
bool MyLearnPlayDriver::closeBatch()
{
    const MyLearnProperties &session = m_host.session();
    if (repeat5Running) {
        if (!repeat5IndexV.empty())
            return false;
        repeat5Running = false;
        variedGameStartTime.reset();
        if (session.withGame5) {
            repeat5Game();
            return true;
        }
        return false;
    }
    const bool atLast = m_host.curPlayItemIndex() == m_host.wordCodes().size() - 1;
    if (repeat5IndexV.size() < batchSize && (repeat5IndexV.empty() || !atLast))
        return false;
    repeat5WordCodeV = {};
    for (const int64_t index : repeat5IndexV)
        repeat5WordCodeV.add(m_host.wordCodes().get(index));
    if (session.withRepeat5) {
        repeat5Running = true;
        return false;
    }
    repeat5IndexV = {};
    repeat5Game();
    return true;
}

void MyLearnPlayDriver::stepToWord()
{
    int64_t &index = m_host.curPlayItemIndex();
    if (m_host.session().withRepeat5 && repeat5Running) {
        if (!m_host.fillCurPlayList(repeat5IndexV.get(0)))
            return;
        repeat5IndexV.removeAt(0);
        m_host.player().playNext();
    } else if (std::exchange(m_host.previousRequested(), false)) {
        if (--index < 0) {
            m_host.rePlay();
        } else {
            if (!m_host.fillCurPlayList(index))
                return;
            addToBatch(index);
            m_host.player().playNext();
        }
    } else if (++index < 0 || index >= m_host.wordCodes().size()) {
        m_host.rePlay();
    } else {
        if (!m_host.fillCurPlayList(index))
            return;
        if (m_host.player().operationV.empty()) {
            m_host.noMoreWords();
            return;
        }
        addToBatch(index);
        advance(index);
    }
    m_host.fillCurProgressBar();
}

// From the third word on the next step goes through the event loop, so a long run of words that
// play nothing neither deepens the stack nor holds up the window.
void MyLearnPlayDriver::advance(int64_t index)
{
    MyPlayMp3 &player = m_host.player();
    if (index < 2) {
        player.playNext();
        return;
    }
    MyUtil::postDelayed(
        [weak = player.weak_from_this()] {
            if (const auto player = weak.lock())
                player->playNext();
        },
        0);
}

void MyLearnPlayDriver::repeat5Game()
{
    const bool voiced = isVoiced(m_host.session());
    MyVector<QString> round;
    round.add(coinFlip() ? u"REPEAT_LEARNPAIR_HIDEHUTEXT"_s : u"REPEAT_LEARNPAIR"_s);
    round.add(u"REPEAT_LEARNCHOOSE_HUEN"_s);
    if (!voiced)
        round.add(u"REPEAT_LEARNCHOOSE_DIZE"_s);
    else
        round.add(coinFlip() ? u"REPEAT_LEARNCHOOSE_DIZE_HIDEENTEXT"_s : u"REPEAT_LEARNCHOOSE_DIZE_HIDEHUTEXT"_s);
    if (voiced && coinFlip())
        round.add(u"REPEAT_LEARNTELL"_s);
    MyUtilArray::shuffle(round);
    if (voiced)
        round.add(u"REPEAT_LEARNWRITE_ENEN"_s);
    if (m_host.session().learnMode == u"CHECK"_s) {
        MyUtilArray::shuffle(round);
        while (round.size() > 3)
            round.removeAt(round.size() - 1);
    }
    allLearnPanelResultsV = std::make_shared<Results>();
    m_host.player().addOperationVAtStart(asItems(round));
    m_host.player().playNext();
}

MyVector<QString> MyLearnPlayDriver::variedGameTokens()
{
    return {u"RANDOM_LEARNPAIR"_s,
            u"RANDOM_LEARNPAIR_HIDEHUTEXT"_s,
            u"RANDOM_LEARNCHOOSE_HUEN"_s,
            u"RANDOM_LEARNCHOOSE_DIZE"_s,
            u"RANDOM_LEARNCHOOSE_DIZE_HIDEHUTEXT"_s,
            u"RANDOM_LEARNCHOOSE_DIZE_HIDEENTEXT"_s,
            u"RANDOM_LEARNTELL"_s,
            u"RANDOM_LEARNWRITE_HUEN"_s,
            u"RANDOM_LEARNWRITE_ENEN"_s};
}

void MyLearnPlayDriver::variedGame()
{
    variedGameStartTime.reset();
    allLearnPanelResultsV = std::make_shared<Results>();
    if (variedGameV.empty()) {
        variedGameV = variedGameTokens();
        MyUtilArray::shuffle(variedGameV);
    }
    const QString token = variedGameV.get(0);
    variedGameV.removeAt(0);
    m_host.player().operationV.insert(Value(token));
    m_host.player().playNext();
}
