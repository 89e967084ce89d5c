#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// b, strong, em.
class MyDocumentBold : public MyDocumentMarkBase {
public:
    std::optional<int> getFontWeight() const override { return QFont::Bold; }
};
