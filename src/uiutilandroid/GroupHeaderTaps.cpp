#include "uiutilandroid/GroupHeaderTaps.h"

#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewWidget.h"

#include <QChildEvent>
#include <QColor>
#include <QMouseEvent>
#include <QPainter>

GroupHeaderTaps::GroupHeaderTaps(LazyRowArea *area) : QObject(area), m_area(area)
{
    // The rows are the view's children: each tells when the pointer enters and leaves it.
    area->viewport()->installEventFilter(this);
    for (QWidget *row : area->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        row->installEventFilter(this);
}

void GroupHeaderTaps::setRows(std::shared_ptr<const ExpandableRows> rows, Toggle toggle)
{
    m_rows = std::move(rows);
    m_toggle = std::move(toggle);
}

int64_t GroupHeaderTaps::headerAt(QPoint at) const
{
    for (const auto &[row, frame] : m_area->rowsMade())
        if (frame->isVisible() && frame->geometry().contains(at))
            return headerPlace(row).isEmpty() ? -1 : row;
    return -1;
}

int64_t GroupHeaderTaps::headerOf(const QObject *frame) const
{
    for (const auto &[row, made] : m_area->rowsMade())
        if (made == frame)
            return headerPlace(row).isEmpty() ? -1 : row;
    return -1;
}

QRect GroupHeaderTaps::headerPlace(int64_t row) const
{
    if (!m_rows || row < 0 || row >= m_rows->count() || m_rows->at(row).second >= 0)
        return {};
    const TwinFrame *frame = m_area->rowFrame(row);
    return frame ? frame->geometry() : QRect();
}

void GroupHeaderTaps::hover(QWidget *row)
{
    if (row == m_hovered)
        return;
    if (m_hovered)
        m_area->viewport()->update(m_hovered->geometry());
    m_hovered = row;
    if (row)
        m_area->viewport()->update(row->geometry());
}

void GroupHeaderTaps::press(QPoint at)
{
    m_pressed = headerAt(at);
    m_area->viewport()->update(headerPlace(m_pressed));
}

void GroupHeaderTaps::release(QPoint at)
{
    const int64_t pressed = m_pressed;
    m_pressed = -1;
    m_area->viewport()->update(headerPlace(pressed));
    if (pressed < 0 || headerAt(at) != pressed || !m_toggle)
        return;
    const int64_t group = m_rows->at(pressed).first;
    // Copies: the toggle lays the rows out again, which gives this object new rows and a new toggle.
    const Toggle toggle = m_toggle;
    ViewWidget::state_setState(nullptr, [toggle, group] { toggle(group); });
}

// Under the rows, which paint over it.
void GroupHeaderTaps::paintShades()
{
    const QRect hovered = m_hovered ? headerPlace(headerOf(m_hovered)) : QRect();
    const QRect pressed = headerPlace(m_pressed);
    if (hovered.isEmpty() && pressed.isEmpty())
        return;
    QPainter painter(m_area->viewport());
    if (!hovered.isEmpty())
        painter.fillRect(hovered, QColor::fromRgba(TwinFrame::hoverShade));
    if (!pressed.isEmpty())
        painter.fillRect(pressed, QColor::fromRgba(TwinFrame::pressInk));
}

// A row's entering and leaving, as a frame around the row would have them. The row it shows is
// looked up when it is painted: a row is entered while the list lays its rows out, too.
void GroupHeaderTaps::rowEvent(QWidget *row, const QEvent &event)
{
    if (event.type() == QEvent::Enter)
        hover(row);
    else if (event.type() == QEvent::Leave && row == m_hovered)
        hover(nullptr);
}

bool GroupHeaderTaps::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_area->viewport()) {
        rowEvent(static_cast<QWidget *>(watched), *event);
        return QObject::eventFilter(watched, event);
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject *row = static_cast<QChildEvent *>(event)->child(); row->isWidgetType())
            row->installEventFilter(this);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // a second tap soon after the first is a tap too
        if (mouse->button() != Qt::LeftButton)
            break;
        press(mouse->position().toPoint());
        return m_pressed >= 0;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton || m_pressed < 0)
            break;
        release(mouse->position().toPoint());
        return true;
    case QEvent::Paint:
        paintShades();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
