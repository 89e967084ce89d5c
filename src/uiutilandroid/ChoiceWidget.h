#pragma once

#include "uiutilandroid/CheckBox.h"
#include "uiutilandroid/ChoiceRow.h"
#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewWidgetAttributes.h"

#include <QFont>

#include <functional>

// What the check-box and radio-button twins share: their named attributes, the full width they
// take unless given pixels, and the row element with its tap.
template <typename Self> class ChoiceWidget : public ViewWidgetAttributes<Self> {
public:
    using ViewWidgetAttributes<Self>::ViewWidgetAttributes;

    Self &checked(bool value)
    {
        m_checked = value;
        return static_cast<Self &>(*this);
    }
    Self &text(QString label)
    {
        m_text = std::move(label);
        return static_cast<Self &>(*this);
    }
    Self &color(QRgb value)
    {
        m_color = value;
        return static_cast<Self &>(*this);
    }
    Self &fontSize(double size)
    {
        m_fontSize = size;
        return static_cast<Self &>(*this);
    }

    ChainPlan build() const override { return this->build_all({.withClickLayer = false}); }

protected:
    void construct() override
    {
        ViewWidget::construct();
        if (this->getWidthConstraint() == View::WRAP_CONTENT) {
            this->attributes().layout_width = View::MATCH_PARENT;
            this->flags.needWidth = true;
        }
    }

    // Shows the row with the model's label and state; a tap runs activate inside a rebuild,
    // unless acts (when given) says the tap changes nothing.
    void realiseRow(TwinFrame &frame, const CheckBox &model, bool radio, bool selected, std::function<void()> activate,
                    std::function<bool()> acts = {}) const
    {
        auto *row = frame.element<ChoiceRow>();
        const QString label = model.text ? *model.text : m_text.value_or(QString());
        if (row->text() != label)
            row->setText(label);
        ChoiceRow::Content content;
        content.radio = radio;
        content.selected = selected;
        content.color = m_color;
        content.fontSize = m_fontSize;
        content.padding = this->getPaddingInsets().value_or(ChainPlan::Insets{});
        content.background = model.backgroundColor;
        row->setContent(content);
        row->setEnabled(model.enabled);
        QObject::disconnect(row, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(row, &QAbstractButton::clicked, row,
                         [state = this->state(), activate = std::move(activate), acts = std::move(acts)] {
                             if (!acts || acts())
                                 ViewWidget::state_setState(state, activate);
                         });
    }

    std::optional<bool> m_checked;
    std::optional<QString> m_text;
    std::optional<QRgb> m_color;
    std::optional<double> m_fontSize;
};
