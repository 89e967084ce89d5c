#pragma once

#include "uiutilandroid/ViewHost.h"

#include <memory>

class MyStatefulWidgetState;

// The element of a placed MyStatefulWidget: a host of its own, so that the part rebuilds alone.
// The host serves one state at a time; a reused host unmounts the state it served before.
class MyStatefulWidgetHost : public ViewHost {
    Q_OBJECT
public:
    explicit MyStatefulWidgetHost(QWidget *parent);
    ~MyStatefulWidgetHost() override;

    void serve(std::shared_ptr<MyStatefulWidgetState> state);

private:
    std::shared_ptr<MyStatefulWidgetState> m_state;
};
