#pragma once

#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/View.h"

#include <QLineEdit>
#include <QWidget>

// The widgets a window shows now for the page models.
namespace ShownWidgets {

// The visible widget of the model, or null.
inline QWidget *frameOf(const QWidget &window, const View &model)
{
    for (TwinFrame *frame : window.findChildren<TwinFrame *>())
        if (frame->model() == &model && frame->isVisible())
            return frame;
    return nullptr;
}

inline QLineEdit *fieldOf(const QWidget &window, const View &model)
{
    QWidget *frame = frameOf(window, model);
    return frame ? frame->findChild<QLineEdit *>() : nullptr;
}

} // namespace ShownWidgets
