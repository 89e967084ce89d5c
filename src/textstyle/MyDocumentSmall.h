#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// small: a fifth smaller than the text around it.
class MyDocumentSmall : public MyDocumentMarkBase {
public:
    std::optional<double> getRelativeFontSize() const override { return 0.8; }
};
