#include "util/MyTask.h"

#include "platform/PlatformRegistry.h"
#include "platform/Scheduler.h"
#include "util/MyUtil.h"

#include <QCoreApplication>
#include <QMetaObject>

void task_detail::reportDetachedError(std::exception_ptr error) { MyUtil::msgError(error); }

void EventLoopStep::await_suspend(std::coroutine_handle<> waiting) const
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [waiting] { waiting.resume(); }, Qt::QueuedConnection);
}

void Delay::await_suspend(std::coroutine_handle<> waiting) const
{
    PlatformRegistry::scheduler().postDelayed([waiting] { waiting.resume(); }, m_ms);
}
