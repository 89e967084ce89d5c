#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A compact, readable form of a token list: S<name attrs> start, E<name> end, SE<name> both,
// T"text", C"cdata".
QString describe(const MyHTMLParser::Tokens &tokens)
{
    QStringList parts;
    for (const MyHtmlElementPtr &t : tokens.elements()) {
        if (t->isText) {
            parts << (t->tagName == u"cdata" ? u"C\""_s : u"T\""_s) + t->text + u'"';
            continue;
        }
        QString part = (t->isStart ? u"S"_s : QString()) + (t->isEnd ? u"E"_s : QString()) + u'<' + t->tagName;
        for (const MyHtmlElementAttribute &a : t->attr.elements())
            part += u' ' + a.toString();
        parts << part + u'>';
    }
    return parts.join(u' ');
}

QString tokensOf(const QString &text, bool decode = true)
{
    MyHTMLParser parser;
    parser.decodeText = decode;
    parser.parse(text);
    return describe(*parser.elements());
}

} // namespace

TEST(MyHTMLParserTest, TokenizesAServerReply)
{
    const QString reply = uR"(<?xml version="1.0"?>
<reply status='ok'><!-- catalogue -->
<module code="A1" name="Basic &amp; more" new/><item id=7 /><title>Caf&eacute; &lt;1&gt;</title>
<note><![CDATA[<b>as & is</b>]]></note></reply>)"_s;
    MyHTMLParser parser;
    parser.decodeAttributes = true;
    parser.parse(reply);
    EXPECT_EQ(describe(*parser.elements()).toStdString(),
              uR"(S<?xml version=1.0 ?=> T"
" S<reply status=ok> T"
" S<module code=A1 name=Basic & more new=> SE<item id=7> S<title> T"Café <1>" E<title> T"
" S<note> C"<b>as & is</b>" E<note> E<reply>)"_s.toStdString());
    EXPECT_EQ(parser.getElem(2)->tagSource, u"<reply status='ok'>"_s);
    EXPECT_EQ(parser.getElem(4)->getAttributeValue(u"CODE"_s), u"A1"_s);
    EXPECT_EQ(parser.getElem(4)->getAttributeValue(u"missing"_s), std::nullopt);
}

struct ScanCase {
    const char *name;
    QString text;
    QString expected;
};

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, GivesTheTokens) { EXPECT_EQ(tokensOf(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Markup, ScanTest, ::testing::Values(
    ScanCase{"empty text", u""_s, u""_s},
    ScanCase{"reference decoded", u"a&lt;b"_s, u"T\"a<b\""_s},
    ScanCase{"reference over nine characters stays", u"&abcdefghij;"_s, u"T\"&abcdefghij;\""_s},
    ScanCase{"number references", u"&#65;&#0;&#x41;"_s, u"T\"A&#0;&#x41;\""_s},
    ScanCase{"unknown names stay", u"&apos;&laquo;&;"_s, u"T\"&apos;&laquo;&;\""_s},
    ScanCase{"comment is no token", u"x<!-- c -->y"_s, u"T\"x\" T\"y\""_s},
    ScanCase{"self closing with space", u"<br />"_s, u"SE<br>"_s},
    ScanCase{"self closing after name", u"<br/>"_s, u"SE<br>"_s},
    ScanCase{"apostrophes keep a double quote", u"<a t='say \"hi\"'>"_s, u"S<a t=say \"hi\">"_s},
    ScanCase{"unquoted value ends at slash", u"<a t=x/>"_s, u"S<a t=x> T\">\""_s},
    ScanCase{"unquoted address keeps its slashes", u"<a href=http://x/y>"_s, u"S<a href=http://x/y>"_s},
    ScanCase{"carriage return stays in the name", u"<a\r\n b=1>"_s, u"S<a\r b=1>"_s},
    ScanCase{"unfinished tag becomes text", u"x<abc"_s, u"T\"x\" T\"<abc\""_s},
    ScanCase{"lone angle at the end leaves nothing", u"x<"_s, u"T\"x\""_s},
    ScanCase{"double angle is text", u"a<<b>"_s, u"T\"a<\" S<b>"_s},
    ScanCase{"doctype", u"<!DOCTYPE html>"_s, u"S<!doctype html=>"_s},
    ScanCase{"end tag lower cased", u"</P>"_s, u"E<p>"_s},
    ScanCase{"attribute twice", u"<a x=1 x=2>"_s, u"S<a x=1 x=2>"_s},
    ScanCase{"cdata without end starts a tag", u"<![CDATA[x"_s, u"T\"<![CDATA[x\""_s}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyHTMLParserTest, UndecodedTokensRebuildTheText)
{
    const QString text = u"<p class=\"a\">x &amp; y<br/>z</p>"_s;
    EXPECT_EQ(tokensOf(u"a&lt;b"_s, false), u"T\"a&lt;b\""_s);
    EXPECT_EQ(MyHTMLParser::buildString(*MyHTMLParser::tokenizeHtml(text)), text);
}

TEST(MyHTMLParserTest, DecodesReferencesInWholeTexts)
{
    EXPECT_EQ(MyHTMLParser::getHtmlDecodedStr(u"a & word;"_s), u"a & word;"_s);
    EXPECT_EQ(MyHTMLParser::getHtmlDecodedStr(u"&amp;lt;"_s), u"&lt;"_s);
    EXPECT_EQ(MyHTMLParser::getHtmlDecodedStr(u"&Odblac;&euro;&#8211;"_s), u"\u0150\u20AC\u2013"_s);
    EXPECT_EQ(MyHTMLParser::getHtmlDecodedCode(u"&amp;"_s), u"&"_s);
    EXPECT_EQ(MyHTMLParser::getHtmlDecodedCode(u"AMP"_s), std::nullopt);
    EXPECT_EQ(MyHTMLParser::getHtmlDecodedCode(u"#128512"_s), u"\U0001F600"_s);
}

TEST(MyHTMLParserTest, OutOfRangeNumberKeepsTheTokensBeforeIt)
{
    EXPECT_EQ(tokensOf(u"<a>x&#-5;y"_s), u"S<a>"_s);
}

TEST(MyHTMLParserTest, IterationMarksStartTagsWithoutPartners)
{
    MyHTMLParser parser;
    parser.parse(u"<br>a<br>b"_s);
    const MyHtmlElementPtr first = parser.next();
    EXPECT_FALSE(first->isEnd);  // it finds the second br
    parser.next();
    EXPECT_TRUE(parser.next()->isEnd);
    parser.next();
    EXPECT_FALSE(parser.hasNext());
    EXPECT_EQ(parser.next(), nullptr);
    EXPECT_EQ(parser.curElement(), nullptr);

    parser.parse(u"<input a=1><input b=2>"_s);
    EXPECT_TRUE(parser.next()->isEnd);
    EXPECT_TRUE(parser.next()->isEnd);
}

TEST(MyHTMLParserTest, ImportsAReplyIntoOneMap)
{
    const auto map = MyHTMLParser::importToMap(
        u"<r id=\"1\"><name>first</name><name>second</name><id>from element</id>"
        "<code><![CDATA[x<y]]>after</code><empty/><amp v=\"a&amp;b\"/></r>"_s);
    EXPECT_EQ(map->get(u"name"_s), Value(u"second"_s));
    EXPECT_EQ(map->get(u"id"_s), Value(u"from element"_s));
    EXPECT_EQ(map->get(u"code"_s), Value(u"x<y"_s));  // the current tag ends with its CDATA
    EXPECT_EQ(map->get(u"v"_s), Value(u"a&b"_s));
    EXPECT_TRUE(map->get(u"r"_s).isNull());
}

struct PlainCase {
    const char *name;
    QString html;
    QString plain;
};

class PlainTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainTest, RendersPlainText) { EXPECT_EQ(MyUtilString::htmlToPlain(GetParam().html), GetParam().plain); }

INSTANTIATE_TEST_SUITE_P(Html, PlainTest, ::testing::Values(
    PlainCase{"line break", u"a<br>b"_s, u"a\nb"_s},
    PlainCase{"paragraphs", u"<p>x</p><p>y</p>"_s, u"x\ny\n"_s},
    PlainCase{"paragraph after text", u"x<p>y"_s, u"x\ny"_s},
    PlainCase{"list items", u"<li>one</li><li>two</li>"_s, u"\none\n\ntwo\n"_s},
    PlainCase{"white space collapses", u"a  \n  b"_s, u"a b"_s},
    PlainCase{"leading space at line start", u"<p> x</p>"_s, u"x\n"_s},
    PlainCase{"bold then space", u"<b>a</b> c"_s, u"a c"_s},
    PlainCase{"references decoded", u"x&nbsp;&lt;y&gt;"_s, u"x\u00A0<y>"_s},
    PlainCase{"cdata renders like text", u"<![CDATA[a  b]]>"_s, u"a b"_s}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyHTMLParserTest, PlainRenderingDecodesOnlyWhenACharacterFollows)
{
    MyHTMLParser parser;
    parser.decodeText = false;
    parser.plainText = true;
    parser.parse(u"a &amp;"_s);
    EXPECT_EQ(parser.getElem(0)->textNonHtml, u"a &amp;"_s);
    parser.parse(u"a &amp;b"_s);
    EXPECT_EQ(parser.getElem(0)->textNonHtml, u"a &b"_s);
    EXPECT_EQ(MyUtil::htmlToPlain(std::nullopt), std::nullopt);
}
