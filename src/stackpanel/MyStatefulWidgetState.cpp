#include "stackpanel/MyStatefulWidgetState.h"

#include "stackpanel/MyStatefulWidget.h"
#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewHost.h"

bool MyStatefulWidgetState::isMounted() const { return m_host != nullptr; }

void MyStatefulWidgetState::mount(ViewHost &host) { m_host = &host; }

void MyStatefulWidgetState::unmount() { m_host = nullptr; }

Twin MyStatefulWidgetState::build() { return m_widget.build(*this); }

void MyStatefulWidgetState::setState(const std::function<void()> &change)
{
    if (isMounted())
        WidgetState::setState(change);
}

void MyStatefulWidgetState::markNeedsBuild()
{
    if (m_host)
        m_host->markNeedsBuild();
}
