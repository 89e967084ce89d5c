#include "textstyle/MyWebPictures.h"

#include "textstyle/MyDocument.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <QCache>
#include <QHash>
#include <QPointer>

#include <vector>

namespace {

struct Waiter {
    QPointer<QObject> receiver;
    std::function<void()> whenLoaded;
};

// Cost in kilobytes: at most about 32 MB of decoded pictures.
QCache<QString, QImage> &cache()
{
    static QCache<QString, QImage> pictures(32 * 1024);
    return pictures;
}

QHash<QString, std::vector<Waiter>> &loading()
{
    static QHash<QString, std::vector<Waiter>> waiters;
    return waiters;
}

void finish(const QString &source, const QImage &image)
{
    if (!image.isNull())
        cache().insert(source, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    const std::vector<Waiter> waiters = loading().take(source);
    if (image.isNull())
        return;
    for (const Waiter &waiter : waiters) {
        if (waiter.receiver)
            waiter.whenLoaded();
    }
}

QCoro::Task<> fetch(QString source)
{
    const QByteArray bytes = co_await MyUtil::getHttpUrlFile(source);
    finish(source, QImage::fromData(bytes));
}

} // namespace

std::optional<QImage> MyWebPictures::find(const QString &source)
{
    if (const QImage *image = cache().object(source))
        return *image;
    return std::nullopt;
}

void MyWebPictures::request(const QString &source, QObject *receiver, std::function<void()> whenLoaded)
{
    if (!MyDocument::isWebAddress(source) || cache().contains(source))
        return;
    const bool started = loading().contains(source);
    loading()[source].push_back({receiver, std::move(whenLoaded)});
    if (started)
        return;
    detach(fetch(source), [source](std::exception_ptr) { finish(source, QImage()); });
}

void MyWebPictures::clear()
{
    cache().clear();
    loading().clear();
}
