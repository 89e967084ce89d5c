#include "uiutilandroid/CircularProgressWidget.h"

#include "uiutilandroid/CircularProgress.h"
#include "uiutilandroid/TwinFrame.h"

CircularProgressWidget::CircularProgressWidget(CircularProgress &model, WidgetState *state)
    : ViewWidgetAttributes(state, &model), m_circular(model)
{
}

ProgressElement::Look CircularProgressWidget::look() const
{
    ProgressElement::Look look;
    look.circular = true;
    look.value = m_circular.value;
    look.valueColor = m_circular.color;
    look.trackColor = m_circular.backgroundColor;
    look.strokeWidth = m_circular.strokeWidth;
    return look;
}

ChainPlan CircularProgressWidget::build() const { return build_all({.withContainer = false}); }

void CircularProgressWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    frame.element<ProgressElement>()->setLook(look());
}
