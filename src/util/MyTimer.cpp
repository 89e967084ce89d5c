#include "util/MyTimer.h"

#include "platform/PlatformRegistry.h"
#include "util/MyUtil.h"

MyTimer::~MyTimer() { cancel(); }

void MyTimer::schedule(std::function<void()> action)
{
    cancel();
    m_timer = PlatformRegistry::scheduler().schedulePeriodic([action = std::move(action)] { MyUtil::post(action); },
                                                             periodMs);
}

void MyTimer::cancel()
{
    if (!m_timer)
        return;
    PlatformRegistry::scheduler().cancel(*m_timer);
    m_timer.reset();
}
