#include "learn/MyLearnInterludeSubPanel.h"

#include "MyAppMainPanel.h"
#include "learn/MyLearnExerciseHandOver.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

MyLearnInterludeSubPanel::MyLearnInterludeSubPanel(MyAppMainPanel &mainPanel, QColor barColor)
    : m_mainPanel(mainPanel), m_barColor(std::move(barColor))
{
}

MyStackMainPanel *MyLearnInterludeSubPanel::getStackMainPanel() { return &m_mainPanel; }

void MyLearnInterludeSubPanel::fillStackSubPanelTitleLayout()
{
    if (m_mainPanel.isLastStackSubPanel(this))
        m_mainPanel.setTitleLayout(QString(), {}, m_barColor, false);
}

void MyLearnInterludeSubPanel::checkRefreshSubPanel()
{
    if (m_mainPanel.refreshAll)
        refreshSubPanel();
}

void MyLearnInterludeSubPanel::restartChooseScript()
{
    MyUtil::runReportingErrors([this] {
        const auto choose = MyLearnExerciseHandOver::current(u"/learn_choose"_s);
        const auto page = std::dynamic_pointer_cast<MyStackSubPanel>(choose);
        if (page && m_mainPanel.getStackSubPanelIndex(page.get()) >= 0)
            MyUtil::post([choose] { choose->restartPlayerAfterCountDown(); });
    });
}

void MyLearnInterludeSubPanel::close()
{
    MyUtil::runReportingErrors([this] { m_mainPanel.goBack(); });
}

Twin MyLearnInterludeSubPanel::buildTopBar(WidgetState &widgetState)
{
    return m_topBar.build(state(), m_mainPanel.title, m_mainPanel.actionBarColor, m_mainPanel.actionBarVisible,
                          m_mainPanel.getActionIcons(widgetState));
}
