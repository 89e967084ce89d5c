#pragma once

#include "platform/Scheduler.h"

#include <coroutine>
#include <cstdint>
#include <memory>

class MyPlayMp3;

// Watches one item of a script player that takes time; when the item ends it asks the player
// for the next step. The player cancels it to end it without a next step: a step it is waiting
// in ends at once, so its task ends with the player or page and leaves nothing behind.
class MyPlayMp3Watcher : public std::enable_shared_from_this<MyPlayMp3Watcher> {
public:
    explicit MyPlayMp3Watcher(std::weak_ptr<MyPlayMp3> outer) : outer(std::move(outer)) {}
    virtual ~MyPlayMp3Watcher() = default;

    void cancel();

    std::weak_ptr<MyPlayMp3> outer;
    bool cancelled = false;

protected:
    // co_await step(ms): waits ms through the scheduler, or until the watcher is cancelled.
    class Step {
    public:
        Step(MyPlayMp3Watcher &watcher, int64_t ms) : m_watcher(watcher), m_ms(ms) {}
        bool await_ready() const noexcept { return m_watcher.cancelled; }
        void await_suspend(std::coroutine_handle<> waiting);
        void await_resume() const noexcept {}

    private:
        MyPlayMp3Watcher &m_watcher;
        int64_t m_ms;
    };
    Step step(int64_t ms) { return Step(*this, ms); }

    // The poll step of a watcher, and how long it waits for its item to start.
    static constexpr int64_t stepMs = 100;
    static constexpr int64_t startBoundMs = 2000;

    // The item is over: unless cancelled, forgets this watcher in the player and, unless the
    // player is stopped, asks for the next step.
    void finish();
    virtual void forgetIn(MyPlayMp3 &player) const = 0;

private:
    void resumeStep();

    std::coroutine_handle<> m_waiting;
    Scheduler::TimerId m_timer = 0;
};
