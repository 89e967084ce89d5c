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

    QComboBox *comboBox() const { return m_combo; }
    // Replaces the entries only when their texts changed; current -1 shows none.
    void setEntries(const QStringList &texts, int current);
    void setBox(const ChainPlan::Insets &padding, std::optional<QRgb> background);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect boxRect() const;

    QComboBox *m_combo;
    std::optional<QRgb> m_background;
};
