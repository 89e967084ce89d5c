#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MyLearnPanelInputs;
class MyLearnPanelResults;
class MyWordData;

// How the finished players of a game answered, question by question: one row per card, the
// players' answers counted over the card's options, and the own player's words to practise.
class MyGameAnalysis {
public:
    struct Option {
        QString code;
        QString text;
        int64_t count = 0;
        bool right = false;
        bool noAnswer = false;
    };
    struct Row {
        std::shared_ptr<MyWordData> word;
        // The question as rich text: the opposite side of the options.
        QString question;
        int64_t good = 0;
        // Most chosen first; the no-answer option only when somebody did not answer.
        std::vector<Option> options;
        // The own player's answer, when the own player finished.
        std::optional<QString> ownAnswer;
        bool ownRight = false;
    };
    struct Game {
        QString learnMode;
        // The game asks from English to the meaning: the options show meanings.
        bool englishToMeaning = true;
        const MyLearnPanelInputs *inputs = nullptr;
        const MyVector<QString> *nicknames = nullptr;
        const std::vector<std::shared_ptr<MyLearnPanelResults>> *results = nullptr;
        std::optional<QString> ownNickname;
        // The texts of the no-answer option (without its brackets) and of a typing error.
        QString didNotAnswer;
        QString typingError;
    };

    explicit MyGameAnalysis(const Game &game);

    int64_t players() const { return m_players; }
    const std::vector<Row> &rows() const { return m_rows; }
    // The own player's words, missed ones first, then by the lowest score.
    MyVector<Value> practiceWords() const;

    // The share of count in players, as "67.0%": rounded, halves up, and never 100 while one is
    // missing; 0 with no player.
    static QString share(int64_t count, int64_t players);
    // The filled part of a bar: a sliver for nobody, so the bar still shows.
    static double barValue(int64_t count, int64_t players);

private:
    struct Card {
        std::shared_ptr<MyWordData> word;
        std::shared_ptr<MyWordData> group;
    };
    std::vector<Card> cards() const;
    Row rowOf(const Card &card);
    std::vector<Option> optionsOf(const Card &card);
    std::optional<QString> answerOf(const MyLearnPanelResults &results, const Card &card) const;
    QString textOf(MyWordData &word, bool question) const;
    void addPractice(const Card &card, const std::optional<QString> &answer, const MyLearnPanelResults &own);

    const Game &m_game;
    int64_t m_players = 0;
    qsizetype m_own = -1;
    std::vector<Row> m_rows;
    MyVector<Value> m_practiceWords;
    MyVector<Value> m_practiceValues;
};
