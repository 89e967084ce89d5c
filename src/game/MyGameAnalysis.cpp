#include "game/MyGameAnalysis.h"

#include "db/MyWordData.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "util/MyUtilArray.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The fault count of a missing result.
constexpr int64_t missingResult = 100;

const QString writeOptionSuffixes[] = {u" 1x"_s, u" 2x"_s, u" 3x,.."_s};

} // namespace

MyGameAnalysis::MyGameAnalysis(const Game &game) : m_game(game)
{
    m_players = std::min<qsizetype>(m_game.nicknames->size(), qsizetype(m_game.results->size()));
    if (m_game.ownNickname)
        m_own = m_game.nicknames->indexOf(*m_game.ownNickname);
    for (const Card &card : cards())
        m_rows.push_back(rowOf(card));
}

MyGameAnalysis::Row MyGameAnalysis::rowOf(const Card &card)
{
    Row row;
    row.word = card.word;
    row.question = textOf(*card.word, true);
    // One pass over the players, then each option looks its count up.
    QHash<QString, int64_t> counts;
    int64_t unanswered = 0;
    bool ownFinished = false;
    std::optional<QString> ownCode;
    for (qsizetype player = 0; player < m_players; ++player) {
        const auto &results = (*m_game.results)[size_t(player)];
        const std::optional<QString> answer = results ? answerOf(*results, card) : std::nullopt;
        if (answer)
            ++counts[*answer];
        else
            ++unanswered;
        if (player == m_own && results) {
            ownFinished = true;
            ownCode = answer;
            addPractice(card, answer, *results);
        }
    }
    std::vector<Option> options = optionsOf(card);
    for (Option &option : options) {
        option.count = option.noAnswer ? unanswered : counts.value(option.code);
        if (option.right)
            row.good = option.count;
        if (ownFinished && (option.noAnswer ? !ownCode : option.code == ownCode)) {
            row.ownAnswer = option.text;
            row.ownRight = option.right;
        }
    }
    std::erase_if(options, [](const Option &option) { return option.noAnswer && option.count == 0; });
    std::stable_sort(options.begin(), options.end(), [](const Option &a, const Option &b) { return a.count < b.count; });
    row.options.assign(options.rbegin(), options.rend());
    return row;
}

std::vector<MyGameAnalysis::Card> MyGameAnalysis::cards() const
{
    std::vector<Card> cards;
    const MyLearnPanelInputs &inputs = *m_game.inputs;
    const bool pair = m_game.learnMode == u"LEARNPAIR"_s;
    if (!pair && m_game.learnMode != u"LEARNCHOOSE"_s && m_game.learnMode != u"LEARNWRITE"_s)
        return cards;
    for (qsizetype i = 0; i < inputs.wordCodeV->size(); ++i) {
        const auto question = inputs.getMyWordData(i);
        if (!question)
            continue;
        cards.push_back({question, pair ? question : nullptr});
        if (!pair)
            continue;
        if (const auto answers = inputs.getWrongAnswerV(question->wordCode.value_or(QString())))
            for (const Value &answer : *answers)
                if (const auto word = inputs.getMyWordDataForWordCode(answer))
                    cards.push_back({word, question});
    }
    return cards;
}

std::vector<MyGameAnalysis::Option> MyGameAnalysis::optionsOf(const Card &card)
{
    const QString rowCode = card.word->wordCode.value_or(QString());
    const auto wordOption = [&](MyWordData &word) {
        const QString code = word.wordCode.value_or(QString());
        return Option{code, textOf(word, false), 0, code == rowCode, false};
    };
    std::vector<Option> options;
    MyWordData &first = card.group ? *card.group : *card.word;
    options.push_back(wordOption(first));
    options.push_back(Option{QString(), u'(' + m_game.didNotAnswer + u')', 0, false, true});
    if (m_game.learnMode == u"LEARNWRITE"_s) {
        for (const QString &suffix : writeOptionSuffixes)
            options.push_back(Option{m_game.typingError + suffix, m_game.typingError + suffix, 0, false, false});
        return options;
    }
    const auto answers = m_game.inputs->getWrongAnswerV(first.wordCode.value_or(QString()));
    if (answers)
        for (const Value &answer : *answers)
            if (const auto word = m_game.inputs->getMyWordDataForWordCode(answer))
                options.push_back(wordOption(*word));
    return options;
}

std::optional<QString> MyGameAnalysis::answerOf(const MyLearnPanelResults &results, const Card &card) const
{
    const std::optional<QString> &code = card.word->wordCode;
    if (m_game.learnMode == u"LEARNCHOOSE"_s)
        return results.getFirstAnswerWordCode(code, std::nullopt);
    if (m_game.learnMode == u"LEARNPAIR"_s)
        return results.getFirstAnswerWordCode(card.group->wordCode, code);
    const qsizetype at = results.indexOf(code);
    if (at < 0)
        return std::nullopt;
    const int64_t faults = results.faultCountV.get(at);
    if (faults == 0)
        return code;
    if (faults == missingResult)
        return std::nullopt;
    return m_game.typingError + writeOptionSuffixes[std::min<int64_t>(faults, 3) - 1];
}

QString MyGameAnalysis::textOf(MyWordData &word, bool question) const
{
    const bool english = question == m_game.englishToMeaning;
    return (english ? word.getEn() : word.getHu()).value_or(QString());
}

void MyGameAnalysis::addPractice(const Card &card, const std::optional<QString> &answer,
                                 const MyLearnPanelResults &own)
{
    int64_t value = -1;
    if (answer == card.word->wordCode) {
        const qsizetype at = own.indexOf(card.word->wordCode);
        value = at < 0 ? 0 : own.getScore(at);
    }
    for (qsizetype i = 0; i < m_practiceWords.size(); ++i) {
        const auto word = m_practiceWords.elementAt(i).as<MyWordData>();
        if (word && word->wordCode == card.word->wordCode) {
            if (value < m_practiceValues.elementAt(i).toInt())
                m_practiceValues.setElementAt(Value(value), i);
            return;
        }
    }
    m_practiceWords.add(Value(card.word));
    m_practiceValues.add(Value(value));
}

MyVector<Value> MyGameAnalysis::practiceWords() const
{
    MyVector<Value> values = m_practiceValues;
    MyVector<Value> words = m_practiceWords;
    MyUtilArray::sort2VectorsOneDimension(values, words);
    return words;
}

QString MyGameAnalysis::share(int64_t count, int64_t players)
{
    if (players <= 0)
        return u"0.0%"_s;
    int64_t percent = (count * 200 + players) / (2 * players);
    if (percent == 100 && count < players)
        percent = 99;
    return QString::number(percent) + u".0%"_s;
}

double MyGameAnalysis::barValue(int64_t count, int64_t players)
{
    if (players <= 0)
        return 0;
    return count == 0 ? 1.0 / (50.0 * double(players)) : double(count) / double(players);
}
