#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// big: a quarter larger than the text around it.
class MyDocumentBig : public MyDocumentMarkBase {
public:
    std::optional<double> getRelativeFontSize() const override { return 1.25; }
};
