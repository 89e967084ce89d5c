// The Pair page: clicks with the real mouse as sequences over the board, the round's one result,
// silent boxes, and a game's time-up.

#include "QuizPageFixture.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

class QuizPair : public QuizPageFixture {
protected:
    void SetUp() override
    {
        QuizPageFixture::SetUp();
        results = std::make_shared<MyLearnPanelResults>(u"LEARNPAIR"_s);
    }
    // A board of five words: the question and the four others as its wrong answers.
    std::shared_ptr<MyLearnPairSubPanel> openBoard(std::shared_ptr<MyLearnProperties> s,
                                                   const QStringList &codes = {u"101"_s})
    {
        putModule(fiveWords());
        showWindow();
        return openPair(s, quizInputs(codes, {u"100"_s, u"101"_s, u"102"_s, u"103"_s, u"104"_s}));
    }
    // "L2" is the left box of row 2, "P2" its partner in the right column: the box showing a
    // meaning the fixture gave the left box's word.
    static int boxOf(const MyLearnPairSubPanel &page, const QString &role)
    {
        const int left = role.mid(1).toInt() * 10 + 1;
        return role.startsWith(u'L') ? left : partnerOf(page, left);
    }
    static int partnerOf(const MyLearnPairSubPanel &page, int left)
    {
        const QStringList meanings = meaningsOf(textOf(page, left));
        for (int row = 1; row <= MyPairBoard::rowCount; ++row)
            if (meanings.contains(textOf(page, row * 10 + 2)))
                return row * 10 + 2;
        return -1;
    }
    static QString textOf(const MyLearnPairSubPanel &page, int boxCode)
    {
        return page.boxes[size_t(MyPairBoard::boxIndex(boxCode))].text.getText().value_or(QString());
    }
    void click(MyLearnPairSubPanel &page, int boxCode)
    {
        ASSERT_GE(boxCode, 0) << "no such box";
        tapModel(page.boxes[size_t(MyPairBoard::boxIndex(boxCode))].inner);
    }
};

// A click ("L1", "P1", ...) after a wait on virtual time.
struct Step {
    const char16_t *box;
    int64_t waitBeforeMs = 0;
};

struct ClickSequence {
    const char *name;
    bool voiced;
    std::vector<Step> steps;
    const char16_t *selected; // "" for none
    int wrongCount, foundPairCount;
    std::vector<const char16_t *> hidden;
};

class QuizPairClicks : public QuizPair, public ::testing::WithParamInterface<ClickSequence> {};

TEST_P(QuizPairClicks, EndsInTheExpectedBoardState)
{
    const ClickSequence &c = GetParam();
    const auto page = openBoard(session(u"LEARNPAIR"_s, c.voiced ? 1 : 0));
    for (const Step &step : c.steps) {
        advance(step.waitBeforeMs);
        click(*page, boxOf(*page, QString::fromUtf16(step.box)));
    }
    const QString selected = QString::fromUtf16(c.selected);
    EXPECT_EQ(page->board.selectedObjectPos, selected.isEmpty() ? -1 : boxOf(*page, selected));
    EXPECT_EQ(page->board.wrongCount, c.wrongCount);
    EXPECT_EQ(page->board.foundPairCount, c.foundPairCount);
    for (const char16_t *role : c.hidden)
        EXPECT_EQ(page->board.outerVisibility(boxOf(*page, QString::fromUtf16(role))), View::INVISIBLE)
            << QString::fromUtf16(role).toStdString();
    // A selected box waiting for its partner is grey; a matched one keeps its green until the reset.
    if (!selected.isEmpty()) {
        EXPECT_EQ(page->board.innerColor(boxOf(*page, selected)),
                  c.foundPairCount > 0 && !page->board.waitingForPair ? MyPairBoard::matchedColor()
                                                                      : MyPairBoard::selectedColor());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, QuizPairClicks,
    ::testing::Values(
        ClickSequence{"same column is a mismatch", false, {{u"L1"}, {u"L2"}, {u"L3", 1100}}, u"L3", 1, 0, {}},
        ClickSequence{"the selected box again deselects", false, {{u"L1"}, {u"L1"}}, u"", 0, 0, {}},
        ClickSequence{"during the red the pair is ignored and another box is selected at once",
                      false,
                      {{u"L1"}, {u"P2"}, {u"L1", 200}, {u"P1", 100}, {u"L3", 100}},
                      u"L3",
                      1,
                      0,
                      {}},
        ClickSequence{"a third box during a match's voice hides the pair and is selected",
                      true,
                      {{u"L1", 1100}, {u"P1", 1100}, {u"L2", 200}},
                      u"L2",
                      0,
                      1,
                      {u"L1", u"P1"}},
        ClickSequence{"a matched box during its voice is ignored",
                      true,
                      {{u"L1", 1100}, {u"P1", 1100}, {u"L1", 200}},
                      u"L1",
                      0,
                      1,
                      {}}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(QuizPair, SilentBoxesPlayNothingAndTheRoundReportsOnce)
{
    const auto page = openBoard(session(u"LEARNPAIR"_s, 0), {u"101"_s, u"102"_s});
    audio.log.clear();
    speech.log.clear();
    click(*page, 11);
    EXPECT_EQ(page->board.selectedObjectPos, 11);
    EXPECT_TRUE(page->board.waitingForPair) << "the first click's script is the pause alone";
    EXPECT_TRUE(queue(*page).isEmpty());
    click(*page, partnerOf(*page, 11));
    advance(100);
    for (int row = 2; row <= 5; ++row) {
        click(*page, row * 10 + 1);
        click(*page, partnerOf(*page, row * 10 + 1));
        advance(100);
    }
    EXPECT_TRUE(audio.log.filter(u"play"_s).isEmpty());
    EXPECT_TRUE(speech.log.filter(u"say"_s).isEmpty());
    ASSERT_EQ(results->wordCodeV.size(), 1);
    EXPECT_EQ(resultOf(u"101"_s)[0], 5);
    EXPECT_EQ(resultOf(u"101"_s)[3], 0);
    EXPECT_EQ(page->curWordCode, u"102"_s) << "the round's end runs the next round";
    EXPECT_EQ(page->board.foundPairCount, 0);
}

TEST_F(QuizPair, AGamesTimeUpCountsAFaultWithoutAResultAndMovesOnAfterItsWait)
{
    auto s = session(u"LEARNPAIR"_s);
    s->gameMode = true;
    const auto page = openBoard(s, {u"101"_s, u"102"_s});
    EXPECT_EQ(page->playStopButton.visibility, View::GONE);
    EXPECT_EQ(page->countdown.timerTextView.getText(), u"50"_s);
    click(*page, 11);
    click(*page, 21);
    advance(50000);
    EXPECT_EQ(page->board.wrongCount, 2) << "the mismatch and the time-up";
    EXPECT_TRUE(results->wordCodeV.empty());
    advance(1400);
    EXPECT_EQ(page->curWordCode, u"101"_s);
    advance(200);
    EXPECT_EQ(page->curWordCode, u"102"_s);
}

} // namespace
