#include "textstyle/MyWebPictures.h"

#include "textstyle/MyDocument.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <QCache>
#include <QHash>
#include <QPointer>
#include <QSet>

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

// Addresses that gave no picture are not asked again at every rebuild of their text.
QSet<QString> &failed()
{
    static QSet<QString> sources;
    return sources;
}

void finish(const QString &source, const QImage &image)
{
    const std::vector<Waiter> waiters = loading().take(source);
    if (image.isNull()) {
        failed().insert(source);
        return;
    }
    cache().insert(source, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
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
    if (!MyDocument::isWebAddress(source) || cache().contains(source) || failed().contains(source))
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
    failed().clear();
}
