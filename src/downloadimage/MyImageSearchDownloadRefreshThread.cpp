#include "downloadimage/MyImageSearchDownloadRefreshThread.h"

#include "downloadimage/DownloadQueueOrder.h"
#include "downloadimage/MyImageSearchDownload.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/WidgetState.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilHttp.h"

using namespace Qt::StringLiterals;

namespace {

// Addresses come from the server's reply: nothing but the web is fetched.
bool isWebAddress(const QString &address)
{
    return address.startsWith(u"http://"_s, Qt::CaseInsensitive) || address.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

void fill(const MyImageSearchDownloadRefreshThread::Request &request, const QByteArray &bytes)
{
    if (request.viewAlive.expired())
        return;
    const bool stateAlive = request.state && !request.stateAlive.expired();
    MyImageSearchDownload::fillImage(request.view, bytes, request.request, stateAlive ? request.state : nullptr);
}

} // namespace

void MyImageSearchDownloadRefreshThread::addDownload(ImageView *view, const QString &webAddress, int64_t request,
                                                     WidgetState *state)
{
    Request entry{view, {}, webAddress, request, state, {}};
    if (view)
        entry.viewAlive = view->pictureRequest.watch();
    if (state)
        entry.stateAlive = state->aliveToken();
    enqueueFavouringNewest(s_queue, std::move(entry), frontFrom);
    if (!isRunning()) {
        s_worker = s_generation;
        detach(start(s_generation));
    }
}

void MyImageSearchDownloadRefreshThread::clearQueue()
{
    s_queue = {};
    ++s_generation;
}

QCoro::Task<> MyImageSearchDownloadRefreshThread::start(uint64_t generation)
{
    try {
        while (generation == s_generation && !s_queue.empty()) {
            const Request request = s_queue.front();
            s_queue.pop_front();
            if (request.webAddress.isEmpty() || !isWebAddress(request.webAddress))
                continue;
            QByteArray bytes = MyImageSearchDownload::downloadedUrlHashMap().value(request.webAddress);
            if (bytes.isEmpty()) {
                HttpReplyLimits limits;
                limits.maxReplyBytes = maxPreviewBytes;
                bytes = co_await MyUtilHttp::getHttpUrlFile(request.webAddress, false, 2, limits);
                ++s_downloads;
                // The picture search closed or started anew meanwhile.
                if (generation != s_generation)
                    co_return;
            }
            if (bytes.isEmpty())
                continue;
            MyImageSearchDownload::downloadedUrlHashMap().insert(request.webAddress, bytes);
            fill(request, bytes);
        }
    } catch (const MyIoException &) {
        // Silent: the placeholder stays, and the next request serves what still waits.
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    if (s_worker == generation)
        s_worker = 0;
}
