#pragma once

#include "uiutilandroid/ExpandableRows.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>

class LazyRowArea;

// The tap target and the hover shade of a two-level list's group headers, kept by the list's view
// instead of a frame around every header: a press on a header that none of its parts takes goes
// on to the view, which toggles the header's group once the press is let go on the same header,
// and the view paints the shade and the press's ink under the header's row, as the frame around
// it did.
class GroupHeaderTaps : public QObject {
    Q_OBJECT
public:
    using Toggle = std::function<void(int64_t group)>;

    explicit GroupHeaderTaps(LazyRowArea *area);

    // The rows the list now shows; a tap on the header of a group calls toggle with the group.
    void setRows(std::shared_ptr<const ExpandableRows> rows, Toggle toggle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The row of the header made at a point of the view, -1 where there is none.
    int64_t headerAt(QPoint at) const;
    // The row of the header a frame in the view shows, -1 for any other frame.
    int64_t headerOf(const QObject *frame) const;
    // Where a header row lies in the view; empty for any other row, or one not made.
    QRect headerPlace(int64_t row) const;
    void hover(QWidget *row);
    void rowEvent(QWidget *row, const QEvent &event);
    void press(QPoint at);
    void release(QPoint at);
    void paintShades();

    LazyRowArea *m_area;
    std::shared_ptr<const ExpandableRows> m_rows;
    Toggle m_toggle;
    QPointer<QWidget> m_hovered;  // the row frame the pointer is in
    int64_t m_pressed = -1;
};
