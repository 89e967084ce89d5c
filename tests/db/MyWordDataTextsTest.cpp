#include "db/MyWordData.h"

#include "support/QtPrinters.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList listOf(const MyVector<QString> &v)
{
    QStringList list;
    for (const QString &x : v)
        list << x;
    return list;
}

struct CutCase {
    const char *name;
    std::optional<QString> text;
    bool removeNumbers;
    QStringList expected;
};

class CutNumberedTextTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutNumberedTextTest, CutsAtTheNextNumber)
{
    const auto &c = GetParam();
    EXPECT_EQ(listOf(MyWordData::tokenizeNumberedText(c.text, c.removeNumbers)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CutNumberedTextTest,
    ::testing::Values(
        CutCase{"numbers removed", u"1. egy 2. kett\u0151 3. h\u00e1rom"_s, true,
                {u"egy"_s, u"kett\u0151"_s, u"h\u00e1rom"_s}},
        CutCase{"numbers kept", u"1. egy 2. kett\u0151 3. h\u00e1rom"_s, false,
                {u"1. egy"_s, u"2. kett\u0151"_s, u"3. h\u00e1rom"_s}},
        CutCase{"ending comma and semicolon go", u"1. h\u00e1z, 2. otthon;"_s, false, {u"1. h\u00e1z"_s, u"2. otthon"_s}},
        CutCase{"unnumbered text is one trimmed part", u"  h\u00e1z  "_s, false, {u"h\u00e1z"_s}},
        CutCase{"numbering may start later", u"2. x 3. y"_s, false, {u"2. x"_s, u"3. y"_s}},
        CutCase{"the search is purely textual", u"1. 12.5 kg, 2. z"_s, false, {u"1. 1"_s, u"2.5 kg, 2. z"_s}},
        CutCase{"closing line breaks go", u"1. alma<br>2. k\u00f6rte<br>"_s, false, {u"1. alma"_s, u"2. k\u00f6rte"_s}},
        CutCase{"a tenth part is lost", u"1. a 2. b 3. c 4. d 5. e 6. f 7. g 8. h 9. i 10. j"_s, true,
                {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s}},
        CutCase{"empty text", u""_s, false, {}}, CutCase{"null text", std::nullopt, false, {}}),
    [](const auto &info) { return testName(info.param.name); });

struct StripCase {
    const char *name;
    QString (*strip)(const QString &);
    QString text;
    QString expected;
};

class StripTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripTest, StripsAsTheRuleSays)
{
    EXPECT_EQ(GetParam().strip(GetParam().text), GetParam().expected);
}

QString noNumber(const QString &t) { return MyWordData::getWordWithoutStartingNumbers(t, false); }
QString noNumberWithSpace(const QString &t) { return MyWordData::getWordWithoutStartingNumbers(t, true); }

INSTANTIATE_TEST_SUITE_P(
    Rules, StripTest,
    ::testing::Values(
        StripCase{"comma then semicolon", MyWordData::getWordWitoutEndingColons, u"kutya;,"_s, u"kutya"_s},
        StripCase{"semicolon then comma keeps the comma", MyWordData::getWordWitoutEndingColons, u"kutya,;"_s,
                  u"kutya,"_s},
        StripCase{"brace in a word", MyWordData::getWordWithoutBraces, u"run{ran} fast"_s, u"run fast"_s},
        StripCase{"brace after a space leaves two spaces", MyWordData::getWordWithoutBraces, u"run {ran} fast"_s,
                  u"run  fast"_s},
        StripCase{"brace at the start stays", MyWordData::getWordWithoutBraces, u"{x} y"_s, u"{x} y"_s},
        StripCase{"brace among the first three stays", MyWordData::getWordWithoutBraces, u"go{went}"_s,
                  u"go{went}"_s},
        StripCase{"square brackets", MyWordData::getWordWithoutSquareBrackets, u"lift[US] up"_s, u"lift up"_s},
        StripCase{"plain marker", noNumber, u"3.x"_s, u"x"_s},
        StripCase{"marker with space", noNumberWithSpace, u"1. to go "_s, u"to go"_s},
        StripCase{"marker without its space stays", noNumberWithSpace, u"1.x"_s, u"1.x"_s},
        StripCase{"ten is no marker", noNumber, u"10. x"_s, u"10. x"_s},
        StripCase{"speech: line breaks become full stops", MyWordData::getWordForSpeach, u"1. to go\naway"_s,
                  u"to go. away"_s},
        StripCase{"speech: markup, notes and the British mark go", MyWordData::getWordForSpeach,
                  u"<b>lift</b> [US] up{x} <small>Br: up</small>"_s, u"lift up up"_s},
        StripCase{"speech: every kind of line end", MyWordData::getWordForSpeach, u"a\r\nb\rc"_s, u"a. b. c"_s}),
    [](const auto &info) { return testName(info.param.name); });

// A record without module file, with the given texts cut.
std::shared_ptr<MyWordData> record(const QString &en, const QString &hu, const std::optional<QString> &brExample,
                                   const std::optional<QString> &enExample, const std::optional<QString> &huExample = {})
{
    auto word = MyWordData::fromQuiz(u"W==1"_s, en, hu, Value(), std::nullopt);
    word->brExample = brExample;
    word->enExample = enExample;
    word->huExample = huExample;
    word->initTextToVector();
    return word;
}

TEST(MyWordDataTexts, EnglishExamplesPairWithTheBritishByNumber)
{
    const auto word = record(u"a"_s, u"b"_s, u"1. one 2. two 3. three"_s, u"1. One 3. Three"_s);
    EXPECT_EQ(listOf(*word->brExampleV), (QStringList{u"one"_s, u"two"_s, u"three"_s}));
    EXPECT_EQ(listOf(*word->enExampleV), (QStringList{u"One"_s, u"two"_s, u"Three"_s}))
        << "a missing English sentence takes the British one";
    EXPECT_EQ(word->enExample, u"1. One<br><small>(Br: 1. one)</small><br>2. two<br>"
                               u"3. Three<br><small>(Br: 3. three)</small>"_s);
}

TEST(MyWordDataTexts, OneBritishAndOneEnglishSentenceArePairedEvenWhenTheyDiffer)
{
    const auto word = record(u"a"_s, u"b"_s, u"I've got it."_s, u" I have it. "_s);
    EXPECT_EQ(listOf(*word->enExampleV), QStringList{u"I have it."_s});
    EXPECT_EQ(word->enExample, u"I have it.<br><small>(Br: I've got it.)</small>"_s);

    const auto britishOnly = record(u"a"_s, u"b"_s, u"Lift, please;"_s, std::nullopt);
    EXPECT_EQ(listOf(*britishOnly->enExampleV), QStringList{u"Lift, please;"_s});
    EXPECT_EQ(britishOnly->enExample, u"Lift, please"_s) << "the display line is cleaned";
}

TEST(MyWordDataTexts, WithoutBritishExampleThereIsNoEnglishExample)
{
    const auto word = record(u"a"_s, u"1. b 2. c"_s, std::nullopt, u"I have a car."_s, u"1. x 2. y"_s);
    EXPECT_EQ(word->enExample, u""_s);
    EXPECT_TRUE(word->enExampleV->empty());
    EXPECT_EQ(word->huExample, u"1. x<br>2. y"_s);
    EXPECT_EQ(listOf(*word->huExampleV), (QStringList{u"x"_s, u"y"_s}));
    EXPECT_EQ(listOf(*word->huWordV), (QStringList{u"1. b"_s, u"2. c"_s})) << "meanings keep their numbers";
    word->initForSpeach();
    EXPECT_EQ(listOf(*word->huWordV), (QStringList{u"b"_s, u"c"_s}));
}

struct MarkCase {
    const char *name;
    QString example;
    QString term;
    QString expected;
};

class MarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkTest, MarksTheTermInTextsOnly)
{
    const auto word = record(u"a"_s, u"b"_s, std::nullopt, std::nullopt);
    word->enExample = GetParam().example;
    word->initHighlight(false, GetParam().term, QString());
    EXPECT_EQ(word->enExample, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Terms, MarkTest,
    ::testing::Values(
        MarkCase{"the term and its capital form", u"Go home, go!"_s, u" go "_s, u"<b>Go</b> home, <b>go</b>!"_s},
        MarkCase{"a capital term is not marked twice", u"Go go"_s, u"Go"_s, u"<b>Go</b> go"_s},
        MarkCase{"one character marks nothing", u"a cat"_s, u"a"_s, u"a cat"_s},
        MarkCase{"tags are left alone", u"<small>small go</small>"_s, u"small"_s,
                 u"<small><b>small</b> go</small>"_s},
        MarkCase{"references stay undecoded", u"go &amp; come"_s, u"go"_s, u"<b>go</b> &amp; come"_s}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyWordDataTexts, TheWordFlagMarksTheWordTextsToo)
{
    const auto word = record(u"dog"_s, u"kutya"_s, u"A dog."_s, u"A dog."_s, u"Egy kutya."_s);
    word->initHighlight(false, u"dog"_s, u"kutya"_s);
    EXPECT_EQ(word->enWord, u"dog"_s);
    EXPECT_EQ(word->huExample, u"Egy <b>kutya</b>."_s);
    word->initHighlight(true, u"dog"_s, u"kutya"_s);
    EXPECT_EQ(word->enWord, u"<b>dog</b>"_s);
    EXPECT_EQ(word->huWord, u"<b>kutya</b>"_s);
    EXPECT_EQ(word->enExample, u"A <b>dog</b>.<br><small>(Br: A <b>dog</b>.)</small>"_s);
}

} // namespace
