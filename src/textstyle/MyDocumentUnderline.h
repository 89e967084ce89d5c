#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// u.
class MyDocumentUnderline : public MyDocumentMarkBase {
public:
    std::optional<MyTextDecoration> getTextDecoration() const override { return MyTextDecoration::Underline; }
};
