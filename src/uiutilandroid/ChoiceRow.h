#pragma once

#include "uiutilandroid/ChainPlan.h"

#include <QAbstractButton>

#include <optional>

// The element of a check box or radio button: the box (or round mark) and its label in one row
// that is one tap target; space presses it too. Disabled, it takes no tap. A label longer than
// the row is wide wraps onto more lines.
class ChoiceRow : public QAbstractButton {
    Q_OBJECT
public:
    struct Content {
        bool radio = false;
        bool selected = false;
        std::optional<QRgb> color;  // of the label, box and mark; the toolkit's when unset
        std::optional<double> fontSize;
        ChainPlan::Insets padding;
        std::optional<QRgb> background;
        bool operator==(const Content &) const = default;
    };

    explicit ChoiceRow(QWidget *parent = nullptr);

    void setContent(const Content &content);
    const Content &content() const { return m_content; }

    // The box's colour: the colour when selected, a darker shade when not.
    static std::optional<QRgb> fillColor(std::optional<QRgb> color, bool selected);
    // The check mark stands out from the box: brightened on a dark colour, darkened on a bright one.
    static std::optional<QRgb> checkMarkColor(std::optional<QRgb> color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The label's measures, looked up again only when its text, its font or the width it wraps
    // at changes: layouts ask the hints many times while a page is laid out.
    struct LabelMeasure {
        QString text;
        int advance = 0;
        int wrapWidth = -1;
        int wrappedHeight = 0;
    };
    const LabelMeasure &labelMeasure() const;
    int labelHeight(int labelWidth) const;
    void paintBox(QPainter &painter, const QRectF &box) const;
    void paintRadio(QPainter &painter, const QRectF &box) const;

    Content m_content;
    mutable std::optional<LabelMeasure> m_label;
};
