#include "learn/MyLearnPanelResults.h"

#include "learn/MyLearnPanelInputs.h"
#include "platform/PlatformRegistry.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool isPairOrWrite(const QString &mode) { return mode == u"LEARNPAIR"_s || mode == u"LEARNWRITE"_s; }

int64_t basePoints(const QString &mode, int64_t faults)
{
    static constexpr std::array<int64_t, 4> write{500, 350, 200, 100};
    static constexpr std::array<int64_t, 4> other{500, 250, 100, 0};
    if (faults < 0 || faults > 3)
        return 0;
    return (mode == u"LEARNWRITE"_s ? write : other)[size_t(faults)];
}

// The share of the time bonus d that faults leave; every division truncates.
int64_t bonusShare(const QString &mode, int64_t faults, int64_t d)
{
    switch (faults) {
    case 0:
        return d;
    case 1:
        return mode == u"LEARNPAIR"_s ? d / 2 : mode == u"LEARNWRITE"_s ? int64_t(double(d) / 1.5) : d / 5;
    case 2:
        return mode == u"LEARNPAIR"_s ? d / 3 : mode == u"LEARNWRITE"_s ? int64_t(double(d) / 2.5) : d / 10;
    case 3:
        return mode == u"LEARNWRITE"_s ? d / 5 : 0;
    default:
        return 0;
    }
}

int64_t timeBonus(int64_t limit, int64_t time)
{
    if (time >= limit)
        return 0;
    const double bonus = (double(limit - time) / 1000.0) * (500.0 / (double(limit) / 1000.0));
    return std::isfinite(bonus) ? std::clamp<int64_t>(int64_t(bonus), 0, 500) : 0;
}

RandomSource &draws() { return PlatformRegistry::random(); }

int64_t randomFaults(const QString &mode, int64_t skill)
{
    const int64_t draw = draws().nextInt(100);
    if (mode == u"LEARNWRITE"_s) {
        const int64_t f = draw + 2 * skill - 20;
        return f >= 70 ? 3 : f >= 60 ? 2 : f >= 50 ? 1 : 0;
    }
    const int64_t f = mode == u"LEARNPAIR"_s ? draw + skill - 10 : draw + 2 * skill - 20;
    return f >= 90 ? 3 : f >= 80 ? 2 : f >= 65 ? 1 : 0;
}

std::optional<QString> randomMember(const MyVector<Value> &answers)
{
    return MyLearnPanelInputs::codeOf(answers.get(qsizetype(draws().nextInt(answers.size()))));
}

} // namespace

MyLearnPanelResults::MyLearnPanelResults(const QString &mode) : learnMode(mode) {}

int64_t MyLearnPanelResults::addResult(const std::optional<QString> &wordCode, int64_t answerCount,
                                       int64_t maxTimeMillisec, int64_t timeMillisec, int64_t faultCount)
{
    qsizetype index = indexOf(wordCode);
    if (index < 0) {
        wordCodeV.add(wordCode.value_or(QString()));
        answerCountV.add(answerCount);
        maxTimeMillisecV.add(maxTimeMillisec);
        timeMillisecV.add(timeMillisec);
        faultCountV.add(faultCount);
        index = wordCodeV.size() - 1;
    } else {
        answerCountV.setElementAt(answerCount, index);
        maxTimeMillisecV.setElementAt(maxTimeMillisec, index);
        timeMillisecV.setElementAt(timeMillisec, index);
        faultCountV.setElementAt(faultCount, index);
    }
    return getScore(index);
}

int64_t MyLearnPanelResults::getScore() const
{
    int64_t sum = 0;
    for (qsizetype i = 0; i < wordCodeV.size(); ++i)
        sum += getScore(i);
    return sum;
}

int64_t MyLearnPanelResults::getScore(qsizetype index) const
{
    return getScore2(learnMode, getAnswerCount(index), getMaxTimeMillisec(index), getTimeMillisec(index),
                     index < 0 ? 0 : faultCountV.get(index));
}

int64_t MyLearnPanelResults::getScore2(const QString &mode, int64_t answerCount, int64_t maxTimeMillisec,
                                       int64_t timeMillisec, int64_t faultCount)
{
    if (faultCount >= answerCount - 1)
        return 0;
    const int64_t limit = maxTimeMillisec > 0 ? maxTimeMillisec : getDefaultMaxTimeMillisec(mode);
    const int64_t time = std::clamp<int64_t>(timeMillisec, 0, limit);
    return basePoints(mode, faultCount) + bonusShare(mode, faultCount, timeBonus(limit, time));
}

qsizetype MyLearnPanelResults::indexOf(const std::optional<QString> &wordCode) const
{
    return wordCodeV.indexOf(wordCode.value_or(QString()));
}

int64_t MyLearnPanelResults::getTimeMillisec(qsizetype index) const
{
    return index < 0 || index >= timeMillisecV.size() ? 100000 : timeMillisecV.get(index);
}

int64_t MyLearnPanelResults::getMaxTimeMillisec(qsizetype index) const
{
    return index < 0 || index >= maxTimeMillisecV.size() ? getDefaultMaxTimeMillisec(learnMode)
                                                         : maxTimeMillisecV.get(index);
}

int64_t MyLearnPanelResults::getAnswerCount(qsizetype index) const
{
    return index < 0 || index >= answerCountV.size() ? 4 : answerCountV.get(index);
}

int64_t MyLearnPanelResults::getDefaultMaxTimeMillisec(const QString &mode)
{
    return isPairOrWrite(mode) ? 50000 : 30000;
}

QString MyLearnPanelResults::firstAnswerKey(const std::optional<QString> &wordCode,
                                            const std::optional<QString> &pairedCode)
{
    const QString code = wordCode.value_or(QString());
    if (pairedCode && !pairedCode->isEmpty() && *pairedCode != code)
        return code + u'|' + *pairedCode;
    return code;
}

void MyLearnPanelResults::setFirstAnswerWordCode(const std::optional<QString> &wordCode,
                                                 const std::optional<QString> &pairedCode, const QString &answerCode)
{
    const QString key = firstAnswerKey(wordCode, pairedCode);
    if (!firstAnswerHashMap.containsKey(key))
        firstAnswerHashMap.put(key, answerCode);
}

std::optional<QString> MyLearnPanelResults::getFirstAnswerWordCode(const std::optional<QString> &wordCode,
                                                                   const std::optional<QString> &pairedCode) const
{
    if (const QString *answer = firstAnswerHashMap.find(firstAnswerKey(wordCode, pairedCode)))
        return *answer;
    return std::nullopt;
}

void MyLearnPanelResults::addRandomResults(const MyLearnPanelInputs &inputs)
{
    const int64_t skill = draws().nextInt(10);
    const bool pairOrWrite = isPairOrWrite(learnMode);
    for (const Value &question : *inputs.wordCodeV) {
        const std::optional<QString> code = MyLearnPanelInputs::codeOf(question);
        const QString key = code.value_or(QString());
        const int64_t answers = getAnswerCount(indexOf(code));
        const int64_t limit = inputs.getMaxTimeMillisec(learnMode, key);
        int64_t time = (draws().nextInt(1000 * skill + 3000) + 1000) * (pairOrWrite ? 5 : 1);
        if (time >= limit)
            time = limit - 1;
        const int64_t faults = randomFaults(learnMode, skill);
        addResult(code, answers, limit, time, faults);

        const MyLearnPanelInputs::Answers wrong = inputs.getWrongAnswerV(key);
        if (faults == 0)
            setFirstAnswerWordCode(code, std::nullopt, key);
        else if (learnMode == u"LEARNWRITE"_s)
            setFirstAnswerWordCode(code, std::nullopt, QString::number(draws().nextInt(4)));
        else if (wrong && !wrong->empty())  // a question without wrong answers has no wrong first answer
            setFirstAnswerWordCode(code, std::nullopt, randomMember(*wrong).value_or(QString()));

        if (learnMode != u"LEARNPAIR"_s || !wrong)
            continue;
        const int64_t mixedUp = faults == 0 ? 0 : faults - 1;
        for (qsizetype j = 0; j < wrong->size(); ++j) {
            const std::optional<QString> member = MyLearnPanelInputs::codeOf(wrong->get(j));
            setFirstAnswerWordCode(code, member, (j < mixedUp ? randomMember(*wrong) : member).value_or(QString()));
        }
    }
}
