#pragma once

#include "support/SpinUntil.h"
#include "util/MyTask.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

// The end of a task run on the real event loop: its value, or the exception it threw.
template <typename T> struct TaskOutcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
};

template <> struct TaskOutcome<void> {
    std::exception_ptr error;
    bool done = false;
};

// Runs the event loop until the task ends or the limit passes (done then stays false).
template <typename T> TaskOutcome<T> awaitTask(QCoro::Task<T> task, int limitMs = 30'000)
{
    auto outcome = std::make_shared<TaskOutcome<T>>();
    detach([](QCoro::Task<T> t, std::shared_ptr<TaskOutcome<T>> out) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await t;
            else
                out->value = co_await t;
        } catch (...) {
            out->error = std::current_exception();
        }
        out->done = true;
    }(std::move(task), outcome));
    spinUntil([&] { return outcome->done; }, limitMs);
    return *outcome;
}
