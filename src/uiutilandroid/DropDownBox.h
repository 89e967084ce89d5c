#pragma once

#include <QComboBox>

// The combo box of a drop-down element. Its size hints measure every entry's text, which costs
// more than the rest of the box; boxes with the same entries, font and look share one measure,
// kept for the whole run, so a page of many alike boxes, opened again, measures nothing anew.
// The measure always follows the current entries: the element lets the box adjust to every
// change of its entries after the first ones.
class DropDownBox : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Forgets every shared measure.
    static void clearSharedSizes();

private:
    struct Sizes {
        QSize hint;
        QSize minimum;
    };
    QString sizeKey() const;
    Sizes sizes() const;
    Sizes freshSizes() const;
};
