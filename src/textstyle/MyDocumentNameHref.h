#pragma once

#include "textstyle/MyDocumentMarkBase.h"

#include <QString>

// a with a name: an anchor, no style. The name is kept as its parts before and after the first ";".
class MyDocumentNameHref : public MyDocumentMarkBase {
public:
    explicit MyDocumentNameHref(const QString &name);
    QString first;
    QString second;
};
