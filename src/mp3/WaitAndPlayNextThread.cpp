#include "mp3/WaitAndPlayNextThread.h"

#include "mp3/MyPlayMp3.h"
#include "util/System.h"

#include <algorithm>

QCoro::Task<> WaitAndPlayNextThread::run()
{
    const auto keep = shared_from_this();
    // When the steps take longer than asked, the wait ends at the first look after its time.
    const int64_t deadline = System::currentTimeMillis() + millis;
    while (!cancelled) {
        const int64_t step = std::min(stepMs, millis);
        millis -= step;
        if (step > 0)
            co_await this->step(step);
        if (millis < 1 || System::currentTimeMillis() >= deadline)
            break;
    }
    finish();
}

void WaitAndPlayNextThread::forgetIn(MyPlayMp3 &player) const
{
    if (player.waitThread.get() == this)
        player.waitThread.reset();
}
