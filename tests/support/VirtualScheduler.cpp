#include "support/VirtualScheduler.h"

#include "platform/PlatformRegistry.h"

#include <algorithm>
#include <memory>

Scheduler::TimerId VirtualScheduler::postDelayed(std::function<void()> action, int64_t delayMs)
{
    return add(std::move(action), delayMs, 0);
}

Scheduler::TimerId VirtualScheduler::schedulePeriodic(std::function<void()> action, int64_t periodMs)
{
    return add(std::move(action), periodMs, std::max<int64_t>(periodMs, 1));
}

void VirtualScheduler::cancel(TimerId id)
{
    std::erase_if(m_queue, [id](const auto &item) { return item.second.id == id; });
}

void VirtualScheduler::advance(int64_t ms)
{
    const int64_t end = m_now + ms;
    while (!m_queue.empty() && m_queue.begin()->first.first <= end)
        runFirst();
    m_now = end;
}

bool VirtualScheduler::runOne()
{
    if (m_queue.empty())
        return false;
    runFirst();
    return true;
}

void VirtualScheduler::runFirst()
{
    auto node = m_queue.extract(m_queue.begin());
    m_now = node.key().first;
    Entry &entry = node.mapped();
    if (entry.periodMs > 0)
        m_queue.emplace(Key{m_now + entry.periodMs, m_sequence++}, entry);
    entry.action();
}

Scheduler::TimerId VirtualScheduler::add(std::function<void()> action, int64_t delayMs, int64_t periodMs)
{
    const TimerId id = m_nextId++;
    m_queue.emplace(Key{m_now + std::max<int64_t>(delayMs, 0), m_sequence++}, Entry{id, std::move(action), periodMs});
    return id;
}

VirtualScheduler &installVirtualScheduler()
{
    auto scheduler = std::make_unique<VirtualScheduler>();
    VirtualScheduler &ref = *scheduler;
    PlatformRegistry::setScheduler(std::move(scheduler));
    return ref;
}
