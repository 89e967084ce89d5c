#include "db/MyWordData.h"
#include "learn/MyPairBoard.h"
#include "mp3/MyPlayMp3Queue.h"
#include "support/TestName.h"
#include "uiutilandroid/View.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Click = MyPairBoard::Click;

Value wordOf(const char16_t *code)
{
    const QString text = QString::fromUtf16(code);
    return Value(MyWordData::fromQuiz(text, text, text, Value(), std::nullopt));
}

// Left column A, B, C; right column C, A, B: A pairs 11-22, B 21-32, C 31-12.
MyPairBoard boardOfThree()
{
    MyPairBoard board;
    for (const char16_t *code : {u"A", u"B", u"C"})
        board.last5MyWordDataV.add(wordOf(code));
    for (const char16_t *code : {u"C", u"A", u"B"})
        board.last5MyWordData2V.add(wordOf(code));
    board.startRound();
    for (int row = 4; row <= 5; ++row) {
        board.setOuterVisibility(row * 10 + 1, View::GONE);
        board.setOuterVisibility(row * 10 + 2, View::GONE);
    }
    return board;
}

TEST(PairBoardTest, PartnersAreFoundByWordCodeInTheOtherColumn)
{
    const MyPairBoard board = boardOfThree();
    EXPECT_EQ(board.getPairObjectPos(11), 22);
    EXPECT_EQ(board.getPairObjectPos(22), 11);
    EXPECT_EQ(board.getPairObjectPos(31), 12);
    EXPECT_EQ(board.getPairObjectPos(41), -1) << "a row without a word";
    EXPECT_EQ(board.getPairObjectPos(-1), -1);
    EXPECT_EQ(board.getPairObjectPos(13), -1);
    EXPECT_EQ(board.getLast5MyWordDataIndex(QStringLiteral("C")), 2);
}

struct ClickStep {
    int box;
    Click expected;
};

struct SequenceCase {
    const char *name;
    std::vector<ClickStep> steps;
    int wrongCount, foundPairCount, selected;
    bool waiting;
};

class PairClickSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(PairClickSequenceTest, DecidesEachClick)
{
    const SequenceCase &c = GetParam();
    MyPairBoard board = boardOfThree();
    for (size_t i = 0; i < c.steps.size(); ++i)
        EXPECT_EQ(board.click(c.steps[i].box), c.steps[i].expected) << "click " << i + 1;
    EXPECT_EQ(board.wrongCount, c.wrongCount);
    EXPECT_EQ(board.foundPairCount, c.foundPairCount);
    EXPECT_EQ(board.selectedObjectPos, c.selected);
    EXPECT_EQ(board.waitingForPair, c.waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, PairClickSequenceTest,
    ::testing::Values(
        SequenceCase{"same column mismatch", {{11, Click::Select}, {21, Click::Mismatch}}, 1, 0, 11, false},
        SequenceCase{"deselect", {{11, Click::Select}, {11, Click::Deselect}}, 0, 0, -1, true},
        SequenceCase{"match", {{11, Click::Select}, {22, Click::Match}}, 0, 1, 11, false},
        SequenceCase{"during the red the pair is ignored, others wait",
                     {{11, Click::Select}, {32, Click::Mismatch}, {11, Click::Ignored}, {22, Click::Ignored},
                      {21, Click::Deferred}},
                     1, 0, 11, false},
        SequenceCase{"during a match's voice a third box waits",
                     {{21, Click::Select}, {32, Click::Match}, {32, Click::Ignored}, {31, Click::Deferred}}, 0, 1, 21,
                     false},
        SequenceCase{"an empty row is ignored", {{41, Click::Ignored}, {52, Click::Ignored}}, 0, 0, -1, true}),
    [](const auto &info) { return testName(info.param.name); });

TEST(PairBoardTest, ColoursFollowTheClicksAndTheResetClearsThem)
{
    MyPairBoard board = boardOfThree();
    board.click(11);
    EXPECT_EQ(board.innerColor(11), MyPairBoard::selectedColor());
    board.click(12);
    EXPECT_EQ(board.innerColor(11), MyPairBoard::mismatchedColor());
    EXPECT_EQ(board.innerColor(12), MyPairBoard::mismatchedColor());
    EXPECT_EQ(qAlpha(MyPairBoard::mismatchedColor()), 150);
    board.resetSelection();
    EXPECT_EQ(board.innerColor(11), MyPairBoard::neutralColor());
    EXPECT_TRUE(board.waitingForPair);
    board.click(31);
    board.click(12);
    EXPECT_EQ(board.innerColor(31), MyPairBoard::matchedColor());
}

TEST(PairBoardTest, ADeferredClickDropsTheScriptsWaitsAndVoicesAndQueuesOnce)
{
    MyPlayMp3Queue queue;
    for (const Value &item : {Value(QByteArray("voice")), Value(u"INVISIBLE:11"), Value(u"WAIT:1000"),
                              Value(u"INVISIBLE:22"), Value(u"CHECK_WAIT_PAIR")})
        queue.add(item);
    MyPairBoard::deferClick(queue, 31);
    MyPairBoard::deferClick(queue, 41);
    EXPECT_EQ(queue.toString(), u"[INVISIBLE:11, INVISIBLE:22, CHECK_PAIR, operation_MARK_PAIR:31]");
}

} // namespace
