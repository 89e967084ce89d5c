#include "MyNotBuiltSubPanel.h"

#include "MyAppMainPanel.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyRunnable.h"
#include "util/MyUtil.h"


using namespace Qt::StringLiterals;

MyNotBuiltSubPanel::MyNotBuiltSubPanel(MyAppMainPanel &mainPanel, QString routeName, QString title)
    : m_mainPanel(mainPanel), m_routeName(std::move(routeName)), m_title(std::move(title))
{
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

Twin MyNotBuiltSubPanel::build(WidgetState &widgetState)
{
    return LinearLayoutWidget(&widgetState)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(state(), MyUtil::fordit2(m_title), m_mainPanel.actionBarColor,
                                  m_mainPanel.actionBarVisible, m_mainPanel.getActionIcons(widgetState)),
                   TextViewWidget(&widgetState)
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
    // Every stand-in bar is blue, without buttons.
    m_mainPanel.setTitleLayout(MyUtil::fordit2(m_title), {}, MyColor::MyBlue3, true);
}
