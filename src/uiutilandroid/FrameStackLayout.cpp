#include "uiutilandroid/FrameStackLayout.h"

#include "uiutilandroid/TwinFrame.h"

#include <QWidgetItem>

#include <algorithm>

namespace {

struct Span {
    int start;
    int length;
};

// One axis of a child: both edges set span the box between them (the child fills it, or is
// centred in it); one edge pins the child's own size to it; none leaves it at the start.
Span place(int boxStart, int boxLength, const std::optional<int64_t> &lead, const std::optional<int64_t> &trail,
           int natural, bool center)
{
    if (lead && trail) {
        const int start = boxStart + int(*lead);
        const int length = std::max(0, boxLength - int(*lead) - int(*trail));
        if (center) {
            const int own = std::min(natural, length);
            return {start + (length - own) / 2, own};
        }
        return {start, length};
    }
    const int own = std::min(natural, boxLength);
    if (trail)
        return {boxStart + boxLength - int(*trail) - own, own};
    return {boxStart + int(lead.value_or(0)), own};
}

} // namespace

FrameStackLayout::~FrameStackLayout()
{
    for (QLayoutItem *item : m_items)
        delete item;
}

void FrameStackLayout::setFrames(const std::vector<TwinFrame *> &frames)
{
    if (frames == m_frames) {
        invalidate();
        return;
    }
    for (QLayoutItem *item : m_items)
        delete item;
    m_items.clear();
    m_frames = frames;
    for (TwinFrame *frame : frames) {
        addChildWidget(frame);
        m_items.push_back(new QWidgetItem(frame));
    }
    for (TwinFrame *frame : frames)
        frame->raise();  // later children are drawn over earlier ones
    invalidate();
}

void FrameStackLayout::addItem(QLayoutItem *item) { m_items.push_back(item); }

QLayoutItem *FrameStackLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[size_t(index)] : nullptr;
}

QLayoutItem *FrameStackLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem *item = m_items[size_t(index)];
    m_items.erase(m_items.begin() + index);
    if (size_t(index) < m_frames.size())
        m_frames.erase(m_frames.begin() + index);
    return item;
}

QSize FrameStackLayout::sizeHint() const
{
    // As large as the largest child that does not place itself; with none, the largest child.
    QSize unplaced(0, 0), any(0, 0);
    bool hasUnplaced = false;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->isEmpty())
            continue;
        const QSize hint = m_items[i]->sizeHint();
        any = any.expandedTo(hint);
        if (i < m_frames.size() && !m_frames[i]->plan().position) {
            unplaced = unplaced.expandedTo(hint);
            hasUnplaced = true;
        }
    }
    const QMargins m = contentsMargins();
    return (hasUnplaced ? unplaced : any) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FrameStackLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FrameStackLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect box = contentsRect();
    for (size_t i = 0; i < m_items.size(); ++i) {
        QLayoutItem *item = m_items[i];
        if (item->isEmpty())
            continue;
        const QSize natural = item->sizeHint();
        const auto &position = i < m_frames.size() ? m_frames[i]->plan().position : std::nullopt;
        if (!position) {
            item->setGeometry(QRect(box.topLeft(), natural.boundedTo(box.size())));
            continue;
        }
        const QSize maximum = item->maximumSize();
        const Span x = place(box.left(), box.width(), position->left, position->right, natural.width(),
                             position->centerHorizontal);
        const Span y = place(box.top(), box.height(), position->top, position->bottom, natural.height(),
                             position->centerVertical);
        const int w = std::min(x.length, maximum.width());
        const int h = std::min(y.length, maximum.height());
        item->setGeometry(QRect(x.start + (x.length - w) / 2, y.start + (y.length - h) / 2, w, h));
    }
}
