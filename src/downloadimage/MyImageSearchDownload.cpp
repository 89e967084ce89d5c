#include "downloadimage/MyImageSearchDownload.h"

#include "downloadimage/MyImageSearchDownloadRefreshThread.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/WidgetState.h"
#include "util/MyUtil.h"

#include <QDebug>

void MyImageSearchDownload::downloadAndFillImage(ImageView *view, const QString &webAddress,
                                                 const ImageSource &placeholder, WidgetState *state)
{
    MyUtil::runReportingErrors([&] {
        const int64_t request = ++s_requestCounter;
        if (view)
            *view->pictureRequest = request;
        if (const auto cached = s_cache.constFind(webAddress); cached != s_cache.cend()) {
            // The cell is being built anyway: no redraw.
            fillImage(view, *cached, request, nullptr);
            return;
        }
        if (view)
            view->image = placeholder;
        MyImageSearchDownloadRefreshThread::addDownload(view, webAddress, request, state);
    });
}

void MyImageSearchDownload::fillImage(ImageView *view, const QByteArray &bytes, int64_t request, WidgetState *state)
{
    if (!view)
        return;
    if (*view->pictureRequest != request) {
        qDebug().noquote() << "fillImage:" << (*view->pictureRequest).value_or(-1) << request;
        return;
    }
    view->image = SpecUtil::convertByteArrayToImageProvider(bytes);
    if (state)
        state->markNeedsBuild();
}

void MyImageSearchDownload::clearCache()
{
    s_cache = {};
    MyImageSearchDownloadRefreshThread::clearQueue();
}

int64_t MyImageSearchDownload::cacheBytes()
{
    int64_t bytes = 0;
    for (const QByteArray &picture : std::as_const(s_cache))
        bytes += picture.size();
    return bytes;
}
