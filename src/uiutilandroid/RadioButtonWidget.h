#pragma once

#include "uiutilandroid/ChoiceWidget.h"

class RadioButton;

// The twin of a radio button; its model must be in a group. A checked attribute of true only
// seeds a model that is not set yet, and then makes it the group's choice.
class RadioButtonWidget : public ChoiceWidget<RadioButtonWidget> {
public:
    RadioButtonWidget(RadioButton &model, WidgetState *state);

    RadioButtonWidget &layout_height(int64_t) = delete;
    RadioButtonWidget &minWidth(int64_t) = delete;
    RadioButtonWidget &minHeight(int64_t) = delete;
    RadioButtonWidget &maxHeight(int64_t) = delete;
    RadioButtonWidget &backgroundColor(QRgb) = delete;
    RadioButtonWidget &backgroundImage(QString) = delete;
    RadioButtonWidget &backgroundTint(QRgb) = delete;
    RadioButtonWidget &roundedCornerRadius(double) = delete;
    RadioButtonWidget &layout_margin(int64_t) = delete;
    RadioButtonWidget &layout_marginRight(int64_t) = delete;
    RadioButtonWidget &padding(int64_t) = delete;
    RadioButtonWidget &paddingTop(int64_t) = delete;
    RadioButtonWidget &paddingBottom(int64_t) = delete;
    RadioButtonWidget &paddingLeft(int64_t) = delete;
    RadioButtonWidget &paddingRight(int64_t) = delete;
    RadioButtonWidget &gravity(QString) = delete;
    RadioButtonWidget &layout_gravity(QString) = delete;
    RadioButtonWidget &visibility(int64_t) = delete;
    RadioButtonWidget &onClicked(View::Handler) = delete;

    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    RadioButton &m_radio;
};
