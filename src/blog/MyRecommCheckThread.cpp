#include "blog/MyRecommCheckThread.h"

#include "blog/MyDownloadRecomm.h"
#include "prgutil/AppUtil.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

QCoro::Task<> MyRecommCheckThread::start()
{
    if (!AppUtil::isSysDataDbOpen())
        co_return;
    try {
        MyDownloadRecomm refresh = MyDownloadRecomm::getDefSite();
        if (!refresh.isTodayFreshed())
            co_await refresh.downloadXML();
    } catch (const MyIoException &) {
        // Offline is no fault of the program.
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}
