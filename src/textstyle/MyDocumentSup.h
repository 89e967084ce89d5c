#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// sup: raised text.
class MyDocumentSup : public MyDocumentMarkBase {
public:
    bool isSup() const override { return true; }
};
