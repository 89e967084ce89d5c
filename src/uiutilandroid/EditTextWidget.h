#pragma once

#include "uiutilandroid/EditText.h"
#include "uiutilandroid/ViewWidgetAttributes.h"

#include <QFont>

// The twin of a text field. It keeps nothing of its own: text, cursor, selection and focus live
// in the model. The user's edits run the change handler directly, outside any rebuild; a submit
// runs the submit handler inside one.
class EditTextWidget : public ViewWidgetAttributes<EditTextWidget> {
public:
    EditTextWidget(EditText &model, WidgetState *state);

    EditTextWidget &color(QRgb color);
    EditTextWidget &fontSize(double size);
    EditTextWidget &fontWeight(QFont::Weight weight);
    EditTextWidget &hint(QString hint);
    EditTextWidget &hintColor(QRgb color);
    EditTextWidget &isPassword(bool password);
    EditTextWidget &keyboardType(EditText::KeyboardType type);
    EditTextWidget &enableSuggestions(bool suggestions);
    EditTextWidget &maxLines(int lines);
    EditTextWidget &textAlign(Qt::Alignment align);
    // The alignment follows the gravity: start for "left", end for "right", else centred.
    EditTextWidget &gravity(QString gravity);

    EditTextWidget &layout_height(int64_t) = delete;
    EditTextWidget &minWidth(int64_t) = delete;
    EditTextWidget &minHeight(int64_t) = delete;
    EditTextWidget &maxHeight(int64_t) = delete;
    EditTextWidget &backgroundColor(QRgb) = delete;
    EditTextWidget &backgroundImage(QString) = delete;
    EditTextWidget &backgroundTint(QRgb) = delete;
    EditTextWidget &roundedCornerRadius(double) = delete;
    EditTextWidget &layout_margin(int64_t) = delete;
    EditTextWidget &layout_marginTop(int64_t) = delete;
    EditTextWidget &layout_marginBottom(int64_t) = delete;
    EditTextWidget &padding(int64_t) = delete;
    EditTextWidget &paddingLeft(int64_t) = delete;
    EditTextWidget &paddingRight(int64_t) = delete;
    EditTextWidget &visibility(int64_t) = delete;
    EditTextWidget &onClicked(View::Handler) = delete;

    std::optional<QRgb> textColor() const;
    std::optional<QString> effectiveHint() const;
    // A hint without a colour of its own is drawn brighter than the text, else light grey.
    QRgb effectiveHintColor() const;
    bool suggestions() const;
    EditText::KeyboardType effectiveKeyboardType() const;
    double effectiveFontSize() const;  // 0: the toolkit's
    Qt::Alignment alignment() const { return m_textAlign; }

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    EditText &m_editText;
    std::optional<QRgb> m_color;
    std::optional<double> m_fontSize;
    std::optional<QFont::Weight> m_fontWeight;
    std::optional<QString> m_hint;
    std::optional<QRgb> m_hintColor;
    bool m_isPassword = false;
    std::optional<EditText::KeyboardType> m_keyboardType;
    std::optional<bool> m_enableSuggestions;
    std::optional<int> m_maxLines;
    Qt::Alignment m_textAlign = Qt::AlignLeft;
};
