#pragma once

#include "uiutilandroid/View.h"

// The model of a stack of children, each placed by its own layout gravity.
class FrameLayout : public View {
public:
    MyVector<std::shared_ptr<View>> children;

    Twin buildCustomWidget(WidgetState *state) override;
};
