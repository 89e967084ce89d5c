#pragma once

#include "uiutilandroid/View.h"

#include <optional>

// The model of a ring: a value from 0 to 1, or unset for the spinning form; the track behind the
// arc is the model's background colour.
class CircularProgress : public View {
public:
    std::optional<double> value;
    std::optional<QRgb> color;
    double strokeWidth = 4;

    Twin buildCustomWidget(WidgetState *state) override;
};
