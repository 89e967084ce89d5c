#pragma once

#include "uiutilandroid/EditText.h"

#include <QString>

// The text field of the editor's rows and quiz slots.
class MyCategorySearchEditText : public EditText {
public:
    // The hint, the program's field colours, and Enter moving the focus on to the next field.
    void myInit(const QString &hint);
    // Enter leaves the focus where it is.
    void inputActionDone() { onSubmitListener = nullptr; }
};
