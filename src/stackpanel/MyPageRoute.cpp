#include "stackpanel/MyPageRoute.h"

#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelState.h"

#include "stackpanel/MyNavigator.h"
#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewHost.h"
#include "util/UiContext.h"

MyPageRoute::MyPageRoute(QString name, MyRouteArguments arguments, std::shared_ptr<MyStackSubPanel> page)
    : m_name(std::move(name)),
      m_arguments(arguments ? std::move(arguments) : std::make_shared<MyHashMap<QString, Value>>()),
      m_page(std::move(page))
{
}

MyPageRoute::~MyPageRoute()
{
    // A page kept alive by its own work (a request on its way) must not reach this route later.
    if (m_state)
        m_state->unmount();
}

void MyPageRoute::install(MyNavigator &navigator, QWidget *parent)
{
    m_navigator = &navigator;
    m_host = new ViewHost([this](WidgetState &) { return m_state->build(); }, parent);
    m_widget = m_host;
    m_context = std::make_shared<UiContext>(navigator.weak_from_this(), m_host);
}

void MyPageRoute::firstBuild()
{
    m_state = m_page->createState();
    m_state->mount(*this);
    m_state->didChangeDependencies();
    m_host->rebuild();
}

bool MyPageRoute::willPop() { return m_state && m_state->willPop(); }

void MyPageRoute::changeOrientation(bool portrait)
{
    if (m_state)
        m_state->changeOrientation(portrait);
}

void MyPageRoute::markNeedsBuild()
{
    if (m_host)
        m_host->markNeedsBuild();
}

void MyPageRoute::dispose()
{
    if (m_state)
        m_state->dispose();
    delete m_host.data();
}
