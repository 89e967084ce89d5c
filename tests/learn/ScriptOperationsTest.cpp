#include "db/MyWordData.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"

#include "support/AlertDriver.h"
#include "support/QtPrinters.h"
#include "support/ScriptPage.h"
#include "support/TestName.h"

#include <QDialog>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray usVoice("US"), brVoice("BR"), huVoice1("HU1");

// A queue as one line: clips by their bytes in braces, other items by their text, tabs as "|".
QString describe(const auto &items)
{
    QStringList parts;
    for (const Value &item : items)
        parts.append(item.kind() == Value::Kind::Bytes ? u"{"_s + QString::fromLatin1(item.toBytes()) + u"}"_s
                                                      : item.toString().replace(u'\t', u'|'));
    return parts.join(u" / "_s);
}

std::shared_ptr<MyWordData> word(const QString &english, const QStringList &meanings)
{
    auto w = std::make_shared<MyWordData>(u"W==1"_s);
    w->enWord = english;
    w->brWord = english;
    w->huWordV = MyVector<QString>();
    for (const QString &meaning : meanings)
        w->huWordV->add(meaning);
    w->huWordMp3V = MyVector<Value>();
    w->enExampleV = MyVector<QString>();
    w->huExampleV = MyVector<QString>();
    return w;
}

struct MacroCase {
    const char *name;
    const char16_t *placeholder;
    const char16_t *english;
    QStringList meanings;
    const char16_t *expected;
};

class Macros : public ::testing::TestWithParam<MacroCase> {
protected:
    void SetUp() override
    {
        settings.langEn = u"en"_s;
        settings.langHu = u"hu"_s;
        settings.waitBeforeWordRepeats = 2000;
        settings.firstWaitBetweenDiZeWords = 1000;
        settings.waitBetweenDiZeWords = 700;
        settings.waitBeforeExampleRepeats = 3500;
        settings.firstWaitBetweenDiZeExamples = 5000;
    }
    MyLearnProperties settings;
};

TEST_P(Macros, ExpandToTheirItems)
{
    const MacroCase &c = GetParam();
    auto w = word(QString::fromUtf16(c.english), c.meanings);
    w->huWordMp3V->add(huVoice1);
    EXPECT_EQ(describe(MyLearnUtil::getReplaceOperationV(settings, *w, QString::fromUtf16(c.placeholder))),
              QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Placeholders, Macros,
    ::testing::Values(
        MacroCase{"word first diff below zero", u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_WORDS_FIRST_DIFF", u"go", {}, u""},
        MacroCase{"example first diff uses the word wait", u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_EXAMPLES_FIRST_DIFF",
                  u"go", {}, u"WAIT:3000"},
        MacroCase{"wait before a word", u"ADD_OPERATION_WAIT_BEFORE_WORD_REPEATS", u"go", {}, u"WAIT:2000"},
        MacroCase{"a zero wait adds nothing", u"ADD_OPERATION_WAIT_BETWEEN_EN_HU_EXAMPLES", u"go", {}, u""},
        MacroCase{"meaning voices with a voice for the first",
                  u"ADD_OPERATION_HU_WORD_VOICES",
                  u"go",
                  {u"1. megy"_s, u"2. jár"_s, u"3. halad"_s},
                  u"{HU1} / WAIT:700 / SPEAK:HU|2. jár / WAIT:700 / SPEAK:HU|3. halad"},
        MacroCase{"a short word is read and spelled", u"ADD_OPERATION_US_WORD_IN_HU_VOICE", u"ice cream", {},
                  u"SPEAK:HU|ice, cream / WAIT:200 / SPEAK:HU|i, c, e,  , c, r, e, a, m,  / WAIT:200 / "
                  u"SPEAK:HU|ice, cream"},
        MacroCase{"a 10-character word is only read", u"ADD_OPERATION_US_WORD_IN_HU_VOICE", u"icy creams", {},
                  u"SPEAK:HU|icy, creams"},
        MacroCase{"meaning by index", u"ADD_OPERATION_HU_WORD_VOICE_NUMBER:1", u"go", {u"megy"_s, u"jár"_s},
                  u"SPEAK:HU|jár"},
        MacroCase{"US word without a voice", u"ADD_OPERATION_US_WORD_VOICE", u"go", {}, u"SPEAK:EN|go"},
        MacroCase{"British word without a voice", u"ADD_OPERATION_BR_WORD_VOICE", u"go", {}, u"SPEAK:EN-GB|go"},
        MacroCase{"unknown", u"ADD_OPERATION_SOMETHING", u"go", {}, u""}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(Macros, AnIndexOutsideTheTextsFails)
{
    auto w = word(u"go"_s, {u"megy"_s});
    EXPECT_THROW(MyLearnUtil::getReplaceOperationV(settings, *w, u"ADD_OPERATION_HU_WORD_VOICE_NUMBER:3"_s),
                 MyRangeError);
    EXPECT_THROW(MyLearnUtil::getReplaceOperationV(settings, *w, u"ADD_OPERATION_US_EXAMPLE_VOICE_NUMBER:0"_s),
                 MyRangeError);
}

// --- replays

class Replays : public ScriptFixture {
protected:
    ScriptPage page{scheduler, u".test.mp3"_s, u".test2.mp3"_s};
    MyPlayMp3 &player = *page.player;
};

TEST_F(Replays, EnglishWordWithBothVoicesQueuesTheTwoClipsAndStop)
{
    page.queue({u"old"_s, u"STOP"_s, u"rest"_s});
    auto w = word(u"lift"_s, {u"lift"_s});
    w->enWordMp3 = usVoice;
    w->brWordMp3 = brVoice;
    player.listener = nullptr;  // the queue as the replay leaves it
    MyLearnUtil::operation_PLAY_EN_WORD(u""_s, player, w, true);
    EXPECT_EQ(describe(player.operationV), u"{US} / {BR} / STOP / rest"_s);
}

TEST_F(Replays, ExamplesOfAWordWithoutExamplesOnlyHalt)
{
    player.listener = nullptr;
    MyLearnUtil::operation_PLAY_HU_EXAMPLES(u"hu"_s, player, word(u"go"_s, {u"megy"_s}));
    EXPECT_EQ(describe(player.operationV), u"STOP"_s);
}

TEST_F(Replays, ARunningReplayInterruptsTheWaitAndPlaysItsItems)
{
    auto w = word(u"go"_s, {u"1. megy"_s, u"2. jár"_s});
    page.queue({u"WAIT:5000"_s, ScriptPage::mark()});
    player.startAndPlayNext();
    MyLearnUtil::operation_PLAY_HU_WORDS(u""_s, player, w);
    scheduler.advance(5000);
    EXPECT_EQ(speech.log.filter(u"say"_s), (QStringList{u"e1 say megy"_s, u"e1 say jár"_s}));
    EXPECT_TRUE(page.headIsMark()) << "the rest of the old script waits behind the replay's halt";
}

TEST_F(Replays, AnIndexPastTheMeaningsShowsAnErrorAndKeepsTheQueue)
{
    page.queue({u"a"_s, u"STOP"_s, u"b"_s});
    MyLearnUtil::operation_PLAY_HU_WORD(u"hu"_s, player, word(u"go"_s, {u"megy"_s, u"jár"_s}), 5);
    scheduler.advance(500);
    EXPECT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(describe(player.operationV), u"a / STOP / b"_s);
    EXPECT_TRUE(player.stopped);
}

// --- hints

struct HintCase {
    const char *name;
    const char16_t *text;
    bool commonWords;
    bool moreHints;
    const char16_t *hint;
};

class Hints : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hints, ShowOnlyTheFirstLetters)
{
    const HintCase &c = GetParam();
    EXPECT_EQ(MyLearnUtil::getExampleWithOnlyStartCharacters(QString::fromUtf16(c.text), c.commonWords, c.moreHints),
              QString::fromUtf16(c.hint));
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, Hints,
    ::testing::Values(HintCase{"common words stay", u"I have a dog", true, false, u"I \u00A0h___ \u00A0a \u00A0d__"},
                      HintCase{"six letters", u"mother", false, false, u"m_____"},
                      HintCase{"six letters with more hints", u"mother", false, true, u"mo____"},
                      HintCase{"nine letters", u"beautiful", false, false, u"be_______"},
                      HintCase{"nine letters with more hints", u"beautiful", true, true, u"be_______"},
                      HintCase{"thirteen letters", u"understanding", false, false, u"und__________"},
                      HintCase{"a dash stays", u"catch-up", false, false, u"ca___-__"},
                      HintCase{"digits stay", u"2 dogs", false, false, u"2 \u00A0d___"},
                      HintCase{"all common", u"they are here", true, false, u"they \u00A0are \u00A0h___"},
                      HintCase{"common words without the flag", u"they", false, false, u"t___"},
                      HintCase{"tags are kept", u"a <b>big</b> dog", false, false,
                               u"a \u00A0<b>b__</b> \u00A0d__"},
                      HintCase{"a brace ends the hint", u"run {ran} fast", false, false, u"r__"},
                      HintCase{"the British mark stays", u"lorry (Br: truck)", false, false,
                               u"l____ \u00A0(Br: \u00A0t____)"}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
