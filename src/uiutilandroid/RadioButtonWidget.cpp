#include "uiutilandroid/RadioButtonWidget.h"

#include "uiutilandroid/RadioButton.h"

RadioButtonWidget::RadioButtonWidget(RadioButton &model, WidgetState *state)
    : ChoiceWidget(state, &model), m_radio(model)
{
}

void RadioButtonWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    if (m_checked.value_or(false) && !m_radio.checked)
        m_radio.setGroupCurValue(m_radio.value);
    RadioButton &model = m_radio;
    const bool selected = model.value == model.getGroupCurValue();
    realiseRow(
        frame, model, true, selected,
        [&model] {
            model.setGroupCurValue(model.value);
            model.runUserChangeHandler();
        },
        [&model] { return model.value != model.getGroupCurValue(); });
}
