#pragma once

#include "textstyle/MyRichTextLabel.h"

// The element of a formatted text, told apart from a plain text's when a rebuild switches.
class RichTextElement : public MyRichTextLabel {
    Q_OBJECT
public:
    using MyRichTextLabel::MyRichTextLabel;
};
