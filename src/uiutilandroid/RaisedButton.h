#pragma once

#include "uiutilandroid/ChainPlan.h"
#include "uiutilandroid/TextOverflow.h"

#include <QAbstractButton>
#include <QImage>

#include <optional>

// The element of a caption button: a rounded surface in the style's colours, lifted by its
// elevation, holding an optional picture left of the caption. Disabled, it takes no press and
// draws everything faded from the foreground colour.
class RaisedButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class RowAlign { Start, Center, End };
    struct Look {
        std::optional<QRgb> background;  // the toolkit's raised-button colour when unset
        std::optional<QRgb> foreground;  // the caption takes it when it has no colour of its own
        std::optional<QRgb> captionColor;
        double elevation = 2;
        ChainPlan::Insets padding;
        Qt::Alignment captionAlign = Qt::AlignHCenter;
        RowAlign rowAlign = RowAlign::Center;
        std::optional<int> maxLines;
        TextOverflow overflow = TextOverflow::Clip;
        QImage drawable;  // already sized and tinted; null for none
        bool operator==(const Look &) const = default;
    };

    explicit RaisedButton(QWidget *parent = nullptr);

    void setLook(const Look &look);
    const Look &look() const { return m_look; }
    // The colour the caption is drawn in now.
    QColor captionColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect contentRect() const;
    QString shownCaption(int width) const;

    Look m_look;
};
