#include "stackpanel/MyPageTopBar.h"

#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb white = 0xFFFFFFFF;

} // namespace

MyPageTopBar::MyPageTopBar()
{
    bar.id = u"topBar"_s;
    leading.id = u"back"_s;
    leading.setText(u"\u2190"_s);
}

void MyPageTopBar::setLeadingButton(const QString &symbol, std::function<void()> action)
{
    leading.setText(symbol);
    leading.onClickListener = std::move(action);
    m_ownLeading = true;
}

Twin MyPageTopBar::build(MyStackSubPanelState &state, const QString &title, const QColor &color, bool visible,
                         std::vector<Twin> tools)
{
    std::vector<Twin> items;
    if (m_ownLeading || state.canGoBack()) {
        if (!m_ownLeading)
            leading.onClickListener = [page = &state] { page->goBack(); };
        items.push_back(
            TextViewWidget(&state).textView(leading).fontSize(leadingFontSize).color(white).paddingRight(16));
    }
    items.push_back(TextViewWidget(&state)
                        .text(title)
                        .fontSize(titleFontSize)
                        .color(white)
                        .layout_width(View::MATCH_PARENT)
                        .layout_gravity(u"center_vertical"_s));
    for (Twin &tool : tools)
        items.push_back(std::move(tool));
    bar.visibility = visible ? View::VISIBLE : View::GONE;
    return LinearLayoutWidget(&state)
        .linearLayout(bar)
        .isColumn(false)
        .layout_width(View::MATCH_PARENT)
        .minHeight(preferredHeight)
        .backgroundColor(color.rgba())
        .padding(padding)
        .gravity(u"center_vertical"_s)
        .children(std::move(items));
}
