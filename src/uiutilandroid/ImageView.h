#pragma once

#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/View.h"

#include <cstdint>
#include <memory>
#include <optional>

// The model of a picture in a box, optionally painted in one colour. Without a picture and with
// a background colour it is a plain coloured block (separator lines, swatches).
class ImageView : public View {
public:
    std::optional<ImageSource> image;
    std::optional<QRgb> tint;
    // The number of the latest picture request made for the view (none before the first); a
    // picture of an older request is not shown. Shared, so a download that ends after the view is
    // gone finds the slot expired.
    std::shared_ptr<std::optional<int64_t>> pictureRequest = std::make_shared<std::optional<int64_t>>();

    void setTint(QRgb colour) { tint = colour; }

    Twin buildCustomWidget(WidgetState *state) override;
};
