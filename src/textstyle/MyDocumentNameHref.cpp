#include "textstyle/MyDocumentNameHref.h"

MyDocumentNameHref::MyDocumentNameHref(const QString &name)
{
    const qsizetype semicolon = name.indexOf(u';');
    if (semicolon >= 0) {
        first = name.left(semicolon);
        second = name.mid(semicolon + 1);
    }
}
