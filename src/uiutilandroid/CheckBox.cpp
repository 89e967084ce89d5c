#include "uiutilandroid/CheckBox.h"

#include "uiutilandroid/CheckBoxWidget.h"

void CheckBox::performClick()
{
    setChecked(!isChecked());
    if (onCheckedChangeListener)
        onCheckedChangeListener();
}

void CheckBox::runUserChangeHandler() const
{
    if (onCheckedChangeListener)
        onCheckedChangeListener();
    else if (onClickListener)
        onClickListener();
}

Twin CheckBox::buildCustomWidget(WidgetState *state) { return CheckBoxWidget(*this, state); }
