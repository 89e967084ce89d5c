#include "uiutil/MyProgressDialog.h"

#include "util/MyUtil.h"

MyProgressDialog::MyProgressDialog(Work task) { fullInit(std::move(task)); }

void MyProgressDialog::fullInit(Work task) { m_task = std::move(task); }

QCoro::Task<> MyProgressDialog::thread_run() { return run(m_task); }

// Static with the work copied into the frame: the runner itself is usually gone after the first wait.
QCoro::Task<> MyProgressDialog::run(Work task)
{
    try {
        if (const auto *plain = std::get_if<PlainTask>(&task)) {
            if (*plain)
                (*plain)();
        } else if (const auto &async = std::get<AsyncTask>(task)) {
            co_await async();
        }
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}
