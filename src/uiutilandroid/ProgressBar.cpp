#include "uiutilandroid/ProgressBar.h"

#include "uiutilandroid/ProgressBarWidget.h"

Twin ProgressBar::buildCustomWidget(WidgetState *state) { return ProgressBarWidget(state).progressBar(*this); }
