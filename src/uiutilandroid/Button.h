#pragma once

#include "uiutilandroid/FocusNode.h"
#include "uiutilandroid/View.h"

#include <memory>
#include <optional>

// The model of a raised button with a caption and one of the named colour styles.
class Button : public View {
public:
    std::optional<QString> text;
    std::optional<QString> buttonStyle;
    std::shared_ptr<FocusNode> focusNode = std::make_shared<FocusNode>();

    // Nothing shows an empty caption.
    void setText(const std::optional<QString> &caption) { text = caption.value_or(QString()); }

    Twin buildCustomWidget(WidgetState *state) override;
};
