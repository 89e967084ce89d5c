#include "uiutilandroid/Button.h"

#include "uiutilandroid/ButtonWidget.h"

Twin Button::buildCustomWidget(WidgetState *state) { return ButtonWidget(state).button(*this); }
