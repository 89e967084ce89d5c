#include "mp3/MyPlayMp3Watcher.h"

#include "mp3/MyPlayMp3.h"
#include "platform/PlatformRegistry.h"
#include "util/MyUtil.h"

#include <utility>

void MyPlayMp3Watcher::cancel()
{
    cancelled = true;
    if (m_waiting) {
        PlatformRegistry::scheduler().cancel(m_timer);
        resumeStep();
    }
}

// The watcher's task holds the watcher while it waits, so this stays valid until the step ends.
void MyPlayMp3Watcher::Step::await_suspend(std::coroutine_handle<> waiting)
{
    m_watcher.m_waiting = waiting;
    m_watcher.m_timer =
        PlatformRegistry::scheduler().postDelayed([watcher = &m_watcher] { watcher->resumeStep(); }, m_ms);
}

void MyPlayMp3Watcher::resumeStep()
{
    if (const std::coroutine_handle<> waiting = std::exchange(m_waiting, {}))
        waiting.resume();
}

void MyPlayMp3Watcher::finish()
{
    const std::shared_ptr<MyPlayMp3> player = outer.lock();
    if (cancelled || !player)
        return;
    forgetIn(*player);
    if (player->stopped)
        return;
    MyUtil::post([self = shared_from_this()] {
        // A pause or stop between the end of the item and this step prevents the step.
        const std::shared_ptr<MyPlayMp3> player = self->outer.lock();
        if (player && !self->cancelled && !player->stopped)
            player->playNext();
    });
}
