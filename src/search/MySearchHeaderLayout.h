#pragma once

#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <QString>

#include <optional>

class WidgetState;

// The header of a group of the search list: a bold title line on a light band.
class MySearchHeaderLayout {
public:
    explicit MySearchHeaderLayout(WidgetState *state);

    // The title is read as the HTML subset.
    void myValueInit(const std::optional<QString> &title);
    Twin build();

    LinearLayout headerLinearLayout;
    TextView headerTextView;
    WidgetState *state;
};
