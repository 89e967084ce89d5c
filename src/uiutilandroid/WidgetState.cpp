#include "uiutilandroid/WidgetState.h"

void WidgetState::setState(const std::function<void()> &change)
{
    struct MarkOnExit {
        WidgetState &state;
        ~MarkOnExit() { state.markNeedsBuild(); }
    } mark{*this};
    if (change)
        change();
}
