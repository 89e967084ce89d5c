#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// sub: lowered text.
class MyDocumentSub : public MyDocumentMarkBase {
public:
    bool isSub() const override { return true; }
};
