#include "uiutilandroid/FrameLayoutWidget.h"

#include "uiutilandroid/FrameLayout.h"
#include "uiutilandroid/FrameStackLayout.h"
#include "uiutilandroid/Reconciler.h"
#include "uiutilandroid/TwinFrame.h"

FrameLayoutWidget::FrameLayoutWidget(WidgetState *state) : ViewWidgetAttributes(state, nullptr) {}

FrameLayoutWidget &FrameLayoutWidget::frameLayout(FrameLayout &model)
{
    setModel(&model);
    return *this;
}

FrameLayoutWidget &FrameLayoutWidget::children(std::vector<Twin> children)
{
    m_children = std::move(children);
    return *this;
}

void FrameLayoutWidget::construct()
{
    ViewWidget::construct();
    for (const Twin &child : m_children) {
        child->flags.parentIsFrameLayout = true;
        const bool placesItself = child->attributes().layout_gravity.has_value();
        if ((child->flags.needWidth || placesItself) && getWidthConstraint() <= 0)
            flags.needWidth = true;
        if ((child->flags.needHeight || placesItself) && getHeightConstraint() <= 0)
            flags.needHeight = true;
    }
}

ChainPlan FrameLayoutWidget::build() const { return build_all({}); }

void FrameLayoutWidget::realiseElement(TwinFrame &frame, Reconciler &reconciler) const
{
    const auto frames = reconciler.realiseChildren(m_children, frame, &frame);
    frame.contentLayout<FrameStackLayout>()->setFrames(frames);
}
