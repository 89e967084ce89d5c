#pragma once

#include "uiutilandroid/FocusNode.h"
#include "uiutilandroid/TextEditingController.h"
#include "uiutilandroid/View.h"

#include <memory>
#include <optional>

// The model of a text field. It owns everything that must outlive a rebuild: the text with its
// cursor and selection, and the keyboard focus.
class EditText : public View {
public:
    enum class KeyboardType { Text, Multiline, Number, EmailAddress };

    TextEditingController controller;
    std::shared_ptr<FocusNode> focusNode = std::make_shared<FocusNode>();
    std::shared_ptr<FocusNode> clearButtonFocusNode = std::make_shared<FocusNode>();
    std::optional<QRgb> textColor;
    std::optional<KeyboardType> keyboardType;
    std::optional<bool> enableSuggestions;
    std::optional<QString> hint;
    std::optional<QRgb> hintColor;
    Handler onTextChangedListener;
    Handler onSubmitListener;
    double textSize = 0;  // greater than 0: replaces the twin's font size

    // Replaces the text (nothing empties it) and runs the change handler; no rebuild.
    void setText(const std::optional<QString> &text);
    QString getText() const { return controller.text(); }
    void setTextSize(double size) { textSize = size; }
    void requestFocus() { focusNode->requestFocus(); }
    bool hasFocus() const { return focusNode->hasFocus(); }
    // Runs at every gain and loss of the focus (see ListenerList for repeated registrations).
    void setOnFocusChangeListener(ListenerList::Listener listener) { focusNode->addListener(std::move(listener)); }
    // False shows the text but takes neither focus nor input.
    void setFocusable(bool focusable) { enabled = focusable; }
    void setInputType() { keyboardType = KeyboardType::EmailAddress; }

    Twin buildCustomWidget(WidgetState *state) override;
};
