#pragma once

#include "textstyle/MyDocumentMarkBase.h"
#include "textstyle/Typeface.h"

// tt: the monospace family.
class MyDocumentMonospace : public MyDocumentMarkBase {
public:
    std::optional<QString> getFontFamily() const override { return Typeface::MONOSPACE().family(); }
};
