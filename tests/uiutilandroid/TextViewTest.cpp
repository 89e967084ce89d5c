// Text views: the word at the start of a text, the model's overrides and the text element.

#include "PageFixture.h"
#include "support/TestName.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/PlainTextLabel.h"
#include "uiutilandroid/RichTextElement.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyException.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct WordCase {
    const char *name;
    QString text;
    QString word;
    int64_t first, last;
};

class WordAtCursor : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordAtCursor, CutsTheFirstWordAtTheSearchDelimiters)
{
    const WordCase &c = GetParam();
    TextView view;
    view.setText(c.text);
    MyReturnInteger first, last;
    EXPECT_EQ(view.getTextAtCursor2(QStringLiteral(" ,.;\u201E\u201C\"'"), first, last), c.word);
    EXPECT_EQ(first.value, c.first);
    EXPECT_EQ(last.value, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordAtCursor,
    ::testing::Values(WordCase{"typographic opening quote", QStringLiteral("\u201EHello\u201C"), QString(), 1, -1},
                      WordCase{"plain quote", QStringLiteral("\"Hello\""), QString(), 1, -1},
                      WordCase{"decimal number with unit", QStringLiteral("3.5kg"), QStringLiteral("3"), 0, 0},
                      WordCase{"digits then letters", QStringLiteral("12abc"), QStringLiteral("12"), 0, 1},
                      WordCase{"letters then digits", QStringLiteral("abc12"), QStringLiteral("abc"), 0, 2},
                      WordCase{"leading delimiter", QStringLiteral(" word"), QString(), 1, -1},
                      WordCase{"first of two words", QStringLiteral("house keeper"), QStringLiteral("house"), 0, 4},
                      WordCase{"tab ends the word", QStringLiteral("go\tnow"), QStringLiteral("go"), 0, 1},
                      WordCase{"single word", QStringLiteral("vocabulary"), QStringLiteral("vocabulary"), 0, 9},
                      WordCase{"empty text", QString(), QString(), -1, -1}),
    [](const auto &info) { return testName(info.param.name); });

TEST(TextView, TheSearchDelimitersCutAtTheTypographicQuote)
{
    TextView view;
    view.setText(QStringLiteral("\u201Ealma\u201D"));
    EXPECT_EQ(view.getTextAtCursor1(), QString());
    view.setText(QStringLiteral("alma, k\u00F6rte"));
    EXPECT_EQ(view.getTextAtCursor1(), QStringLiteral("alma"));
}

TEST(TextView, AViewWithoutAnyTextHasNoWordToGive)
{
    TextView view;
    EXPECT_FALSE(view.getText());
    EXPECT_THROW(view.getTextAtCursor1(), MyStateError);
}

TEST(TextView, PlainAndFormattedTextsReplaceEachOther)
{
    TextView view;
    view.setText(std::nullopt);
    EXPECT_EQ(view.getText(), QString());
    view.setTextSpanned(MyDocument::fromHtml(QStringLiteral("<b>Bold</b> word")));
    EXPECT_FALSE(view.text);
    EXPECT_EQ(view.getText(), QStringLiteral("Bold word"));
    view.setText(QStringLiteral("plain"));
    EXPECT_FALSE(view.textSpanned);
}

TEST(TextViewWidget, GravityAsWrittenSetsTheAlignment)
{
    using Align = TextViewWidget::TextAlign;
    const std::pair<const char *, Align> cases[] = {
        {"right", Align::End},          {"left|center_vertical", Align::Start}, {"center_vertical", Align::Start},
        {"center", Align::Center},      {"center_horizontal", Align::Center},   {"top", Align::Center},
        {"bottom", Align::Center},
    };
    for (const auto &[gravity, align] : cases)
        EXPECT_EQ(TextViewWidget(nullptr).gravity(QString::fromLatin1(gravity)).textAlign(), align) << gravity;
    EXPECT_EQ(TextViewWidget(nullptr).textAlign(), Align::Start);
}

TEST(TextViewWidget, ModelSizeAndColourWinOnlyWhenSet)
{
    TextView model;
    TextViewWidget twin(nullptr);
    twin.textView(model).fontSize(14).color(0xFF112233);
    EXPECT_EQ(twin.effectiveFontSize(), 14);
    EXPECT_EQ(twin.effectiveColor(), 0xFF112233);
    model.setTextSize(18);
    model.setTextColor(0xFF445566);
    EXPECT_EQ(twin.effectiveFontSize(), 18);
    EXPECT_EQ(twin.effectiveColor(), 0xFF445566);
}

TEST(TextViewWidget, LineLimitEndsWithAnEllipsisUnlessTheOverflowSaysOtherwise)
{
    EXPECT_EQ(TextViewWidget(nullptr).maxLines(2).effectiveOverflow(), TextOverflow::Ellipsis);
    EXPECT_EQ(TextViewWidget(nullptr).maxLines(2).overflow(TextOverflow::Clip).effectiveOverflow(), TextOverflow::Clip);
    EXPECT_FALSE(TextViewWidget(nullptr).maxLines(0).effectiveOverflow());
    EXPECT_FALSE(TextViewWidget(nullptr).effectiveOverflow());
}

TEST(TextViewWidget, ShownTwoLinesOfALongTextTheSecondEndsInAnEllipsis)
{
    const QString longText = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    PageFixture page([&](WidgetState &s) {
        return LinearLayoutWidget(&s).isColumn(true).children(
            {TextViewWidget(&s).text(longText).maxLines(2).layout_width(120)});
    });
    auto *label = qobject_cast<PlainTextLabel *>(page.child(0)->elementWidget());
    ASSERT_TRUE(label);
    const QStringList lines = label->shownLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
    EXPECT_EQ(label->height(), 2 * label->fontMetrics().lineSpacing());
}

TEST(TextViewWidget, ALineBreakInALimitedTextStartsALineOfItsOwn)
{
    PageFixture page([&](WidgetState &s) {
        return LinearLayoutWidget(&s).isColumn(true).children(
            {TextViewWidget(&s).text(QStringLiteral("2024.05.01. 10:00:00 -\n2024.05.11. 23:59:59")).maxLines(3)
                 .layout_width(300)});
    });
    auto *label = qobject_cast<PlainTextLabel *>(page.child(0)->elementWidget());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->shownLines(),
              (QStringList{QStringLiteral("2024.05.01. 10:00:00 -"), QStringLiteral("2024.05.11. 23:59:59")}));
    EXPECT_EQ(label->height(), 2 * label->fontMetrics().lineSpacing());
}

TEST(TextViewWidget, ModelWithAClickHandlerPaintsNoBackgroundOfItsOwn)
{
    TextView model;
    model.backgroundColor = 0xFF00FF00;
    TextViewWidget twin(nullptr);
    twin.textView(model);
    EXPECT_EQ(twin.elementBackground(), 0xFF00FF00);
    model.onClickListener = [] {};
    EXPECT_FALSE(twin.elementBackground());
    twin.prepare();
    const ChainPlan plan = twin.build();
    EXPECT_FALSE(plan.container->color);
    EXPECT_EQ(plan.clickLayer->surfaceColor, 0xFF00FF00);
}

TEST(TextViewWidget, ARebuildSwitchesBetweenPlainAndFormattedElements)
{
    TextView model;
    model.setText(QStringLiteral("plain"));
    PageFixture page([&](WidgetState &s) {
        return LinearLayoutWidget(&s).isColumn(true).children({TextViewWidget(&s).textView(model)});
    });
    EXPECT_TRUE(qobject_cast<PlainTextLabel *>(page.child(0)->elementWidget()));
    model.setTextSpanned(MyDocument::fromHtml(QStringLiteral("<i>rich</i>")));
    page.host->markNeedsBuild();
    page.settle();
    auto *rich = qobject_cast<RichTextElement *>(page.child(0)->elementWidget());
    ASSERT_TRUE(rich);
    EXPECT_TRUE(rich->text().contains(QStringLiteral("rich")));
}

// A column taller than its scroll view is not squeezed: a wrapped text keeps the height of its
// lines, with or without a margin of its frame, and the element below starts under it.
TEST(TextViewWidget, WrappedTextInAScrollingColumnTakesTheHeightOfItsLines)
{
    const QString longText = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    for (const int64_t margin : {0, 8}) {
        PageFixture page(
            [&](WidgetState &s) {
                TextViewWidget text(&s);
                text.text(longText).maxLines(8).layout_width(View::MATCH_PARENT).layout_marginTop(margin);
                return ScrollViewWidget({LinearLayoutWidget(&s).isColumn(true).layout_width(View::MATCH_PARENT)
                                             .children({text, SpaceWidget(400, &s).layout_width(50)})},
                                        &s)
                    .layout_width(View::MATCH_PARENT);
            },
            QSize(120, 150));
        TwinFrame *column = page.root()->childFrames().at(0);
        TwinFrame *textFrame = column->childFrames().at(0);
        auto *label = qobject_cast<PlainTextLabel *>(textFrame->elementWidget());
        ASSERT_TRUE(label);
        EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing()) << "margin " << margin;
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "margin " << margin;
        EXPECT_GE(column->childFrames().at(1)->y(), textFrame->geometry().bottom() + 1) << "margin " << margin;
    }
}

} // namespace

namespace {

// A one-line label shares its measure with alike labels, and measures as the toolkit's label.
TEST(PlainTextLabel, OneLineHintsEqualTheToolkitsAfterEveryChange)
{
    const auto hints = [](const QLabel &label) { return std::pair(label.sizeHint(), label.minimumSizeHint()); };
    const auto toolkit = [&hints](const QString &text, int pixelSize, int indent) {
        QLabel label;
        label.setTextFormat(Qt::PlainText);
        QFont font = label.font();
        font.setPixelSize(pixelSize);
        label.setFont(font);
        label.setIndent(indent);
        label.setText(text);
        return hints(label);
    };
    const auto set = [](PlainTextLabel &label, const QString &text, int pixelSize, int indent) {
        QFont font = label.font();
        font.setPixelSize(pixelSize);
        label.setFont(font);
        label.setIndent(indent);
        label.setText(text);
    };
    const QString word = QStringLiteral("Read words: English");
    const QString longer = QStringLiteral("Wait before repeating the word, then between the two languages");
    PlainTextLabel first;
    PlainTextLabel second;
    set(first, word, 16, -1);
    set(second, word, 16, -1);
    EXPECT_EQ(hints(first), toolkit(word, 16, -1));
    EXPECT_EQ(hints(second), toolkit(word, 16, -1));
    set(second, longer, 16, -1);
    EXPECT_EQ(hints(second), toolkit(longer, 16, -1)) << "a new text";
    set(second, longer, 22, -1);
    EXPECT_EQ(hints(second), toolkit(longer, 22, -1)) << "a new font";
    set(second, longer, 22, 12);
    EXPECT_EQ(hints(second), toolkit(longer, 22, 12)) << "an indent";
    EXPECT_EQ(hints(first), toolkit(word, 16, -1));
}

} // namespace

namespace {

// A formatted text keeps its measure between the asks of one layout, and measures as a document
// of the same text, font and width after every change.
TEST(RichTextElement, HintsEqualADocumentsAfterEveryChange)
{
    const auto documentHint = [](const QString &html, const QFont &font, int width) {
        const auto laidOut = [&](int textWidth) {
            QTextDocument document;
            document.setDefaultFont(font);
            document.setDocumentMargin(0);
            document.setHtml(html);
            if (textWidth > 0)
                document.setTextWidth(textWidth);
            return document.size();
        };
        QTextDocument natural;
        natural.setDefaultFont(font);
        natural.setDocumentMargin(0);
        natural.setHtml(html);
        const int naturalWidth = int(std::ceil(natural.idealWidth())) + 1;
        return QSize(naturalWidth, int(std::ceil(laidOut(std::min(width, naturalWidth)).height())));
    };
    const QString word = QStringLiteral("<b>apple</b>");
    const QString longer = QStringLiteral("<i>one two three four five six seven eight nine ten eleven</i>");
    RichTextElement label;
    label.resize(120, 20);
    label.setText(word);
    EXPECT_EQ(label.sizeHint(), documentHint(word, label.font(), 120));
    EXPECT_EQ(label.sizeHint(), documentHint(word, label.font(), 120)) << "asked again";
    label.setText(longer);
    EXPECT_EQ(label.sizeHint(), documentHint(longer, label.font(), 120)) << "a new text";
    EXPECT_GT(label.sizeHint().height(), label.fontMetrics().lineSpacing()) << "wrapped";
    QFont bigger = label.font();
    bigger.setPixelSize(30);
    label.setFont(bigger);
    EXPECT_EQ(label.sizeHint(), documentHint(longer, bigger, 120)) << "a new font";
    label.resize(300, 20);
    EXPECT_EQ(label.sizeHint(), documentHint(longer, bigger, 300)) << "a new width";
    EXPECT_EQ(label.minimumSizeHint().height(), label.sizeHint().height());
}

} // namespace
