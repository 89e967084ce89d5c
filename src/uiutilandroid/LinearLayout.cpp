#include "uiutilandroid/LinearLayout.h"

#include "uiutilandroid/LinearLayoutWidget.h"

Twin LinearLayout::buildCustomWidget(WidgetState *state)
{
    return LinearLayoutWidget(state).linearLayout(*this).children(getChildrenWidget(state, children));
}
