#include "uiutilandroid/CircularProgress.h"

#include "uiutilandroid/CircularProgressWidget.h"

Twin CircularProgress::buildCustomWidget(WidgetState *state) { return CircularProgressWidget(*this, state); }
