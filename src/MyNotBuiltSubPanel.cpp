#include "MyNotBuiltSubPanel.h"

#include "MyAppMainPanel.h"
#include "stackpanel/MyNavigator.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

MyNotBuiltSubPanel::MyNotBuiltSubPanel(MyAppMainPanel &mainPanel, QString title)
    : m_mainPanel(mainPanel), m_title(std::move(title))
{
    m_back.id = QStringLiteral("back");
    m_back.setText(QStringLiteral("\u2190"));
    m_back.onClickListener = [this] { m_mainPanel.navigator().maybePop(); };
}

Twin MyNotBuiltSubPanel::build(WidgetState &state)
{
    constexpr QRgb white = 0xFFFFFFFF;
    std::vector<Twin> barItems;
    if (m_mainPanel.getStackSubPanelIndex(this) > 0)
        barItems.push_back(TextViewWidget(&state).textView(m_back).fontSize(26).color(white).paddingRight(16));
    barItems.push_back(TextViewWidget(&state).text(MyUtil::fordit2(m_title)).fontSize(20).color(white));
    m_bar.visibility = m_mainPanel.actionBarVisible ? View::VISIBLE : View::GONE;

    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({LinearLayoutWidget(&state)
                       .linearLayout(m_bar)
                       .isColumn(false)
                       .layout_width(View::MATCH_PARENT)
                       .backgroundColor(m_mainPanel.actionBarColor.rgba())
                       .padding(12)
                       .gravity(QStringLiteral("center_vertical"))
                       .children(std::move(barItems)),
                   TextViewWidget(&state)
                       .text(MyUtil::fordit2(QStringLiteral("This part of the program is not built yet.")))
                       .fontSize(16)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(QStringLiteral("center"))});
}

MyStackMainPanel *MyNotBuiltSubPanel::getStackMainPanel() { return &m_mainPanel; }

void MyNotBuiltSubPanel::fillStackSubPanelTitleLayout()
{
    if (!m_mainPanel.isLastStackSubPanel(this))
        return;
    m_mainPanel.title = m_title;
    m_mainPanel.actionBarColor = MyColor::MyBlue3;
    m_mainPanel.actionBarVisible = true;
}
