#pragma once

#include <QCoro/QCoroTask>

// A page's script player. The main window pauses the players of the stacked pages.
class MyPlayMp3 {
public:
    virtual ~MyPlayMp3() = default;

    bool isStopped() const { return m_stopped; }
    virtual QCoro::Task<> pausePlay();

private:
    bool m_stopped = false;
};
