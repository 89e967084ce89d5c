#include "uiutilandroid/CheckBoxWidget.h"

#include "uiutilandroid/CheckBox.h"

CheckBoxWidget::CheckBoxWidget(CheckBox &model, WidgetState *state) : ChoiceWidget(state, &model), m_checkBox(model)
{
}

void CheckBoxWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    if (m_checked && !m_checkBox.checked)
        m_checkBox.setChecked(*m_checked);
    CheckBox &model = m_checkBox;
    realiseRow(frame, model, false, model.isChecked(), [&model] {
        model.setChecked(!model.isChecked());
        model.runUserChangeHandler();
    });
}
