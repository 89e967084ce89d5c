#include "uiutilandroid/ComboBoxWidget.h"

#include "uiutilandroid/ComboBox.h"
#include "uiutilandroid/DropDownElement.h"
#include "uiutilandroid/TwinFrame.h"

ComboBoxWidget::ComboBoxWidget(ComboBox &model, WidgetState *state)
    : ViewWidgetAttributes(state, &model), m_comboBox(model)
{
}

ComboBoxWidget &ComboBoxWidget::fontSize(double size)
{
    m_fontSize = size;
    return *this;
}

QStringList ComboBoxWidget::entryTexts() const
{
    QStringList texts;
    for (const ComboBox::Item &item : m_comboBox.items)
        texts += item->text.value_or(QStringLiteral("<null>"));
    return texts;
}

ChainPlan ComboBoxWidget::build() const { return build_all({.withClickLayer = false}); }

void ComboBoxWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    auto *element = frame.element<DropDownElement>();
    if (m_fontSize && *m_fontSize > 0) {
        QFont font = frame.font();
        font.setPixelSize(int(*m_fontSize));
        if (element->font() != font)
            element->setFont(font);
    }
    element->setEntries(entryTexts(), int(m_comboBox.selectedPosition()));
    QComboBox *combo = element->comboBox();
    element->setBox(getPaddingInsets({.plusPaddingLeft = 10, .plusPaddingRight = 10}).value_or(ChainPlan::Insets{}),
                    m_comboBox.backgroundColor);
    combo->setEnabled(m_comboBox.enabled);
    QObject::disconnect(combo, &QComboBox::activated, nullptr, nullptr);
    ComboBox &model = m_comboBox;
    QObject::connect(combo, &QComboBox::activated, combo, [state = this->state(), &model](int position) {
        state_setState(state, [&model, position] {
            model.setSelection(position);
            if (model.onItemSelectedListener)
                model.onItemSelectedListener();
        });
    });
}
