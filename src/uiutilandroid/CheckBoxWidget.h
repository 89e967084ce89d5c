#pragma once

#include "uiutilandroid/ChoiceWidget.h"

class CheckBox;

// The twin of a check box. Its checked attribute only seeds a model that is not set yet.
class CheckBoxWidget : public ChoiceWidget<CheckBoxWidget> {
public:
    CheckBoxWidget(CheckBox &model, WidgetState *state);

    CheckBoxWidget &minWidth(int64_t) = delete;
    CheckBoxWidget &minHeight(int64_t) = delete;
    CheckBoxWidget &maxHeight(int64_t) = delete;
    CheckBoxWidget &backgroundColor(QRgb) = delete;
    CheckBoxWidget &backgroundImage(QString) = delete;
    CheckBoxWidget &backgroundTint(QRgb) = delete;
    CheckBoxWidget &roundedCornerRadius(double) = delete;
    CheckBoxWidget &layout_margin(int64_t) = delete;
    CheckBoxWidget &padding(int64_t) = delete;
    CheckBoxWidget &paddingRight(int64_t) = delete;
    CheckBoxWidget &gravity(QString) = delete;
    CheckBoxWidget &layout_gravity(QString) = delete;
    CheckBoxWidget &onClicked(View::Handler) = delete;

    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    CheckBox &m_checkBox;
};
