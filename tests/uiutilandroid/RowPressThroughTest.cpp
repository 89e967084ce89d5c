// A press on the text of a clickable row reaches the row: plain and formatted texts alike, and a
// formatted text with links outside its links.

#include "PageFixture.h"
#include "UserInput.h"
#include "support/PlatformRecorders.h"
#include "support/TestName.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

MyTextSpan formatted(const QString &html)
{
    MyDocument::Options options;
    options.detectLinks = true;
    return MyDocument::fromHtml(html, options);
}

// A clickable row whose text the test sets, counting the row's clicks.
struct RowPage {
    explicit RowPage(std::function<void(TextViewWidget &)> setText)
        : text(std::move(setText)), page([this](WidgetState &s) { return build(s); })
    {
    }

    Twin build(WidgetState &s)
    {
        row.setOnClickListener([this] { ++clicks; });
        TextViewWidget label(&s);
        text(label);
        return LinearLayoutWidget(&s).isColumn(true).children(
            {LinearLayoutWidget(&s).linearLayout(row).layout_width(View::MATCH_PARENT).padding(8).children(
                {label.layout_width(View::MATCH_PARENT)})});
    }
    QWidget *label() const { return page.child(0)->childFrames().at(0)->elementWidget(); }
    void tapText(QPoint at) { UserInput::tapAt(page, label(), at); }

    int clicks = 0;
    LinearLayout row;
    std::function<void(TextViewWidget &)> text;
    PageFixture page;
};

struct RowCase {
    const char *name;
    std::optional<QString> html;  // none: a plain text
};

class RowPressThrough : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowPressThrough, PressOnTheTextRunsTheRowsCommandOnce)
{
    RowPage row([](TextViewWidget &text) {
        if (GetParam().html)
            text.textSpanned(formatted(*GetParam().html));
        else
            text.text(QStringLiteral("Settings"));
    });
    row.tapText(QPoint(2, row.label()->height() / 2));
    EXPECT_EQ(row.clicks, 1);
    row.tapText(QPoint(row.label()->width() - 2, row.label()->height() / 2));
    EXPECT_EQ(row.clicks, 2) << "the empty right end of the text";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RowPressThrough,
    ::testing::Values(RowCase{"plain text", std::nullopt}, RowCase{"formatted text", QStringLiteral("<b>Settings</b>")},
                      RowCase{"outside the link of a formatted text",
                              QStringLiteral("Read more at <a href=\"https://a.example/\">a.example</a>")}),
    [](const auto &info) { return testName(info.param.name); });

TEST(RowPressThrough, PressOnALinkFollowsTheLinkAndLeavesTheRow)
{
    RecordingUrlLauncher &launcher = installRecordingUrlLauncher();
    RowPage row([](TextViewWidget &text) {
        text.textSpanned(formatted(QStringLiteral("<a href=\"https://a.example/\">a.example</a> and more")));
    });
    row.tapText(QPoint(3, row.label()->height() / 2));
    EXPECT_EQ(launcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://a.example/"))});
    EXPECT_EQ(row.clicks, 0);
    row.tapText(QPoint(row.label()->width() - 2, row.label()->height() / 2));
    EXPECT_EQ(row.clicks, 1) << "a press beside the link after one on it";
    EXPECT_EQ(launcher.opened.size(), 1);
}

} // namespace
