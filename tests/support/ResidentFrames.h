#pragma once

#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/TwinFrame.h"

#include <QApplication>

// The row frames a lazy list holds, shown or put aside, once the frames it gave back are gone.
inline int residentRowFrames(LazyRowArea *area)
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(area->viewport()->findChildren<TwinFrame *>(Qt::FindDirectChildrenOnly).size());
}
