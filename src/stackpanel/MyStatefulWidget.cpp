#include "stackpanel/MyStatefulWidget.h"

#include "stackpanel/MyStatefulWidgetState.h"
#include "stackpanel/MyStatefulWidgetTwin.h"

// A host that still shows this part must not build it any more.
MyStatefulWidget::~MyStatefulWidget()
{
    if (state)
        state->unmount();
}

std::shared_ptr<MyStatefulWidgetState> MyStatefulWidget::createState()
{
    state = std::make_shared<MyStatefulWidgetState>(*this);
    return state;
}

Twin MyStatefulWidget::widget(WidgetState *parent)
{
    if (!state)
        createState();
    return MyStatefulWidgetTwin(parent, *this);
}
