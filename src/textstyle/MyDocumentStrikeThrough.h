#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// s, strike.
class MyDocumentStrikeThrough : public MyDocumentMarkBase {
public:
    std::optional<MyTextDecoration> getTextDecoration() const override { return MyTextDecoration::LineThrough; }
};
