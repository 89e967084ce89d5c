#pragma once

#include "uiutilandroid/FocusNode.h"
#include "uiutilandroid/ImageSource.h"
#include "uiutilandroid/View.h"

#include <memory>
#include <optional>

// The model of a button that is only a picture.
class ImageButton : public View {
public:
    std::optional<ImageSource> image;
    std::optional<QString> tooltipText;
    std::shared_ptr<FocusNode> focusNode = std::make_shared<FocusNode>();

    void setImageResource(ImageSource picture) { image = std::move(picture); }

    Twin buildCustomWidget(WidgetState *state) override;
};
