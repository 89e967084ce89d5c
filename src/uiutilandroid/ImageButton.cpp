#include "uiutilandroid/ImageButton.h"

#include "uiutilandroid/ImageButtonWidget.h"

Twin ImageButton::buildCustomWidget(WidgetState *state) { return ImageButtonWidget(state).imageButton(*this); }
