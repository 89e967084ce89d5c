#include "mp3/MyPlayMp3Watcher.h"

#include "mp3/MyPlayMp3.h"
#include "util/MyUtil.h"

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
