#include "uiutilandroid/GroupArrows.h"

#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/TwinFrame.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int arrowSize = 16;
constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight;

QString arrowText(bool open) { return open ? QStringLiteral("\u25B4") : QStringLiteral("\u25BE"); }

} // namespace

GroupArrows::GroupArrows(LazyRowArea *area) : QWidget(area), m_area(area)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont arrowFont = font();
    arrowFont.setPixelSize(arrowSize);
    setFont(arrowFont);
    measureArrows();
    area->viewport()->installEventFilter(this);
    setGeometry(area->viewport()->geometry());
    raise();
    show();
}

void GroupArrows::setRows(std::shared_ptr<const ExpandableRows> rows, QRgb color)
{
    m_rows = std::move(rows);
    m_color = color;
    update();
}

void GroupArrows::measureArrows()
{
    const auto natural = [this](bool open) {
        return fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, arrowText(open)).size();
    };
    m_openSize = natural(true);
    m_closedSize = natural(false);
}

bool GroupArrows::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        measureArrows();
    return QWidget::event(event);
}

bool GroupArrows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        setGeometry(m_area->viewport()->geometry());
    return QWidget::eventFilter(watched, event);
}

// At the right of the header's box, past the margin, centred between the paddings; as high as
// its text unless the box is lower.
QRect GroupArrows::arrowPlace(const QRect &header, bool open) const
{
    const QSize natural = open ? m_openSize : m_closedSize;
    const int box = std::max(header.height() - 2 * headerPadding, 0);
    const int height = std::min(natural.height(), box);
    return {header.right() + 1 - headerPadding - natural.width(), header.top() + headerPadding + (box - height) / 2,
            natural.width(), height};
}

// Drawn as a label of the arrow's text draws itself.
void GroupArrows::paintEvent(QPaintEvent *event)
{
    if (!m_rows)
        return;
    QPainter painter(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(m_color));
    for (const auto &[row, frame] : m_area->rowsMade()) {
        if (row >= m_rows->count())
            break;
        const auto [group, child] = m_rows->at(row);
        if (child >= 0)
            continue;
        const bool open = m_rows->isOpen(group);
        const QRect place = arrowPlace(frame->geometry(), open);
        if (!event->rect().intersects(place))
            continue;
        // A label lower than its text cuts it.
        if (place.height() < (open ? m_openSize : m_closedSize).height())
            painter.setClipRect(place);
        else
            painter.setClipping(false);
        style()->drawItemText(&painter, place, textFlags, palette, true, arrowText(open), QPalette::WindowText);
    }
}
