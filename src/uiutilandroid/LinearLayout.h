#pragma once

#include "uiutilandroid/View.h"

#include <optional>

// The model of a row or column.
class LinearLayout : public View {
public:
    std::optional<int64_t> orientation;  // 0 row, any other value column; unset leaves it to the twin
    MyVector<std::shared_ptr<View>> children;

    Twin buildCustomWidget(WidgetState *state) override;
};
