#include "uiutilandroid/LazyRowArea.h"

#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

constexpr int defaultRowHeight = 40;  // until the first row is measured
constexpr int scrollStep = 20;
constexpr size_t minSpare = 8;

bool sameGrid(const LazyRowArea::Grid &a, const LazyRowArea::Grid &b)
{
    return a.columns == b.columns && a.itemSize == b.itemSize;
}

// Places the parts of a widget from the top down, as the event loop would later.
void activateLayouts(QWidget &widget)
{
    if (QLayout *layout = widget.layout())
        layout->activate();
    for (QObject *child : widget.children())
        if (auto *part = qobject_cast<QWidget *>(child); part && !part->isHidden())
            activateLayouts(*part);
}

} // namespace

LazyRowArea::LazyRowArea(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(scrollStep);
}

LazyRowArea::~LazyRowArea() = default;

void LazyRowArea::setContent(int64_t itemCount, ItemTwin item, GridOfWidth grid)
{
    m_item = std::move(item);
    m_gridOf = std::move(grid);
    m_itemCount = std::max<int64_t>(itemCount, 0);
    ++m_generation;
    const Grid g = m_gridOf ? m_gridOf(viewport()->width()) : Grid{};
    if (!sameGrid(g, m_grid))
        setGrid(g);
    else
        resizeRows((m_itemCount + m_grid.columns - 1) / m_grid.columns);
    relayout();
}

TwinFrame *LazyRowArea::rowFrame(int64_t row) const
{
    const auto it = m_rows.find(row);
    return it == m_rows.end() ? nullptr : it->second.frame;
}

std::vector<std::pair<int64_t, TwinFrame *>> LazyRowArea::rowsMade() const
{
    std::vector<std::pair<int64_t, TwinFrame *>> rows;
    rows.reserve(m_rows.size());
    for (const auto &[r, row] : m_rows)
        rows.emplace_back(r, row.frame);
    return rows;
}

void LazyRowArea::setGrid(const Grid &grid)
{
    const int columns = grid.itemSize ? std::max(grid.columns, 1) : 1;
    if (columns != m_grid.columns)
        ++m_generation;  // rows hold other items now
    m_grid = grid;
    m_grid.columns = columns;
    m_heights.clear();
    m_measuredSum = m_measuredCount = 0;
    resizeRows((m_itemCount + m_grid.columns - 1) / m_grid.columns);
}

void LazyRowArea::resizeRows(int64_t rows)
{
    m_rowCount = rows;
    m_heights.resize(size_t(rows), -1);
    m_measuredSum = m_measuredCount = 0;
    for (const int h : m_heights)
        if (h >= 0) {
            m_measuredSum += h;
            ++m_measuredCount;
        }
    m_offsetsDirty = true;
}

int LazyRowArea::rowHeight(int64_t row) const
{
    if (m_grid.itemSize)
        return int(std::lround(m_grid.itemSize->height()));
    if (const int h = m_heights[size_t(row)]; h >= 0)
        return h;
    return m_measuredCount ? int(m_measuredSum / m_measuredCount) : defaultRowHeight;
}

void LazyRowArea::updateOffsets()
{
    m_offsets.resize(size_t(m_rowCount) + 1);
    m_offsets[0] = 0;
    for (int64_t r = 0; r < m_rowCount; ++r)
        m_offsets[size_t(r) + 1] = m_offsets[size_t(r)] + rowHeight(r);
    m_offsetsDirty = false;
}

bool LazyRowArea::updateRange()
{
    QScrollBar *bar = verticalScrollBar();
    // At the end stays at the end when the rows there measure otherwise than estimated.
    const bool atEnd = bar->maximum() > 0 && bar->value() == bar->maximum();
    const int page = viewport()->height();
    const int64_t maximum = std::max<int64_t>(m_offsets.back() - page, 0);
    bar->setRange(0, int(std::min<int64_t>(maximum, std::numeric_limits<int>::max())));
    bar->setPageStep(std::max(page, 1));
    if (atEnd)
        bar->setValue(bar->maximum());
    return atEnd;
}

int64_t LazyRowArea::firstRowEndingAfter(int64_t y) const
{
    return std::upper_bound(m_offsets.begin() + 1, m_offsets.end(), y) - (m_offsets.begin() + 1);
}

void LazyRowArea::relayout()
{
    if (m_inLayout)
        return;
    m_inLayout = true;
    m_rowsMade = false;
    // Rows measured for the first time move the rows below them: lay out again with the new offsets.
    for (int pass = 0; pass < 4 && layoutPass(); ++pass) {
    }
    m_inLayout = false;
    // Every part shown in a shown window asks to be painted through a posted event; delivered after
    // the coming frame, those requests would paint the new rows a second time. Delivered now, the
    // coming frame paints them once.
    if (m_rowsMade && isVisible())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

bool LazyRowArea::layoutPass()
{
    const int width = viewport()->width();
    const int height = viewport()->height();
    if (m_gridOf)
        if (const Grid g = m_gridOf(width); !sameGrid(g, m_grid))
            setGrid(g);
    if (m_offsetsDirty)
        updateOffsets();
    updateRange();

    const int64_t top = verticalScrollBar()->value();
    const int64_t margin = height / 2;
    std::map<int64_t, RealisedRow> inView;
    bool remeasured = false;
    int64_t anchor = -1;  // the first row in view measured before this pass
    if (width > 0 && height > 0)
        for (int64_t r = firstRowEndingAfter(top - margin); r < m_rowCount && m_offsets[size_t(r)] < top + height + margin;
             ++r) {
            RealisedRow row;
            if (const auto it = m_rows.find(r); it != m_rows.end()) {
                row = it->second;
                m_rows.erase(it);
            }
            const bool made = !row.frame || row.generation != m_generation;
            if (made)
                realiseRow(r, row);
            const int h = placeRow(*row.frame, int(m_offsets[size_t(r)] - top), width, made);
            if (anchor < 0 && m_heights[size_t(r)] >= 0)
                anchor = r;
            remeasured = recordHeight(r, h) || remeasured;
            inView.emplace(r, row);
        }
    for (auto &[r, row] : m_rows)
        putAside(row.frame, inView.size());
    m_rows = std::move(inView);
    if (m_offsetsDirty) {
        // A row already measured stays where it is on the screen when rows above it measured
        // otherwise than estimated; at the end the view stays at the end.
        const int64_t intoAnchor = anchor >= 0 ? top - m_offsets[size_t(anchor)] : 0;
        updateOffsets();
        const bool atEnd = updateRange();
        if (!atEnd && anchor >= 0)
            verticalScrollBar()->setValue(int(m_offsets[size_t(anchor)] + intoAnchor));
    }
    return remeasured;
}

bool LazyRowArea::recordHeight(int64_t row, int height)
{
    int &known = m_heights[size_t(row)];
    if (m_grid.itemSize || known == height)
        return false;
    m_measuredSum += height - std::max(known, 0);
    m_measuredCount += known < 0;
    known = height;
    m_offsetsDirty = true;
    return true;
}

void LazyRowArea::realiseRow(int64_t row, RealisedRow &realised)
{
    realised.generation = m_generation;
    m_rowsMade = true;
    if (m_grid.itemSize)
        realiseGridRow(row, realised);
    else
        realiseItemRow(row, realised);
}

// The item's own frame is the row, so a row costs no frame of its own.
void LazyRowArea::realiseItemRow(int64_t row, RealisedRow &realised)
{
    TwinFrame *existing = realised.frame;
    TwinFrame *frame = nullptr;
    try {
        const Twin item = m_item(row);
        if (item) {
            item->flags.parentIsScrollView = true;
            item->prepare();
            if (!existing || !existing->isFor(typeid(*item), item->model()))
                existing = takeSpare(typeid(*item), item->model());
            frame = m_reconciler.realise(*item, existing, viewport());
            m_itemsRealised += frame != nullptr;
        }
    } catch (...) {
        ViewWidget::reportError(std::current_exception());
    }
    if (!frame)  // a failed or gone item takes no room
        frame = existing && existing->isFor(typeid(LazyRowArea), nullptr) ? existing : bareFrame();
    if (realised.frame && realised.frame != frame)
        putAside(realised.frame, 0);
    if (existing && existing != frame && existing != realised.frame)
        putAside(existing, 0);
    realised.frame = frame;
}

void LazyRowArea::realiseGridRow(int64_t row, RealisedRow &realised)
{
    if (!realised.frame)
        realised.frame = bareFrame();
    std::vector<Twin> items;
    const int64_t first = row * m_grid.columns;
    const int64_t end = std::min<int64_t>(first + m_grid.columns, m_itemCount);
    try {
        for (int64_t i = first; i < end; ++i) {
            Twin item = m_item(i);
            if (!item)
                continue;
            item->prepare();
            items.push_back(std::move(item));
        }
        m_itemsRealised += int64_t(items.size());
        m_reconciler.realiseChildren(items, *realised.frame, realised.frame);
    } catch (...) {
        ViewWidget::reportError(std::current_exception());
    }
}

TwinFrame *LazyRowArea::takeSpare(const std::type_info &twinClass, const View *model)
{
    const auto found = std::find_if(m_spare.begin(), m_spare.end(),
                                    [&](const TwinFrame *frame) { return frame->isFor(twinClass, model); });
    if (found == m_spare.end())
        return nullptr;
    TwinFrame *frame = *found;
    m_spare.erase(found);
    return frame;
}

TwinFrame *LazyRowArea::bareFrame()
{
    TwinFrame *frame = takeSpare(typeid(LazyRowArea), nullptr);
    if (!frame)
        frame = new TwinFrame(typeid(LazyRowArea), nullptr, viewport());
    frame->show();
    return frame;
}

void LazyRowArea::putAside(TwinFrame *row, size_t keep)
{
    row->hide();
    // A few are kept for the rows that come into view next; the rest go later, since the event
    // that scrolled may still be on its way up from one of them.
    if (m_spare.size() < std::max(keep, minSpare))
        m_spare.push_back(row);
    else
        row->deleteLater();
}

int LazyRowArea::placeRow(TwinFrame &row, int top, int width, bool made) const
{
    if (const auto size = m_grid.itemSize) {
        const int h = int(std::lround(size->height()));
        const std::vector<TwinFrame *> &items = row.childFrames();
        for (size_t c = 0; c < items.size(); ++c) {
            const int x = int(std::lround(double(c) * size->width()));
            items[c]->setGeometry(x, 0, int(std::lround(double(c + 1) * size->width())) - x, h);
        }
        row.setGeometry(0, top, width, h);
        return h;
    }
    const int w = std::min(width, row.maximumWidth());
    int h = measure(row, w);
    if (made) {
        // Parts made or filled anew still have the size they were made with, and a text that
        // wraps measures at that size: placed at this width, they measure again.
        row.setGeometry(0, top, w, h);
        activateLayouts(row);
        h = measure(row, w);
    }
    row.setGeometry(0, top, w, h);
    return h;
}

int LazyRowArea::measure(TwinFrame &item, int width)
{
    if (item.isHidden() && !item.sizePolicy().retainSizeWhenHidden())
        return 0;
    const int h = item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
    return std::clamp(std::max(h, item.minimumSizeHint().height()), item.minimumHeight(), item.maximumHeight());
}

void LazyRowArea::scrollContentsBy(int, int) { relayout(); }

void LazyRowArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}

void LazyRowArea::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Home && event->key() != Qt::Key_End) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    // Not a slider action: an action puts back the position it started from once it ends, even
    // when the rows measured at the end moved the end meanwhile.
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(event->key() == Qt::Key_Home ? 0 : bar->maximum());
}
