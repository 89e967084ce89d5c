#pragma once

#include <QCoro/QCoroTask>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

// Asynchronous work runs as QCoro tasks on the one event loop. Tasks start eagerly: the part
// before the first co_await runs before the caller continues.

using TaskErrorHandler = std::function<void(std::exception_ptr)>;

namespace task_detail {

// Shows the error through the program's error path.
void reportDetachedError(std::exception_ptr error);

template <typename T> QCoro::Task<> runDetached(QCoro::Task<T> task, TaskErrorHandler onError)
{
    try {
        co_await task;
    } catch (...) {
        if (onError)
            onError(std::current_exception());
        else
            reportDetachedError(std::current_exception());
    }
}

} // namespace task_detail

// Keeps a started task that nobody awaits alive until it ends; an exception that escapes it goes
// to onError, or to the error box when none is given.
template <typename T> void detach(QCoro::Task<T> task, TaskErrorHandler onError = {})
{
    // The wrapper's frame owns the task and frees itself when the task is done.
    task_detail::runDetached(std::move(task), std::move(onError));
}

// co_await delay(ms): resumes the coroutine ms later through the scheduler seam, so tests run
// on virtual time.
class Delay {
public:
    explicit Delay(int64_t ms) : m_ms(ms) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}

private:
    int64_t m_ms;
};

inline Delay delay(int64_t ms) { return Delay(ms); }

// co_await eventLoopStep(): lets the event loop handle what waits (input, painting, timers that
// are due), then goes on. Long work on the UI thread takes it between its steps to stay
// responsive; it is no delay, so it does not wait for virtual time.
class EventLoopStep {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

inline EventLoopStep eventLoopStep() { return {}; }
