#pragma once

#include "uiutilandroid/SharedMeasures.h"

#include <QComboBox>

#include <optional>

// The combo box of a drop-down element. Its size hints measure every entry's text, which costs
// more than the rest of the box; boxes with the same entries, font and look share one measure,
// kept for the whole run, so a page of many alike boxes, opened again, measures nothing anew.
// The measure always follows the current entries: the element lets the box adjust to every
// change of its entries after the first ones. The box keeps its own model.
class DropDownBox : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QString sizeKey() const;
    const QString &entriesKey() const;
    // The size hint and the minimum one.
    SharedMeasures::Sizes freshSizes() const;

    mutable std::optional<QString> m_entriesKey;
};
