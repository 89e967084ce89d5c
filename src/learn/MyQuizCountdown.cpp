#include "learn/MyQuizCountdown.h"

#include "platform/Clock.h"
#include "platform/PlatformRegistry.h"
#include "prgutil/SpecUtil.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

#include <algorithm>
#include <chrono>
#include <cmath>

MyQuizCountdown::MyQuizCountdown(int64_t initialMaxTimeSec) : maxTimeSec(initialMaxTimeSec) {}

int64_t MyQuizCountdown::monotonicNowMillis()
{
    if (s_monotonicClock)
        return s_monotonicClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t MyQuizCountdown::millisSinceStart() const
{
    return PlatformRegistry::clock().nowMicroseconds() / 1000 - startTimeMillis;
}

void MyQuizCountdown::startTimeTimer()
{
    timerTextView.setText(QString());
    if (m_timer)
        stopTimeTimer();
    startTimeMillis = PlatformRegistry::clock().nowMicroseconds() / 1000;
    m_startMonotonicMillis = monotonicNowMillis();
    m_errorReported = false;
    m_timedOut = false;
    tickGuarded();
    // A limit below one second ends the question on this first tick; a timer started after it
    // would end it again on every tick.
    if (m_timedOut)
        return;
    m_timer = std::make_unique<MyTimer>();
    m_timer->schedule([this] { tickGuarded(); });
}

void MyQuizCountdown::stopTimeTimer()
{
    m_timer.reset();
    timerTextView.setText(QString());
}

void MyQuizCountdown::tickGuarded()
{
    try {
        if (runTick)
            runTick([this] { fillTimeProgressBar(); });
        else
            fillTimeProgressBar();
    } catch (...) {
        if (!m_errorReported) {
            m_errorReported = true;
            MyUtil::msgError(std::current_exception());
        }
    }
}

void MyQuizCountdown::fillTimeProgressBar()
{
    const int64_t limit = std::max<int64_t>(0, maxTimeMillis());
    const int64_t remaining = std::clamp(limit - (monotonicNowMillis() - m_startMonotonicMillis), int64_t(0), limit);
    SpecUtil::updateProgressBar(timerProgressBar, limit, remaining, MyColor::MyPurple4.rgba(),
                                MyColor::MyWhite1.rgba());
    timerTextView.setText(secondsText(remaining));
    if (remaining < 1) {
        m_timedOut = true;
        stopTimeTimer();
        if (timeIsUp)
            timeIsUp();
    }
}

QString MyQuizCountdown::secondsText(int64_t remainingMillis)
{
    return QString::number(int64_t(std::floor(double(remainingMillis) / 1000.0 + 0.5)));
}
