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
    QObject::connect(bar, &QScrollBar::valueChanged, area, [offset = m_offset](int value) { *offset = value; });
}

void ScrollController::jumpTo(int offset)
{
    prune();
    if (m_areas.size() != 1 || !m_areas.front()->isVisible())
        throw MyStateError(QStringLiteral("ScrollController not attached to exactly one shown scroll view"));
    m_areas.front()->verticalScrollBar()->setValue(offset);
    *m_offset = m_areas.front()->verticalScrollBar()->value();
}
