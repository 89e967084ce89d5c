#include "util/MyTask.h"

#include "platform/PlatformRegistry.h"
#include "platform/Scheduler.h"
#include "util/MyUtil.h"

void task_detail::reportDetachedError(std::exception_ptr error) { MyUtil::msgError(error); }

void Delay::await_suspend(std::coroutine_handle<> waiting) const
{
    PlatformRegistry::scheduler().postDelayed([waiting] { waiting.resume(); }, m_ms);
}
