#include "MyNotBuiltSubPanel.h"

#include "MyAppMainPanel.h"
#include "prgutil/AppUIUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyRunnable.h"
#include "util/MyUtil.h"

MyNotBuiltSubPanel::MyNotBuiltSubPanel(MyAppMainPanel &mainPanel, QString routeName, QString title)
    : m_mainPanel(mainPanel), m_routeName(std::move(routeName)), m_title(std::move(title))
{
    m_back.id = QStringLiteral("back");
    if (m_routeName == QStringLiteral("/module")) {
        m_back.setText(QStringLiteral("\u2630"));
        m_back.onClickListener = [] { AppUIUtil::openSlidingMenu(); };
    } else {
        m_back.setText(QStringLiteral("\u2190"));
        m_back.onClickListener = [this] { m_mainPanel.navigator().maybePop(); };
    }
}

std::shared_ptr<MyNotBuiltSubPanel> MyNotBuiltSubPanel::kept(const QString &routeName)
{
    const auto found = s_kept.find(routeName);
    return found == s_kept.end() ? nullptr : found->second;
}

void MyNotBuiltSubPanel::keep(const std::shared_ptr<MyNotBuiltSubPanel> &page) { s_kept[page->routeName()] = page; }

void MyNotBuiltSubPanel::initState()
{
    const MyRouteArguments arguments = state().arguments();
    if (arguments && arguments->containsKey(QStringLiteral("runAfterOpen")))
        MyRunnable::from(arguments->get(QStringLiteral("runAfterOpen")))();
}

Twin MyNotBuiltSubPanel::build(WidgetState &state)
{
    constexpr QRgb white = 0xFFFFFFFF;
    std::vector<Twin> barItems;
    if (m_mainPanel.getStackSubPanelIndex(this) > 0 || m_routeName == QStringLiteral("/module"))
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
