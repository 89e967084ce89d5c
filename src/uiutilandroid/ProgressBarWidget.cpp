#include "uiutilandroid/ProgressBarWidget.h"

#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/TwinFrame.h"

ProgressBarWidget::ProgressBarWidget(WidgetState *state) : ViewWidgetAttributes(state, nullptr) {}

ProgressBarWidget &ProgressBarWidget::progressBar(ProgressBar &model)
{
    m_progressBar = &model;
    setModel(&model);
    return *this;
}

ProgressBarWidget &ProgressBarWidget::isCircular(bool circular)
{
    m_isCircular = circular;
    return *this;
}

ProgressElement::Look ProgressBarWidget::look() const
{
    ProgressElement::Look look;
    look.circular = m_isCircular;
    if (m_progressBar) {
        look.value = m_progressBar->value;
        look.valueColor = m_progressBar->valueColor;
        look.trackColor = m_progressBar->backgroundColor;
    }
    return look;
}

ChainPlan ProgressBarWidget::build() const
{
    ChainPlan plan = build_all({.withClickLayer = false});
    // The indicator draws the background colour as its own track.
    if (plan.container)
        plan.container->color.reset();
    return plan;
}

void ProgressBarWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    frame.element<ProgressElement>()->setLook(look());
}
