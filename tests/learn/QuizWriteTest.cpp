// The Write page: a word typed key by key with the real mouse, wrong keys, accents, the known
// rules of both variants, the replay cost, a text with nothing to type, and a game's countdown.

#include "QuizPageFixture.h"

#include "learn/MyKnownRules.h"
#include "support/CommitCounter.h"
#include "support/ScriptedRandom.h"
#include "support/TestName.h"
#include "uiutil/MyMessageBar.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class QuizWrite : public QuizPageFixture {
protected:
    void SetUp() override
    {
        QuizPageFixture::SetUp();
        results = std::make_shared<MyLearnPanelResults>(u"LEARNWRITE"_s);
        // Filler keys b, d, e, g, h, i, j, k first, then the alphabet so that draws never run out.
        ScriptedRandom &random = installScriptedRandom();
        random.script({1, 3, 4, 6, 7, 8, 9, 10});
        for (int round = 0; round < 4; ++round)
            for (int64_t letter = 0; letter < 26; ++letter)
                random.script({letter});
    }
    std::shared_ptr<MyLearnWriteSubPanel> openWords(std::shared_ptr<MyLearnProperties> s, const QStringList &codes)
    {
        putModule({{u"200"_s, u"dog"_s, u"kutya"_s, QString(), QString(), false},
                   {u"201"_s, u"caf\u00e9"_s, u"kav\u00e9zo"_s, QString(), QString(), false},
                   {u"202"_s, u"?!"_s, u"kerdes"_s, QString(), QString(), false}});
        showWindow();
        return openWrite(s, inputs(codes));
    }
    static std::shared_ptr<MyLearnProperties> writeSession(bool enHu)
    {
        auto s = session(u"LEARNWRITE"_s, 0);
        s->dizeWordMode = enHu;
        return s;
    }
    void press(MyLearnWriteSubPanel &page, QChar letter)
    {
        for (int i = 0; i < MyWriteKeyboard::keyCount; ++i)
            if (page.keyboard.keyLabel(i) == QString(letter)) {
                tapModel(page.keyboardButtonV[size_t(i)]);
                return;
            }
        ADD_FAILURE() << "no key " << QString(letter).toStdString();
    }
    void type(MyLearnWriteSubPanel &page, const QString &letters)
    {
        for (const QChar letter : letters)
            press(page, letter);
    }
    static QString shown(const MyLearnWriteSubPanel &page)
    {
        return page.enWordTextView.getText().value_or(QString()).remove(QChar(0x2006));
    }
    QString keyStyle(const MyLearnWriteSubPanel &page, QChar letter) const
    {
        for (int i = 0; i < MyWriteKeyboard::keyCount; ++i)
            if (page.keyboard.keyLabel(i) == QString(letter))
                return page.keyboardButtonV[size_t(i)].buttonStyle.value_or(QString());
        return QString();
    }
};

TEST_F(QuizWrite, AWordTypedKeyByKeyWithTheMouseIsReportedWithoutFaults)
{
    const auto page = openWords(writeSession(true), {u"200"_s});
    EXPECT_EQ(shown(*page), u"___"_s);
    type(*page, u"do"_s);
    EXPECT_EQ(shown(*page), u"do_"_s);
    type(*page, u"g"_s);
    EXPECT_EQ(shown(*page), u"dog"_s);
    EXPECT_EQ(resultOf(u"200"_s)[0], 4);
    EXPECT_EQ(resultOf(u"200"_s)[3], 0);
    for (const Button &key : page->keyboardButtonV)
        EXPECT_FALSE(key.enabled);
}

TEST_F(QuizWrite, WrongKeysTurnRedUntilARightOneAndAPlainLetterIsNoAccent)
{
    const auto page = openWords(writeSession(true), {u"201"_s});
    type(*page, u"c"_s);
    type(*page, u"ek"_s);
    EXPECT_EQ(page->wrongCount, 2);
    EXPECT_EQ(keyStyle(*page, u'e'), u"red"_s);
    EXPECT_EQ(keyStyle(*page, u'k'), u"red"_s);
    type(*page, u"a"_s);
    EXPECT_EQ(keyStyle(*page, u'e'), u"orange"_s);
    EXPECT_EQ(keyStyle(*page, u'k'), u"orange"_s);
    type(*page, u"fe"_s);
    EXPECT_EQ(page->wrongCount, 3) << "the plain e is a fault for \u00e9";
    advance(150);
    ASSERT_TRUE(MyMessageBar::current());
    EXPECT_EQ(MyMessageBar::current()->text(), u"\u00e9"_s);
    type(*page, u"\u00e9"_s);
    EXPECT_EQ(shown(*page), u"caf\u00e9"_s);
    EXPECT_EQ(resultOf(u"201"_s)[3], 3);
}

struct KnownCase {
    const char *name;
    bool enHu;
    int earlierFaultFreeResults;
    int replays;
    const char16_t *wrongKeys;
    bool known;
};

class QuizWriteKnown : public QuizWrite, public ::testing::WithParamInterface<KnownCase> {};

TEST_P(QuizWriteKnown, FollowsTheKnownRules)
{
    const KnownCase &c = GetParam();
    for (int i = 0; i < c.earlierFaultFreeResults; ++i) {
        auto earlier = std::make_shared<MyLearnPanelResults>(u"LEARNCHOOSE"_s);
        earlier->addResult(u"200"_s, 4, 30000, 1000, 0);
        allResults->add(earlier);
    }
    allResults->add(results);
    const auto page = openWords(writeSession(c.enHu), {u"200"_s});
    for (int i = 0; i < c.replays; ++i)
        tapModel(page->enWordFlagImageButton);
    advance(2000);
    type(*page, QString::fromUtf16(c.wrongKeys));
    type(*page, u"dog"_s);
    EXPECT_EQ(db->isLearnWordKnown(u"200"_s), c.known);
}

INSTANTIATE_TEST_SUITE_P(Rules, QuizWriteKnown,
                         ::testing::Values(KnownCase{"HUEN two faults", false, 0, 0, u"ek", true},
                                           KnownCase{"HUEN three faults", false, 0, 0, u"ekh", false},
                                           KnownCase{"HUEN two replays", false, 0, 2, u"", false},
                                           KnownCase{"ENEN after three fault free results", true, 3, 0, u"", true},
                                           KnownCase{"ENEN after two", true, 2, 0, u"", false}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(QuizWrite, AHuEnAnswerAlsoRunsTheCheckedCommand)
{
    const auto page = openWords(writeSession(false), {u"200"_s});
    type(*page, u"dog"_s);
    EXPECT_TRUE(db->isLearnWordKnown(u"200"_s));
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learn_stat WHERE last_operation = 'CHECK_CHECKED'"_s), 1);
}

// The last key makes the word known and runs the checked command (whose statistics count even
// though the level may not rise yet): one step, one commit.
TEST_F(QuizWrite, TheKnownAndCheckedStepOfTheLastKeyIsOneCommit)
{
    const auto page = openWords(writeSession(false), {u"200"_s});
    type(*page, u"do"_s);
    const CommitCounter commits(db->handle());
    type(*page, u"g"_s);
    EXPECT_EQ(MyKnownRules::getBoxNumber(u"200"_s), 2) << "known; checking it waits for its interval";
    EXPECT_EQ(scalar(u"SELECT count(*) FROM learn_stat WHERE last_operation = 'CHECK_CHECKED'"_s), 1);
    EXPECT_EQ(commits.count(), 1);
}

TEST_F(QuizWrite, ATextWithNothingToTypeMovesOnWithoutAResult)
{
    const auto page = openWords(writeSession(true), {u"202"_s, u"200"_s});
    advance(500);
    EXPECT_EQ(page->curWordCode, u"200"_s);
    EXPECT_EQ(resultOf(u"202"_s)[0], -1);
}

TEST_F(QuizWrite, AGamesCountdownMovesOnEveryTickWithoutInput)
{
    auto s = writeSession(true);
    s->gameMode = true;
    const auto page = openWords(s, {u"200"_s});
    EXPECT_EQ(page->playStopButton.visibility, View::GONE);
    EXPECT_EQ(page->timerFrameLayout.visibility, View::VISIBLE);
    EXPECT_EQ(page->countdown.timerTextView.getText(), u"50"_s);
    advance(1000);
    QLabel *seconds = qobject_cast<QLabel *>(widgetOf(page->countdown.timerTextView));
    if (seconds) {
        EXPECT_EQ(seconds->text(), u"49"_s) << "the page redrew with the tick";
    }
    EXPECT_EQ(page->countdown.timerTextView.getText(), u"49"_s);
}

TEST_F(QuizWrite, AGameCountsShownWordsOnlyAgainstComputerOpponents)
{
    const std::pair<bool, bool> cases[] = {{false, false}, {true, false}, {true, true}};
    int64_t expected = 0;
    putModule({{u"200"_s, u"dog"_s, u"kutya"_s, QString(), QString(), false}});
    showWindow();
    for (const auto &[game, computer] : cases) {
        auto s = writeSession(true);
        s->gameMode = game;
        s->againstComputerOpponents = computer;
        if (!game || computer)
            expected += 1;
        openWrite(s, inputs({u"200"_s}));
        advance(500);
        EXPECT_EQ(cell(wordRow(u"200"_s), "displayed").toLongLong(), expected) << game << computer;
        main->goBack(false);
        settle();
    }
}

} // namespace
