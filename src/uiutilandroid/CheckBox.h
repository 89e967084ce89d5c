#pragma once

#include "uiutilandroid/View.h"

#include <optional>

// The model of a labelled on/off box. Its state is unset until a screen, the twin's starting
// value or the user sets it, and reads as false meanwhile.
class CheckBox : public View {
public:
    std::optional<bool> checked;
    std::optional<QString> text;
    Handler onCheckedChangeListener;

    void setText(const std::optional<QString> &label) { text = label.value_or(QString()); }
    bool isChecked() const { return checked.value_or(false); }
    // Unset makes the twin's starting value seed it again.
    virtual void setChecked(std::optional<bool> value) { checked = value; }
    void setOnCheckedChangeListener(Handler handler) { onCheckedChangeListener = std::move(handler); }
    // Turns the state over and runs the change handler; no rebuild, no click handler.
    void performClick();
    // After a user's change: the change handler, else the click handler.
    void runUserChangeHandler() const;

    Twin buildCustomWidget(WidgetState *state) override;
};
