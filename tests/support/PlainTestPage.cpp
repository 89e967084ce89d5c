#include "support/PlainTestPage.h"

#include "MyAppMainPanel.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "util/MyColor.h"
#include "util/MyRunnable.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

PlainTestPage::PlainTestPage(MyAppMainPanel &mainPanel, QString routeName, QString title)
    : m_mainPanel(mainPanel), m_routeName(std::move(routeName)), m_title(std::move(title))
{
}

void PlainTestPage::initState()
{
    const MyRouteArguments arguments = state().arguments();
    if (arguments && arguments->containsKey(QStringLiteral("runAfterOpen")))
        MyRunnable::from(arguments->get(QStringLiteral("runAfterOpen")))();
}

Twin PlainTestPage::build(WidgetState &widgetState)
{
    return LinearLayoutWidget(&widgetState)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(state(), MyUtil::fordit2(m_title), m_mainPanel.actionBarColor,
                                  m_mainPanel.actionBarVisible, m_mainPanel.getActionIcons(widgetState))});
}

MyStackMainPanel *PlainTestPage::getStackMainPanel() { return &m_mainPanel; }

void PlainTestPage::fillStackSubPanelTitleLayout()
{
    if (!m_mainPanel.isLastStackSubPanel(this))
        return;
    m_mainPanel.setTitleLayout(MyUtil::fordit2(m_title), {}, MyColor::MyBlue3, true);
}
