#include "util/MyUtil.h"
#include "util/MyUtilString.h"
#include "util/StringBuilder.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList pieces(const MyVector<QString> &v) { return QStringList(v.elements().begin(), v.elements().end()); }

TEST(MyUtilStringTest, TrimStripsUnicodeWhiteSpaceAndByteOrderMark)
{
    EXPECT_EQ(MyUtilString::trim(u"\uFEFF\u3000 a b\u00A0\u2029\t"_s), u"a b"_s);
    EXPECT_EQ(MyUtilString::trim(u"\u200Bx"_s), u"\u200Bx"_s);  // zero-width space is no white space
    EXPECT_EQ(MyUtilString::trim(u" \uFEFF "_s), u""_s);
}

TEST(MyUtilStringTest, ReplaceAllIsLiteralAndKeepsUnset)
{
    EXPECT_EQ(MyUtil::replaceAll(u"it's o'k"_s, u"'"_s, u"''"_s), u"it''s o''k"_s);
    EXPECT_EQ(MyUtilString::replaceAll(u"a.b.c"_s, u"."_s, u"[.]"_s), u"a[.]b[.]c"_s);
    EXPECT_EQ(MyUtilString::replaceAll(u"aaa"_s, u"aa"_s, u"b"_s), u"ba"_s);
    EXPECT_EQ(MyUtilString::replaceAll(u"abc"_s, u""_s, u"x"_s), u"abc"_s);
    EXPECT_EQ(MyUtilString::replaceAll(std::optional<QString>(), u"a"_s, u"b"_s), std::nullopt);
}

struct LinesCase {
    const char *name;
    QString text;
    QStringList lines;
};

class LineTokenizeTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LineTokenizeTest, CutsAtTheLastBreakOfEachWindow)
{
    const auto &c = GetParam();
    EXPECT_EQ(pieces(MyUtilString::lineTokenizeIntoVector(c.text)), c.lines);
    EXPECT_EQ(MyUtilString::lineTokenize(c.text), c.lines.join(u'\n'));
}

const QString a120(120, u'a');

INSTANTIATE_TEST_SUITE_P(Rules, LineTokenizeTest,
    ::testing::Values(LinesCase{"empty", u""_s, {}}, LinesCase{"exactly one line", a120, {a120}},
                      LinesCase{"one over without breaks", a120 + u'b', {a120, u"b"_s}},
                      LinesCase{"space at the cut", a120 + u" b"_s, {a120, u"b"_s}},
                      LinesCase{"long word cut hard", QString(200, u'w'), {QString(120, u'w'), QString(80, u'w')}},
                      LinesCase{"last space in window", u"one two "_s + QString(120, u'x'),
                                {u"one two"_s, QString(120, u'x')}},
                      LinesCase{"last line feed wins and earlier ones stay",
                                u"a\nb\nc "_s + QString(118, u'd'), {u"a\nb"_s, u"c "_s + QString(118, u'd')}},
                      LinesCase{"leading line feed does not count",
                                u"\n"_s + QString(125, u'e'), {u"\n"_s + QString(119, u'e'), QString(6, u'e')}},
                      LinesCase{"only space first gives an empty piece", u" "_s + QString(125, u'f'),
                                {u""_s, QString(120, u'f'), QString(5, u'f')}}),
    [](const auto &info) { return testName(info.param.name); });

struct SplitCase {
    const char *name;
    QString text;
    QStringList parts;
};

class TokenizeTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TokenizeTest, KeepsEveryPiece)
{
    EXPECT_EQ(pieces(MyUtil::tokenize(GetParam().text, u",-]^\\"_s)), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(Rules, TokenizeTest,
    ::testing::Values(SplitCase{"empty text", u""_s, {}}, SplitCase{"no delimiter", u"abc"_s, {u"abc"_s}},
                      SplitCase{"adjacent delimiters", u"a,,b"_s, {u"a"_s, u""_s, u"b"_s}},
                      SplitCase{"at both ends", u",a,"_s, {u""_s, u"a"_s, u""_s}},
                      SplitCase{"literal special characters", u"a-b]c^d\\e"_s,
                                {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyUtilStringTest, TokenizeWithoutDelimitersGivesTheWholeText)
{
    EXPECT_EQ(pieces(MyUtilString::tokenize(u"a,b"_s, u""_s)), QStringList{u"a,b"_s});
}

class TokenizeWithDelimsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TokenizeWithDelimsTest, KeepsWordsAndDelimiterRuns)
{
    const auto &c = GetParam();
    const QStringList items = pieces(MyUtil::tokenizeWithDelims(c.text));
    EXPECT_EQ(items, c.parts);
    EXPECT_EQ(items.join(QString()), c.text);
}

INSTANTIATE_TEST_SUITE_P(Rules, TokenizeWithDelimsTest,
    ::testing::Values(SplitCase{"empty", u""_s, {}},
                      SplitCase{"sentence", u"Hello, world!"_s, {u"Hello"_s, u", "_s, u"world"_s, u"!"_s}},
                      SplitCase{"carriage return and line feed", u"a\r\nb"_s, {u"a"_s, u"\r\n"_s, u"b"_s}},
                      SplitCase{"period space space", u"a.  b"_s, {u"a"_s, u". "_s, u" "_s, u"b"_s}},
                      SplitCase{"leading delimiter and quotes", u"\u201EJa\u201C?"_s,
                                {u"\u201E"_s, u"Ja"_s, u"\u201C?"_s}},
                      SplitCase{"period and exclamation", u"x.!"_s, {u"x"_s, u".!"_s}}),
    [](const auto &info) { return testName(info.param.name); });

class MyTokenizeTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(MyTokenizeTest, TrimsTabFields)
{
    EXPECT_EQ(pieces(MyUtilString::myTokenize(GetParam().text)), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(Rules, MyTokenizeTest,
    ::testing::Values(SplitCase{"empty", u""_s, {}}, SplitCase{"final tab", u"a\tb\t"_s, {u"a"_s, u"b"_s}},
                      SplitCase{"two tabs", u"a\t\tb"_s, {u"a"_s, u""_s, u"b"_s}},
                      SplitCase{"trimmed field", u" x \t"_s, {u"x"_s}},
                      SplitCase{"tab then space", u"a\t "_s, {u"a"_s, u""_s}},
                      SplitCase{"leading tab", u"\ta"_s, {u""_s, u"a"_s}},
                      SplitCase{"byte order mark trimmed", u"\uFEFFa\tb"_s, {u"a"_s, u"b"_s}}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyUtilStringTest, LeftPartsAndPadding)
{
    EXPECT_EQ(MyUtilString::left(std::optional<QString>(), 3), std::nullopt);
    EXPECT_EQ(MyUtilString::left(u"abc"_s, 10), u"abc"_s);
    EXPECT_EQ(MyUtilString::left(u"abc"_s, 2), u"ab"_s);
    EXPECT_EQ(MyUtilString::left(u"abc"_s, -1), u""_s);
    EXPECT_EQ(MyUtilString::leftSB(StringBuilder(u"<html>"_s), 2), u"<h"_s);
    EXPECT_EQ(MyUtilString::strZero(5, 2), u"05"_s);
    EXPECT_EQ(MyUtilString::strZero(123, 2), u"123"_s);
    EXPECT_EQ(MyUtilString::strZero(-5, 3), u"0-5"_s);
    EXPECT_EQ(MyUtil::strZeroForString(u"42"_s), u"000042"_s);
    EXPECT_EQ(MyUtilString::strZeroForString(u"1234567"_s, 6), u"1234567"_s);
    EXPECT_EQ(MyUtilString::replicate(3), u"###"_s);
    EXPECT_EQ(MyUtilString::replicate(-2), u""_s);
}

TEST(MyUtilStringTest, CharacterSets)
{
    EXPECT_FALSE(MyUtilString::isNumberString(QString()));
    EXPECT_FALSE(MyUtilString::isNumberString(u""_s));
    EXPECT_TRUE(MyUtilString::isNumberString(u"00123"_s));
    EXPECT_FALSE(MyUtilString::isNumberString(u"12a3"_s));
    EXPECT_FALSE(MyUtilString::isNumberString(u"\u0661"_s));  // only 0 to 9
    EXPECT_TRUE(MyUtil::isConsistOf(u"2024-01-02 10:30"_s));
    EXPECT_FALSE(MyUtil::isConsistOf(u"10/30"_s));
    EXPECT_TRUE(MyUtil::isContains(u"abc"_s, u"xc"_s));
    EXPECT_FALSE(MyUtil::isContains(u""_s, u"xc"_s));
    EXPECT_FALSE(MyUtil::isContains(u"abc"_s, u"xyz"_s));
}

TEST(MyUtilStringTest, BuilderSearchAndReplace)
{
    StringBuilder sb(u"abcabc"_s);
    EXPECT_EQ(MyUtilString::indexOfSB(sb, u"b"_s, -5), 1);
    EXPECT_EQ(MyUtilString::indexOfSB(sb, u"b"_s, 2), 4);
    EXPECT_EQ(MyUtilString::indexOfSB(sb, u"b"_s, 6), -1);
    EXPECT_EQ(MyUtilString::indexOfSB(sb, u""_s, 0), -1);
    EXPECT_EQ(MyUtilString::indexOfSB(sb, u"x"_s, 0), -1);

    StringBuilder aaa(u"aaa"_s);
    EXPECT_EQ(&MyUtil::replaceAllSB(aaa, u"a"_s, u"aa"_s), &aaa);
    EXPECT_EQ(aaa.toString(), u"aaaaaa"_s);
    StringBuilder folded(u"\u00E1rv\u00EDzt\u0171r\u0151 \u00E1"_s);
    MyUtilString::replaceAllSB(folded, u"\u00E1"_s, u"a"_s);
    EXPECT_EQ(folded.toString(), u"arv\u00EDzt\u0171r\u0151 a"_s);
    StringBuilder unchanged(u"abc"_s);
    EXPECT_EQ(MyUtilString::replaceAllSB(unchanged, u""_s, u"x"_s).toString(), u"abc"_s);
}

TEST(MyUtilStringTest, HtmlIsAnyTextWithAnOpeningBracket)
{
    EXPECT_TRUE(MyUtilString::isHtml(u"<html><b>x</b>"_s));
    EXPECT_TRUE(MyUtilString::isHtml(u"1 < 2 in a sentence"_s));
    EXPECT_FALSE(MyUtilString::isHtml(u"plain"_s));
    EXPECT_FALSE(MyUtilString::isHtml(QString()));
}

} // namespace
