#pragma once

#include "uiutilandroid/View.h"

#include <optional>

// The model of a progress bar: a value from 0 to 1, or unset for the moving indeterminate form.
// The bar's track is the model's background colour.
class ProgressBar : public View {
public:
    std::optional<double> value;
    std::optional<QRgb> valueColor;

    Twin buildCustomWidget(WidgetState *state) override;
};
