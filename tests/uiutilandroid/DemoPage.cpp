#include "DemoPage.h"

#include "prgutil/SpecUtil.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextViewWidget.h"

namespace {

constexpr int64_t MATCH = View::MATCH_PARENT;
constexpr QRgb blue = 0xFF1565C0;
constexpr QRgb lightBlue = 0xFFE3F2FD;
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb grey = 0xFF616161;

// A tappable text that stands in for a button until the button twin exists.
void makeButton(TextView &view, const QString &caption, View::Handler onClick)
{
    view.setText(caption);
    view.setTextColor(white);
    view.backgroundColor = blue;
    view.setOnClickListener(std::move(onClick));
    SpecUtil::setViewRoundedCorner(view, 6);
}

} // namespace

DemoPage::DemoPage()
{
    counter.setText(QStringLiteral("Words learnt today: 0"));
    counter.setTextSize(20);
    makeButton(plus, QStringLiteral("  +1  "), [this] { changeCount(1); });
    makeButton(minus, QStringLiteral("  -1  "), [this] { changeCount(-1); });
    makeButton(toggle, QStringLiteral("Hide the hint"), [this] {
        const bool shown = hint.visibility.value_or(View::VISIBLE) == View::VISIBLE;
        hint.setVisibility(shown ? View::GONE : View::VISIBLE);
        toggle.setText(shown ? QStringLiteral("Show the hint") : QStringLiteral("Hide the hint"));
    });
    hint.setText(QStringLiteral("Tap +1 for every word you know. The list scrolls when it is long."));
    hint.setTextColor(grey);
    badge.setText(QStringLiteral(" new "));
    badge.setTextColor(white);
    badge.backgroundColor = 0xFFD32F2F;
    SpecUtil::setViewRoundedCorner(badge, 8);
}

void DemoPage::changeCount(int by)
{
    m_count += by;
    counter.setText(QStringLiteral("Words learnt today: %1").arg(m_count));
}

Twin DemoPage::build(WidgetState &state)
{
    std::vector<Twin> rows{counterRow(state), TextViewWidget(&state).textView(hint).fontSize(14).layout_marginLeft(12).layout_marginBottom(12),
                           cardWithBadge(state)};
    for (int i = 1; i <= 12; ++i)
        rows.push_back(TextViewWidget(&state)
                           .text(QStringLiteral("Word list %1").arg(i))
                           .fontSize(16)
                           .layout_width(MATCH)
                           .padding(10)
                           .layout_marginLeft(12)
                           .layout_marginRight(12)
                           .layout_marginBottom(4)
                           .backgroundColor(i % 2 ? lightBlue : white));
    return LinearLayoutWidget(&state)
        .id(QStringLiteral("page"))
        .isColumn(true)
        .layout_width(MATCH)
        .layout_height(MATCH)
        .backgroundColor(white)
        .children({titleBar(state), ScrollViewWidget(std::move(rows), &state).scrollView(body).layout_width(MATCH),
                   bottomBar(state)});
}

Twin DemoPage::titleBar(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .layout_width(MATCH)
        .layout_height(48)
        .padding(12)
        .gravity(QStringLiteral("center_vertical"))
        .backgroundColor(blue)
        .children({TextViewWidget(&state).text(QStringLiteral("Demonstration")).fontSize(20).color(white)
                       .fontWeight(QFont::Bold)});
}

Twin DemoPage::counterRow(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .layout_width(MATCH)
        .padding(12)
        .gravity(QStringLiteral("center_vertical"))
        .children({TextViewWidget(&state).textView(counter), SpaceWidget(0, &state).layout_width(MATCH),
                   TextViewWidget(&state).textView(minus).fontSize(15).padding(8), SpaceWidget(0, &state).layout_width(8),
                   TextViewWidget(&state).textView(plus).fontSize(15).padding(8)});
}

Twin DemoPage::cardWithBadge(WidgetState &state)
{
    return FrameLayoutWidget(&state)
        .layout_width(MATCH)
        .layout_height(90)
        .layout_marginLeft(12)
        .layout_marginRight(12)
        .layout_marginBottom(12)
        .backgroundColor(lightBlue)
        .children({TextViewWidget(&state)
                       .text(QStringLiteral("Today's list: family words"))
                       .fontSize(16)
                       .layout_gravity(QStringLiteral("center")),
                   TextViewWidget(&state).textView(badge).padding(2).layout_gravity(QStringLiteral("bottom|right"))});
}

Twin DemoPage::bottomBar(WidgetState &state)
{
    return LinearLayoutWidget(&state)
        .layout_width(MATCH)
        .padding(8)
        .gravity(QStringLiteral("center_vertical"))
        .backgroundColor(lightBlue)
        .children({SpaceWidget(0, &state).layout_width(MATCH), TextViewWidget(&state).textView(toggle).fontSize(15).padding(8),
                   SpaceWidget(0, &state).layout_width(MATCH)});
}
