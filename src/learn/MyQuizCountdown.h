#pragma once

#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/TextView.h"
#include "util/MyTimer.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The per-question time limit of the quiz screens (game mode only): a 100 ms tick counts the
// seconds left down on a bar and a number and ends the question at zero. The time left is
// measured on a monotonic clock, so a change of the wall clock neither ends a question early nor
// stretches it; the start is also kept in epoch milliseconds for the answer time of the results.
class MyQuizCountdown {
public:
    using Action = std::function<void()>;
    // Runs one tick; a page passes its redraw, so bar and number move on every tick.
    using TickRunner = std::function<void(const Action &tick)>;
    using MonotonicClock = std::function<int64_t()>;

    explicit MyQuizCountdown(int64_t initialMaxTimeSec);
    MyQuizCountdown(const MyQuizCountdown &) = delete;
    MyQuizCountdown &operator=(const MyQuizCountdown &) = delete;

    // The limit of the current question in whole seconds and the epoch start of its countdown
    // (0 until one started).
    int64_t maxTimeSec;
    int64_t startTimeMillis = 0;
    ProgressBar timerProgressBar;
    TextView timerTextView;
    // What the page does when the time has run out.
    Action timeIsUp;
    TickRunner runTick;

    // A stored limit in milliseconds as whole seconds (45,500 ms count 45 s).
    void setMaxTimeMillis(int64_t maxTimeMillis) { maxTimeSec = maxTimeMillis / 1000; }
    int64_t maxTimeMillis() const { return maxTimeSec * 1000; }
    // Epoch milliseconds since the countdown started: the time an answer took.
    int64_t millisSinceStart() const;

    // Restarts from the full limit; the first tick runs at once.
    void startTimeTimer();
    void stopTimeTimer();
    bool isRunning() const { return m_timer != nullptr; }
    void fillTimeProgressBar();

    // Seconds left as shown: rounded to the nearest whole second, halves up.
    static QString secondsText(int64_t remainingMillis);

    // The monotonic clock in milliseconds; empty: the steady clock of the system.
    static void setMonotonicClock(MonotonicClock clock) { s_monotonicClock = std::move(clock); }

private:
    static int64_t monotonicNowMillis();
    void tickGuarded();

    std::unique_ptr<MyTimer> m_timer;
    int64_t m_startMonotonicMillis = 0;
    // A tick that throws keeps throwing every 100 ms: its first error is shown, the rest not.
    bool m_errorReported = false;
    bool m_timedOut = false;
    inline static MonotonicClock s_monotonicClock;
};
