#include "mp3/MyPlayMp3.h"

QCoro::Task<> MyPlayMp3::pausePlay()
{
    m_stopped = true;
    co_return;
}
