#pragma once

#include "textstyle/MyTextSpan.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <QString>

#include <variant>

class WidgetState;

// The header of a group of the category browser: its heading in bold on a faint grey line.
class MyCategoryHeaderLayout {
public:
    using Heading = std::variant<QString, MyTextSpan>;

    explicit MyCategoryHeaderLayout(const Heading &heading);
    // A text is read as HTML; a span is shown as it is.
    void myValueInit(const Heading &heading);
    Twin build(WidgetState *state);

    TextView headingView;
};
