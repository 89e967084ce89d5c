#include "downloadimage/MyImageDownloadRefreshThread.h"

#include "downloadimage/DownloadQueueOrder.h"
#include "downloadimage/MyImageDownload.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/WidgetState.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

bool isWebAddress(const std::optional<QString> &address)
{
    return address && (address->startsWith(u"http:"_s) || address->startsWith(u"https:"_s));
}

// Shows the picture in the request's view while the view exists; the page is asked to rebuild
// while its state exists.
void fill(const MyImageDownloadRefreshThread::Request &request)
{
    const auto viewAlive = request.viewAlive.lock();
    if (!viewAlive)
        return;
    const bool stateAlive = request.state && !request.stateAlive.expired();
    MyImageDownload::fillImage(request.view, request.reference, request.request, request.width, request.height,
                               stateAlive ? request.state : nullptr);
}

} // namespace

void MyImageDownloadRefreshThread::enqueue(std::deque<Request> &queue, Request request)
{
    enqueueFavouringNewest(queue, std::move(request), frontFrom);
}

void MyImageDownloadRefreshThread::addDownload(ImageView *view, const QString &reference, int64_t request, int width,
                                               int height, WidgetState *state)
{
    Request entry{view, {}, reference, request, width, height, state, {}};
    if (view)
        entry.viewAlive = view->pictureRequest.watch();
    if (state)
        entry.stateAlive = state->aliveToken();
    enqueue(s_queue, std::move(entry));
    if (!s_running) {
        s_running = true;
        detach(run());
    }
}

QCoro::Task<> MyImageDownloadRefreshThread::run()
{
    try {
        while (!s_queue.empty()) {
            const Request request = s_queue.front();
            s_queue.pop_front();
            if (MyImageDownload::findImageFile(request.reference)) {
                fill(request);
                continue;
            }
            // A reference that names no plain file is neither stored nor fetched.
            const auto address = MyImageDownload::getImageWebUrl(request.reference);
            if (!MyImageDownload::getImageFileName(request.reference) || !isWebAddress(address))
                continue;
            try {
                const QByteArray bytes = co_await MyUtil::getHttpUrlFile(*address);
                MyImageDownload::saveImage(request.reference, bytes);
                fill(request);
            } catch (...) {
                // The placeholder stays; the view asks again the next time it is shown.
            }
        }
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    s_running = false;
}
