#include "uiutilandroid/SpaceWidget.h"

#include "uiutilandroid/Space.h"

SpaceWidget::SpaceWidget(int64_t layoutHeight, WidgetState *state) : ViewWidgetAttributes(state, nullptr)
{
    attributes().layout_height = layoutHeight;
}

SpaceWidget &SpaceWidget::space(Space &model)
{
    setModel(&model);
    return *this;
}

ChainPlan SpaceWidget::build() const { return build_all({}); }
