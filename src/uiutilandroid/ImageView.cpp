#include "uiutilandroid/ImageView.h"

#include "uiutilandroid/ImageViewWidget.h"

Twin ImageView::buildCustomWidget(WidgetState *state) { return ImageViewWidget(state).imageView(*this); }
