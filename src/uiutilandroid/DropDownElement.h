#pragma once

#include "uiutilandroid/ChainPlan.h"

#include <QComboBox>
#include <QWidget>

#include <optional>

// The element of a combo box: the drop-down button without a frame, over a faint underline, with
// a gap below. Only a choice of the user is reported (activated), never one set by a build.
class DropDownElement : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb underlineColor = 0x1F000000;
    static constexpr int gapBelow = 10;

    explicit DropDownElement(QWidget *parent = nullptr);

    // Null until the first entries are set.
    QComboBox *comboBox() const { return m_combo; }
    // Replaces the entries only when their texts changed; current -1 shows none. The first call
    // makes the combo box, so a font set on this element before comes to it without a font
    // change, which would make it build its pop-up list at once (ten times the cost of the box).
    void setEntries(const QStringList &texts, int current);
    void setBox(const ChainPlan::Insets &padding, std::optional<QRgb> background);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect boxRect() const;

    QComboBox *m_combo = nullptr;
    bool m_filled = false;
    std::optional<QRgb> m_background;
};
