// The answer analysis over its edge list: the shares as they read, the options of a card in
// their order with their counts, the write-fault options, the cards of a pair game and the own
// player's words to practise. The questions are records of the test's own words.

#include "db/MyWordData.h"
#include "game/MyGameAnalysis.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "support/TestName.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ShareCase {
    const char *name;
    int64_t count;
    int64_t players;
    const char *shown;
};

class GameAnalysisShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(GameAnalysisShare, ReadsAsAWholeNumberWithPointZero)
{
    EXPECT_EQ(MyGameAnalysis::share(GetParam().count, GetParam().players), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Edges, GameAnalysisShare,
                         ::testing::Values(ShareCase{"three of four", 3, 4, "75.0%"},
                                           ShareCase{"two of three", 2, 3, "67.0%"},
                                           ShareCase{"all three", 3, 3, "100.0%"},
                                           ShareCase{"one missing of 200", 199, 200, "99.0%"},
                                           ShareCase{"one of 200", 1, 200, "1.0%"},
                                           ShareCase{"no player", 0, 0, "0.0%"}),
                         [](const auto &info) { return testName(info.param.name); });

// "en1" means "hu1", and so on; the codes are "c1" …
std::shared_ptr<MyWordData> word(int i)
{
    const QString n = QString::number(i);
    return MyWordData::fromQuiz(u"c"_s + n, u"en"_s + n, u"hu"_s + n, Value(), std::nullopt);
}

class GameAnalysisRows : public ::testing::Test {
protected:
    // Questions of the given words, each with the given wrong answers.
    void questions(const std::vector<std::pair<int, std::vector<int>>> &rows)
    {
        for (const auto &[question, wrong] : rows) {
            inputs.wordCodeV->add(Value(word(question)));
            auto answers = std::make_shared<MyVector<Value>>();
            for (const int w : wrong)
                answers->add(Value(word(w)));
            inputs.wrongAnswerHashMap->put(u"c"_s + QString::number(question), answers);
        }
    }
    std::shared_ptr<MyLearnPanelResults> player(const QString &name)
    {
        nicknames.add(name);
        results.push_back(std::make_shared<MyLearnPanelResults>(mode));
        return results.back();
    }
    MyGameAnalysis analyse(std::optional<QString> own = std::nullopt)
    {
        game.learnMode = mode;
        game.inputs = &inputs;
        game.nicknames = &nicknames;
        game.results = &results;
        game.ownNickname = std::move(own);
        game.didNotAnswer = u"Didn't answer"_s;
        game.typingError = u"Typing error"_s;
        return MyGameAnalysis(game);
    }
    static QStringList optionsOf(const MyGameAnalysis::Row &row)
    {
        QStringList shown;
        for (const auto &option : row.options)
            shown << option.text + u' ' + QString::number(option.count) + (option.right ? u" right"_s : QString());
        return shown;
    }

    QString mode = u"LEARNCHOOSE"_s;
    MyLearnPanelInputs inputs;
    MyVector<QString> nicknames;
    std::vector<std::shared_ptr<MyLearnPanelResults>> results;
    MyGameAnalysis::Game game;
};

TEST_F(GameAnalysisRows, ThreeOfFourRightShowTheRightWordFirstThenTheChosenWrongOneThenTheRest)
{
    questions({{1, {2, 3, 4}}});
    for (const QString name : {u"Ann"_s, u"Bob"_s, u"Cid"_s})
        player(name)->setFirstAnswerWordCode(u"c1"_s, std::nullopt, u"c1"_s);
    player(u"Dan"_s)->setFirstAnswerWordCode(u"c1"_s, std::nullopt, u"c3"_s);
    const MyGameAnalysis analysis = analyse();
    ASSERT_EQ(analysis.rows().size(), 1u);
    const auto &row = analysis.rows()[0];
    EXPECT_EQ(row.question, u"en1"_s);
    EXPECT_EQ(MyGameAnalysis::share(row.good, analysis.players()), u"75.0%"_s);
    EXPECT_EQ(optionsOf(row), (QStringList{u"hu1 3 right"_s, u"hu3 1"_s, u"hu4 0"_s, u"hu2 0"_s}))
        << "no row for no answer; equal counts in the order the sort leaves them";
    EXPECT_FALSE(row.ownAnswer) << "the teacher's view";
    EXPECT_DOUBLE_EQ(MyGameAnalysis::barValue(0, 4), 1.0 / 200) << "a sliver of a bar";
}

TEST_F(GameAnalysisRows, AWriteGameCountsFaultsUnderTheTypingErrorOptions)
{
    mode = u"LEARNWRITE"_s;
    questions({{1, {}}});
    player(u"Ann"_s)->addResult(u"c1"_s, 4, 30000, 1000, 0);
    player(u"Bob"_s)->addResult(u"c1"_s, 4, 30000, 1000, 1);
    player(u"Cid"_s)->addResult(u"c1"_s, 4, 30000, 1000, 4);
    player(u"Dan"_s);
    const MyGameAnalysis analysis = analyse();
    ASSERT_EQ(analysis.rows().size(), 1u);
    EXPECT_EQ(optionsOf(analysis.rows()[0]),
              (QStringList{u"Typing error 3x,.. 1"_s, u"Typing error 1x 1"_s, u"(Didn't answer) 1"_s, u"hu1 1 right"_s,
                           u"Typing error 2x 0"_s}));
}

TEST_F(GameAnalysisRows, APairGameOfTwoQuestionsHasTenCardsOfTheirGroups)
{
    mode = u"LEARNPAIR"_s;
    questions({{1, {2, 3, 4, 5}}, {6, {7, 8, 9, 10}}});
    player(u"Ann"_s)->setFirstAnswerWordCode(u"c6"_s, u"c8"_s, u"c8"_s);
    const MyGameAnalysis analysis = analyse();
    ASSERT_EQ(analysis.rows().size(), 10u);
    QStringList questionsShown;
    for (const auto &row : analysis.rows())
        questionsShown << row.question;
    EXPECT_EQ(questionsShown, (QStringList{u"en1"_s, u"en2"_s, u"en3"_s, u"en4"_s, u"en5"_s, u"en6"_s, u"en7"_s,
                                           u"en8"_s, u"en9"_s, u"en10"_s}));
    const auto &eighth = analysis.rows()[7];
    EXPECT_EQ(eighth.options.size(), 5u) << "the five words of the group; everybody answered";
    EXPECT_EQ(eighth.good, 1);
    EXPECT_TRUE(eighth.options.front().right && eighth.options.front().text == u"hu8"_s);
}

TEST_F(GameAnalysisRows, PracticeTakesTheMissedWordsThenTheRightOneOfTheLowestScore)
{
    questions({{1, {2}}, {3, {4}}, {5, {6}}, {7, {8}}, {9, {10}}});
    const auto own = player(u"Ann"_s);
    // Right: c1 fast, c5 slow, c9 middling; wrong: c3, c7.
    own->addResult(u"c1"_s, 4, 30000, 1000, 0);
    own->addResult(u"c3"_s, 4, 30000, 5000, 1);
    own->addResult(u"c5"_s, 4, 30000, 29000, 0);
    own->addResult(u"c7"_s, 4, 30000, 5000, 1);
    own->addResult(u"c9"_s, 4, 30000, 15000, 0);
    for (const int right : {1, 5, 9})
        own->setFirstAnswerWordCode(u"c"_s + QString::number(right), std::nullopt, u"c"_s + QString::number(right));
    own->setFirstAnswerWordCode(u"c3"_s, std::nullopt, u"c4"_s);
    own->setFirstAnswerWordCode(u"c7"_s, std::nullopt, u"c8"_s);
    player(u"Bob"_s);
    const MyGameAnalysis analysis = analyse(u"Ann"_s);
    ASSERT_TRUE(analysis.rows()[1].ownAnswer);
    EXPECT_EQ(*analysis.rows()[1].ownAnswer, u"hu4"_s);
    EXPECT_FALSE(analysis.rows()[1].ownRight);
    EXPECT_TRUE(analysis.rows()[0].ownRight);
    QStringList first;
    const MyVector<Value> practice = analysis.practiceWords();
    for (qsizetype i = 0; i < 3 && i < practice.size(); ++i)
        first << practice.elementAt(i).as<MyWordData>()->wordCode.value_or(QString());
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(QSet<QString>(first.begin(), first.begin() + 2), (QSet<QString>{u"c3"_s, u"c7"_s}));
    EXPECT_EQ(first[2], u"c5"_s) << "the slowest right answer scored lowest";
}

} // namespace
