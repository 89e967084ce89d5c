#include "uiutilandroid/EditText.h"

#include "uiutilandroid/EditTextWidget.h"

void EditText::setText(const std::optional<QString> &text)
{
    controller.setText(text.value_or(QString()));
    if (onTextChangedListener)
        onTextChangedListener();
}

Twin EditText::buildCustomWidget(WidgetState *state) { return EditTextWidget(*this, state); }
