#pragma once

#include <QCoro/QCoroTask>

#include <functional>
#include <variant>

// Runs one long piece of a caller's work and reports its failure in the error box. It shows
// nothing itself: what the user sees is the work's own doing. Callers make a runner, start it and
// drop it; the started work keeps what it needs.
class MyProgressDialog {
public:
    using AsyncTask = std::function<QCoro::Task<>()>;
    using PlainTask = std::function<void()>;
    using Work = std::variant<AsyncTask, PlainTask>;

    explicit MyProgressDialog(Work task = PlainTask());
    void fullInit(Work task);

    // Calls the work at once, so its part before the first wait runs before this returns. A
    // failure, at once or later, goes to the error box and never to the caller. The returned task
    // ends when the work has ended; nobody needs to await it.
    QCoro::Task<> thread_run();

private:
    static QCoro::Task<> run(Work task);

    Work m_task;
};
