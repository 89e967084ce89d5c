#pragma once

#include "uiutilandroid/ExpandableRows.h"

#include <QRgb>
#include <QWidget>

#include <memory>

class LazyRowArea;

// The open/close arrows of a two-level list's group headers: one layer over the list's view
// draws them all, over the right end of each header made and above whatever the group's own view
// draws there, instead of a text element of its own in every header. Presses pass through it to
// the rows.
class GroupArrows : public QWidget {
    Q_OBJECT
public:
    // The space a header leaves above and below its group's view, and right of the arrow.
    static constexpr int headerPadding = 8;

    explicit GroupArrows(LazyRowArea *area);

    // The rows the list now shows; their arrows in color.
    void setRows(std::shared_ptr<const ExpandableRows> rows, QRgb color);
    QRgb color() const { return m_color; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the arrow of a header with the given place goes, as a label of its text would lie.
    QRect arrowPlace(const QRect &header, bool open) const;
    void measureArrows();

    LazyRowArea *m_area;
    std::shared_ptr<const ExpandableRows> m_rows;
    QRgb m_color = 0;
    QSize m_openSize;  // of the texts in the layer's font
    QSize m_closedSize;
};
