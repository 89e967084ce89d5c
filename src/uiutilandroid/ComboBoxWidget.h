#pragma once

#include "uiutilandroid/ViewWidgetAttributes.h"

class ComboBox;

// The twin of a combo box: entries show the items' texts ("<null>" for none); a choice of the
// user selects that position and runs the selection handler inside a rebuild.
class ComboBoxWidget : public ViewWidgetAttributes<ComboBoxWidget> {
public:
    ComboBoxWidget(ComboBox &model, WidgetState *state);

    ComboBoxWidget &fontSize(double size);

    ComboBoxWidget &layout_height(int64_t) = delete;
    ComboBoxWidget &minWidth(int64_t) = delete;
    ComboBoxWidget &minHeight(int64_t) = delete;
    ComboBoxWidget &maxHeight(int64_t) = delete;
    ComboBoxWidget &backgroundColor(QRgb) = delete;
    ComboBoxWidget &backgroundImage(QString) = delete;
    ComboBoxWidget &backgroundTint(QRgb) = delete;
    ComboBoxWidget &roundedCornerRadius(double) = delete;
    ComboBoxWidget &layout_margin(int64_t) = delete;
    ComboBoxWidget &layout_marginTop(int64_t) = delete;
    ComboBoxWidget &padding(int64_t) = delete;
    ComboBoxWidget &paddingTop(int64_t) = delete;
    ComboBoxWidget &paddingBottom(int64_t) = delete;
    ComboBoxWidget &paddingLeft(int64_t) = delete;
    ComboBoxWidget &paddingRight(int64_t) = delete;
    ComboBoxWidget &gravity(QString) = delete;
    ComboBoxWidget &visibility(int64_t) = delete;
    ComboBoxWidget &onClicked(View::Handler) = delete;

    // The texts of the entries in item order.
    QStringList entryTexts() const;

    ChainPlan build() const override;
    void realiseElement(TwinFrame &frame, Reconciler &reconciler) const override;

private:
    ComboBox &m_comboBox;
    std::optional<double> m_fontSize;
};
