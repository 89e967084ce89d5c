#include "uiutilandroid/ScrollController.h"

#include "util/MyException.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

void ScrollController::prune()
{
    std::erase_if(m_areas, [](const QPointer<QScrollArea> &area) { return area.isNull(); });
}

void ScrollController::attach(QScrollArea *area)
{
    prune();
    if (std::find(m_areas.begin(), m_areas.end(), area) != m_areas.end())
        return;
    m_areas.emplace_back(area);
    // A new area (the old one was not kept) starts where the last one was.
    QScrollBar *bar = area->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, area, [bar, restore = *m_offset]() mutable {
        if (restore > 0 && bar->maximum() >= restore) {
            bar->setValue(restore);
            restore = 0;
        }
    });
    QObject::connect(bar, &QScrollBar::valueChanged, area,
                     [offset = m_offset, listeners = m_listeners](int value) {
                         *offset = value;
                         listeners->run();
                     });
}

size_t ScrollController::attachedCount() const
{
    return size_t(std::count_if(m_areas.begin(), m_areas.end(),
                                [](const QPointer<QScrollArea> &area) { return !area.isNull(); }));
}

QScrollArea &ScrollController::shownArea() const
{
    QScrollArea *shown = nullptr;
    for (const QPointer<QScrollArea> &area : m_areas) {
        if (area.isNull())
            continue;
        if (shown)
            throw MyStateError(QStringLiteral("ScrollController attached to more than one scroll view"));
        shown = area;
    }
    if (!shown || !shown->isVisible())
        throw MyStateError(QStringLiteral("ScrollController not attached to exactly one shown scroll view"));
    return *shown;
}

void ScrollController::jumpTo(int offset)
{
    prune();
    QScrollBar *bar = shownArea().verticalScrollBar();
    bar->setValue(offset);
    *m_offset = bar->value();
}

int ScrollController::position() const { return shownArea().verticalScrollBar()->value(); }

int ScrollController::maxPosition() const { return shownArea().verticalScrollBar()->maximum(); }
