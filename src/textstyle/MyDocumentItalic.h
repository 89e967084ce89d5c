#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// i, cite, dfn.
class MyDocumentItalic : public MyDocumentMarkBase {
public:
    std::optional<QFont::Style> getFontStyle() const override { return QFont::StyleItalic; }
};
