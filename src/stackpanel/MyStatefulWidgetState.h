#pragma once

#include "uiutilandroid/Twin.h"
#include "uiutilandroid/WidgetState.h"

#include <QPointer>

#include <functional>

class MyStatefulWidget;
class ViewHost;

// The state of a MyStatefulWidget: mounted while its part is shown in a page.
class MyStatefulWidgetState : public WidgetState {
public:
    explicit MyStatefulWidgetState(MyStatefulWidget &widget) : m_widget(widget) {}

    MyStatefulWidget &widget() const { return m_widget; }
    bool isMounted() const;
    void mount(ViewHost &host);
    void unmount();

    Twin build();
    // Applies change and rebuilds the part, only while it is mounted; afterwards it does nothing.
    void setState(const std::function<void()> &change = {});
    void markNeedsBuild() override;

private:
    MyStatefulWidget &m_widget;
    QPointer<ViewHost> m_host;
};
