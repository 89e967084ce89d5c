#include "textstyle/MyDocument.h"
#include "uiutilandroid/TextView.h"

#include "support/PlatformRecorders.h"
#include "support/QtPrinters.h"
#include "support/SpanDescription.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct DocumentCase {
    const char *name;
    const char16_t *html;
    const char16_t *expected;
    std::optional<int64_t> fontSize = std::nullopt;
    bool detectLinks = false;
};

class MyDocumentTest : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(MyDocumentTest, CutsTheTextIntoStyledSegments)
{
    const DocumentCase &c = GetParam();
    MyDocument::Options options;
    options.fontSize = c.fontSize;
    options.detectLinks = c.detectLinks;
    EXPECT_EQ(describeSpan(MyDocument::fromHtml(QString::fromUtf16(c.html), options)), QString::fromUtf16(c.expected))
        << QString::fromUtf16(c.html).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Blocks, MyDocumentTest, ::testing::Values(
    DocumentCase{"empty text", u"", u""},
    DocumentCase{"white space alone", u"  \n\t ", u""},
    DocumentCase{"line break", u"a<br>b", u"[a\\nb]"},
    DocumentCase{"closed line break and hr", u"a<br/>b<hr>c", u"[a\\nb\\nc]"},
    DocumentCase{"paragraphs leave one empty line and none at the start", u"<p>a</p><p>b</p>", u"[a\\n\\nb\\n\\n]"},
    DocumentCase{"paragraph after a line break adds one line feed", u"a<br><div>b</div>", u"[a\\n\\nb\\n\\n]"},
    DocumentCase{"heading is set apart by breaks only", u"<h3>Title</h3>text", u"[Title\\n\\n][text]"},
    DocumentCase{"h7 is no heading", u"<h7>a</h7>b", u"[ab]"},
    DocumentCase{"table cells and rows", u"<tr><td>a</td><td>b</td></tr>c", u"[a \\t b \\t \\nc]"},
    DocumentCase{"unknown tags emit nothing", u"<html><body>a<code>b</code></body></html>", u"[ab]"},
    DocumentCase{"entities are decoded", u"a &lt; b &amp; c", u"[a < b & c]"}),
    [](const auto &info) { return testName(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Fonts, MyDocumentTest, ::testing::Values(
    DocumentCase{"bold then plain", u"<b>bold</b> plain", u"[bold|b][ plain]"},
    DocumentCase{"palette colour after @", u"<font color=@red>x</font>", u"[x|#ff0000]"},
    DocumentCase{"colour name in any case", u"<font color=Red>x</font>", u"[x|#ff0000]"},
    DocumentCase{"palette form is not case folded", u"<font color=@Red>x</font>", u"[x]"},
    DocumentCase{"decimal colour without alpha is opaque", u"<font color=16711680>x</font>", u"[x|#ff0000]"},
    DocumentCase{"colour -1 is none", u"<font color=-1>x</font>", u"[x]"},
    DocumentCase{"unknown colour is none", u"<font color=nonsense>x</font>", u"[x]"},
    DocumentCase{"hex colour", u"<font color=#00ff00 bgcolor=blue>x</font>", u"[x|#00ff00 bg#0000ff]"},
    DocumentCase{"background has no palette form", u"<font bgcolor=@red>x</font>", u"[x]"},
    DocumentCase{"face", u"<font face=Serif>x</font>", u"[x|family:Serif]"},
    DocumentCase{"style colour and pixel size", u"<span style=color:red;font-size:20px>x</span>",
                 u"[x|#ff0000 size20]"},
    DocumentCase{"declaration after a space is ignored", u"<span style=\"color:red; font-size:20px\">x</span>",
                 u"[x|#ff0000]"},
    DocumentCase{"style weight slant and family", u"<span style=\"font-weight:bold;font-style:italic;"
                                                  u"font-family:Mono\">x</span>", u"[x|b i family:Mono]"},
    DocumentCase{"fractional size clears the size", u"<span style=\"font-size:30;font-size:1.5em\">x</span>",
                 u"[x]"},
    DocumentCase{"size attribute of font is not read", u"<font size=7>x</font>", u"[x]"},
    DocumentCase{"inner font colour overrides the outer",
                 u"<font color=red><font color=blue>x</font></font>", u"[x|#0000ff]"}),
    [](const auto &info) { return testName(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Marks, MyDocumentTest, ::testing::Values(
    DocumentCase{"all open marks merge", u"<b>a <i>b</i> c</b>", u"[a |b][b|b i][ c|b]"},
    DocumentCase{"nesting order does not matter", u"<b><i>x</i></b><i><b>y</b></i>", u"[x|b i][y|b i]"},
    DocumentCase{"relative sizes multiply", u"<big><big>x</big></big>", u"[x|size25]"},
    DocumentCase{"small of the document size", u"<small>x</small>", u"[x|size16]", 20},
    DocumentCase{"small of an absolute size", u"<font style=font-size:30><small>x</small></font>", u"[x|size24]"},
    DocumentCase{"small of an outer absolute size",
                 u"<font style=font-size:30>a<small>x</small></font>", u"[a|size30][x|size24]"},
    DocumentCase{"raised", u"<sup>2</sup>", u"[^2|size12.8]"},
    DocumentCase{"raised wins over lowered", u"<sup><sub>x</sub></sup>", u"[^x|size12.8]"},
    DocumentCase{"lowered with document size 0", u"<sub>x</sub>", u"[_x|size9.6]", 0},
    DocumentCase{"raised of an outer size", u"<span style=font-size:20>a<sup>2</sup></span>",
                 u"[a|size20][^2|size16]"},
    DocumentCase{"monospace", u"<tt>x</tt>", u"[x|family:Roboto Mono]"},
    DocumentCase{"strike and underline", u"<s>x</s><strike>y</strike><u>z</u>", u"[x|s][y|s][z|u]"},
    DocumentCase{"end tag of another class closes nothing", u"<b>x</i>y", u"[x|b][y|b]"},
    DocumentCase{"tags closed out of order close their own mark", u"<b><i>x</b>y</i>z", u"[x|b i][y|i][z]"},
    DocumentCase{"center and anchors carry no style", u"<center><a name=\"n;1\">x</a></center>", u"[x]"}),
    [](const auto &info) { return testName(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Links, MyDocumentTest, ::testing::Values(
    DocumentCase{"link without detection has no tap", u"<a href=u>go</a>", u"[go|u #45a3e6 link:u]"},
    DocumentCase{"web link with detection taps", u"<a href=\"http://u.example/a\">go</a>",
                 u"[go|u #45a3e6 link:http://u.example/a tap]", std::nullopt, true},
    DocumentCase{"outer font colour wins over the link colour", u"<font color=red><a href=u>x</a></font>",
                 u"[x|u #ff0000 link:u]"},
    DocumentCase{"inner font colour wins over the link colour", u"<a href=u><font color=red>x</font></a>",
                 u"[x|u #ff0000 link:u]"},
    DocumentCase{"bold inside a link stays a link", u"<a href=\"https://u.example\">see <b>x</b></a>",
                 u"[see |u #45a3e6 link:https://u.example tap][x|b u #45a3e6 link:https://u.example tap]",
                 std::nullopt, true},
    DocumentCase{"raised link text has no tap", u"<a href=\"https://u.example\"><sup>1</sup></a>",
                 u"[^1|u #45a3e6 size12.8 link:https://u.example]", std::nullopt, true},
    DocumentCase{"local file link does not tap", u"<a href=\"file:///etc/passwd\">x</a>",
                 u"[x|u #45a3e6 link:file:///etc/passwd]", std::nullopt, true},
    DocumentCase{"script link does not tap", u"<a href=\"javascript:alert(1)\">x</a>",
                 u"[x|u #45a3e6 link:javascript:alert(1)]", std::nullopt, true},
    DocumentCase{"link without address", u"<a>x</a>", u"[x|u #45a3e6]", std::nullopt, true}),
    [](const auto &info) { return testName(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Pictures, MyDocumentTest, ::testing::Values(
    DocumentCase{"picture between texts", u"text <img src=u> more", u"[text ][img:u -x-][more]"},
    DocumentCase{"picture sizes", u"<img src=u width=20 height=\"7.5\">", u"[img:u 20x7.5]"},
    DocumentCase{"unreadable size is none", u"<img src=u width=wide height=>", u"[img:u -x-]"},
    DocumentCase{"picture without source adds nothing", u"a<img width=20>b", u"[ab]"},
    DocumentCase{"picture inside bold splits the text", u"<b>a<img src=u>b</b>", u"[a|b][img:u -x-][b|b]"}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyDocumentSpanTest, DocumentColourIsTheWholeTextsStyleAndBlackWithout)
{
    EXPECT_EQ(MyDocument::fromHtml(u"x"_s).style.color, QColor(Qt::black));
    MyDocument::Options options;
    options.color = 0x0000FF;
    options.fontSize = 30;
    const MyTextSpan span = MyDocument::fromHtml(u"x"_s, options);
    EXPECT_EQ(span.style.color, QColor(0, 0, 255));
    EXPECT_FALSE(span.style.fontSize) << "the document size is only the base of relative sizes";
}

TEST(MyDocumentSpanTest, TextViewGivesItsWholeSizeItsColourAndLinks)
{
    TextView view;
    const QString html = u"<small>x</small><a href=\"https://a.example\">y</a>"_s;
    EXPECT_EQ(describeSpan(MyDocument::fromHtmlWithTextView(html, view)),
              u"[x|size12.8][y|u #45a3e6 link:https://a.example tap]"_s)
        << "the default size counts as 16";
    view.setTextSize(20.7);
    view.setTextColor(0xFF00FF00);
    const MyTextSpan span = MyDocument::fromHtmlWithTextView(html, view);
    EXPECT_EQ(describeSegment(span.children[0]), u"[x|size16]"_s);
    EXPECT_EQ(span.style.color, QColor(0, 255, 0));
}

TEST(MyDocumentSpanTest, TapOpensTheAddressInTheBrowser)
{
    RecordingUrlLauncher &launcher = installRecordingUrlLauncher();
    MyDocument::Options options;
    options.detectLinks = true;
    const MyTextSpan span = MyDocument::fromHtml(u"<a href=\"https://u.example/?q=1\">go</a>"_s, options);
    ASSERT_EQ(span.children.size(), 1u);
    span.children[0].onTap();
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened[0], QUrl(u"https://u.example/?q=1"_s));
}

TEST(MyDocumentSpanTest, WebAddressesAreHttpAndHttpsWithAHost)
{
    for (const QString &address : {u"http://a.example"_s, u"HTTPS://a.example/x?y#z"_s})
        EXPECT_TRUE(MyDocument::isWebAddress(address)) << address.toStdString();
    for (const QString &address : {u""_s, u"u"_s, u"file:///etc/passwd"_s, u"/etc/passwd"_s, u"ftp://a.example"_s,
                                   u"javascript:alert(1)"_s, u"http://"_s, u"qrc:/images/x.png"_s})
        EXPECT_FALSE(MyDocument::isWebAddress(address)) << address.toStdString();
}

} // namespace
