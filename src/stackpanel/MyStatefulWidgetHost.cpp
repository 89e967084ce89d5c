#include "stackpanel/MyStatefulWidgetHost.h"

#include "stackpanel/MyStatefulWidgetState.h"
#include "uiutilandroid/TwinFrame.h"

MyStatefulWidgetHost::MyStatefulWidgetHost(QWidget *parent)
    : ViewHost([this](WidgetState &) { return m_state->build(); }, parent)
{
}

MyStatefulWidgetHost::~MyStatefulWidgetHost()
{
    if (m_state)
        m_state->unmount();
}

void MyStatefulWidgetHost::serve(std::shared_ptr<MyStatefulWidgetState> state)
{
    if (m_state && m_state != state)
        m_state->unmount();
    m_state = std::move(state);
    m_state->mount(*this);
    rebuild();
}
