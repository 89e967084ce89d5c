#include "stackpanel/MyStatefulWidgetTwin.h"

#include "stackpanel/MyStatefulWidget.h"
#include "stackpanel/MyStatefulWidgetHost.h"
#include "uiutilandroid/TwinFrame.h"

MyStatefulWidgetTwin::MyStatefulWidgetTwin(WidgetState *parent, MyStatefulWidget &widget)
    : ViewWidgetAttributes(parent, nullptr), m_widget(&widget)
{
}

ChainPlan MyStatefulWidgetTwin::build() const { return build_all({}); }

// The parent rebuilt, so the part rebuilds with it.
void MyStatefulWidgetTwin::realiseElement(TwinFrame &frame, Reconciler &) const
{
    frame.element<MyStatefulWidgetHost>()->serve(m_widget->state);
}
