#include "stackpanel/MyPageRoute.h"

#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelState.h"

#include <QVBoxLayout>

MyPageRoute::MyPageRoute(QString name, MyRouteArguments arguments, std::shared_ptr<MyStackSubPanel> page)
    : m_name(std::move(name)),
      m_arguments(arguments ? std::move(arguments) : std::make_shared<MyHashMap<QString, Value>>()),
      m_page(std::move(page))
{
}

MyPageRoute::~MyPageRoute() = default;

void MyPageRoute::install(MyNavigator &navigator, std::shared_ptr<UiContext> context, QWidget *host)
{
    m_navigator = &navigator;
    m_context = std::move(context);
    m_widget = host;
    m_layout = new QVBoxLayout(host);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void MyPageRoute::firstBuild()
{
    m_state = m_page->createState();
    m_state->mount(*this);
    m_state->didChangeDependencies();
    rebuild();
}

bool MyPageRoute::willPop() { return m_state && m_state->willPop(); }

void MyPageRoute::rebuild()
{
    if (!m_widget || !m_state || !m_state->isMounted())
        return;
    QWidget *content = m_state->build();
    if (m_content) {
        m_layout->replaceWidget(m_content, content);
        delete m_content.data();
    } else {
        m_layout->addWidget(content);
    }
    m_content = content;
}

void MyPageRoute::dispose()
{
    if (m_state)
        m_state->dispose();
    delete m_widget.data();
}
