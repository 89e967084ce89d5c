#pragma once

#include "uiutilandroid/ViewWidget.h"

// The chained setters of the shared named attributes, returning the twin's own class. A twin
// class that does not take an attribute hides its setter with a deleted declaration.
template <typename Self> class ViewWidgetAttributes : public ViewWidget {
public:
    using ViewWidget::ViewWidget;

#define LEXORA_TWIN_SETTER(name, type)                                                                                 \
    Self &name(type value)                                                                                             \
    {                                                                                                                  \
        attributes().name = std::move(value);                                                                          \
        return static_cast<Self &>(*this);                                                                             \
    }
    LEXORA_TWIN_SETTER(id, QString)
    LEXORA_TWIN_SETTER(layout_width, int64_t)
    LEXORA_TWIN_SETTER(layout_height, int64_t)
    LEXORA_TWIN_SETTER(minWidth, int64_t)
    LEXORA_TWIN_SETTER(minHeight, int64_t)
    LEXORA_TWIN_SETTER(maxHeight, int64_t)
    LEXORA_TWIN_SETTER(backgroundColor, QRgb)
    LEXORA_TWIN_SETTER(backgroundImage, QString)
    LEXORA_TWIN_SETTER(backgroundTint, QRgb)
    LEXORA_TWIN_SETTER(roundedCornerRadius, double)
    LEXORA_TWIN_SETTER(layout_margin, int64_t)
    LEXORA_TWIN_SETTER(layout_marginTop, int64_t)
    LEXORA_TWIN_SETTER(layout_marginBottom, int64_t)
    LEXORA_TWIN_SETTER(layout_marginLeft, int64_t)
    LEXORA_TWIN_SETTER(layout_marginRight, int64_t)
    LEXORA_TWIN_SETTER(padding, int64_t)
    LEXORA_TWIN_SETTER(paddingTop, int64_t)
    LEXORA_TWIN_SETTER(paddingBottom, int64_t)
    LEXORA_TWIN_SETTER(paddingLeft, int64_t)
    LEXORA_TWIN_SETTER(paddingRight, int64_t)
    LEXORA_TWIN_SETTER(gravity, QString)
    LEXORA_TWIN_SETTER(layout_gravity, QString)
    LEXORA_TWIN_SETTER(visibility, int64_t)
    LEXORA_TWIN_SETTER(onClicked, View::Handler)
#undef LEXORA_TWIN_SETTER
};
