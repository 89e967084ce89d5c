#pragma once

#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/View.h"

#include <optional>

// The model of a picture in a box, optionally painted in one colour. Without a picture and with
// a background colour it is a plain coloured block (separator lines, swatches).
class ImageView : public View {
public:
    std::optional<ImageSource> image;
    std::optional<QRgb> tint;

    void setTint(QRgb colour) { tint = colour; }

    Twin buildCustomWidget(WidgetState *state) override;
};
