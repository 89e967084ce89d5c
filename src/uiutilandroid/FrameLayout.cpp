#include "uiutilandroid/FrameLayout.h"

#include "uiutilandroid/FrameLayoutWidget.h"

Twin FrameLayout::buildCustomWidget(WidgetState *state)
{
    return FrameLayoutWidget(state).frameLayout(*this).children(getChildrenWidget(state, children));
}
