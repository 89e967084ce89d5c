#include "uiutilandroid/TextView.h"

#include "uiutilandroid/TextViewWidget.h"

void TextView::setText(const std::optional<QString> &value) { text = value.value_or(QString()); }

Twin TextView::buildCustomWidget(WidgetState *state) { return TextViewWidget(state).textView(*this); }
