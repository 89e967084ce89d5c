#include "downloadimage/MyImageDownload.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "downloadimage/MyImageDownloadRefreshThread.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/WidgetState.h"
#include "util/File_.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilString.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct CachedPicture {
    QString name;
    QString wordCode;
    int64_t timeMs;
};

// The word code of a module-word picture name, or "" for any other name.
QString pictureWordCode(const QString &name)
{
    if (!name.startsWith(u"IMG_"_s))
        return {};
    QString rest = name.mid(4);
    if (rest.endsWith(u".png"_s))
        rest.chop(4);
    return MyUtilString::isNumberString(rest) ? rest : QString();
}

QHash<QString, int64_t> shownTimes()
{
    MyLearnWordStates shown;
    shown.notShown = false;
    const auto rows = AppUtil::getSysDataDb().getLearnWords2({}, {}, {}, {}, shown, false, 0);
    const int64_t wordColumn = rows->getColumnNumber(u"word_code"_s);
    const int64_t shownColumn = rows->getColumnNumber(u"displayed_datetime"_s);
    QHash<QString, int64_t> times;
    for (int64_t row = 0; row < rows->getRowCount(); ++row) {
        const auto word = rows->getStringValueAt(row, wordColumn);
        const auto when = MyUtilDate::covertStringToInstallDateTime(rows->getStringValueAt(row, shownColumn));
        if (word && when)
            times.insert(*word, when->millisecondsSinceEpoch());
    }
    return times;
}

QString withoutUploadMark(const QString &reference)
{
    return reference.startsWith(u"@@"_s) ? reference.mid(2) : reference;
}

bool isWebAddress(const QString &reference)
{
    return reference.startsWith(u"http:"_s) || reference.startsWith(u"https:"_s);
}

// A web address as a file name: every character that could end or split a name becomes "_".
QString webAddressFileName(QString address)
{
    for (const char16_t c : {u':', u'/', u'?', u'&', u';'})
        address.replace(c, u'_');
    return address;
}

constexpr qsizetype deletionsPerStep = 500;

// A long run of deletions goes in steps on the event loop, so the start is not held up by it.
struct CacheListing {
    qsizetype names = 0;
    std::vector<CachedPicture> pictures;
};

// Worker thread: the folder's names and the change times of its module-word pictures.
CacheListing listCache(const QString &folder)
{
    CacheListing listing;
    const QStringList names = File_::list(folder);
    listing.names = names.size();
    if (listing.names < MyImageDownload::cacheTrimThreshold)
        return listing;
    for (const QString &name : names)
        if (const QString word = pictureWordCode(name); !word.isEmpty())
            listing.pictures.push_back({name, word, File_::lastModifiedCompat(folder + u'/' + name)});
    return listing;
}

// Worker thread: the paths of the pictures past the kept ones, oldest first.
QStringList oldestPictures(std::vector<CachedPicture> pictures, const QHash<QString, int64_t> &shown,
                           const QString &folder)
{
    for (CachedPicture &picture : pictures)
        picture.timeMs = shown.value(picture.wordCode, picture.timeMs);
    std::sort(pictures.begin(), pictures.end(), [](const CachedPicture &a, const CachedPicture &b) {
        return a.timeMs != b.timeMs ? a.timeMs < b.timeMs : a.wordCode < b.wordCode;
    });
    QStringList doomed;
    const size_t surplus = pictures.size() - size_t(MyImageDownload::cacheKeptPictures);
    for (size_t i = 0; i < surplus; ++i)
        doomed.append(folder + u'/' + pictures[i].name);
    return doomed;
}

bool isBigPicture(const QImage &picture, qsizetype bytes)
{
    return picture.width() > SpecUtil::bigImageMaxWidth || bytes > SpecUtil::bigImageMaxBytes;
}

} // namespace

MyImageDownload::Text MyImageDownload::getImageFileName(const Text &reference, bool sync)
{
    if (!reference)
        return std::nullopt;
    QString name = withoutUploadMark(*reference);
    QString folder;
    if (name.startsWith(u"IMG_"_s)) {
        folder = MyDbUtil::getImageCachePath();
    } else {
        if (isWebAddress(name))
            name = webAddressFileName(name);
        folder = MyDbUtil::getImagePathForSync(sync);
    }
    if (!MyDbUtil::isPlainFileName(name))
        return std::nullopt;
    return folder + u'/' + name;
}

MyImageDownload::Text MyImageDownload::getImageWebUrl(const Text &reference)
{
    if (!reference)
        return std::nullopt;
    const QString name = withoutUploadMark(*reference);
    if (name.startsWith(u"http"_s))
        return name;
    const bool fromServer = name.startsWith(u"Pixa-"_s) || name.startsWith(u"IMG_"_s);
    if (!fromServer)
        return name;
    // A name that is no plain file name could climb out of the server's picture folders.
    if (!MyDbUtil::isPlainFileName(name))
        return std::nullopt;
    return MyHomePageUtil::getSyncServerAddress() + (name.startsWith(u"Pixa-"_s) ? u"syncimages/"_s : u"online_IMG/"_s)
           + name;
}

MyImageDownload::Text MyImageDownload::findImageFile(const Text &reference)
{
    for (const bool sync : {true, false})
        if (const Text file = getImageFileName(reference, sync); file && File_::existsCompat(*file))
            return file;
    return std::nullopt;
}

void MyImageDownload::displayImage(const Value &picture, ImageView *view, WidgetState *state)
{
    if (picture.kind() == Value::Kind::Bytes) {
        if (view)
            view->image = SpecUtil::convertByteArrayToImageProvider(picture.toBytes());
        return;
    }
    const auto size = [&](const std::optional<int64_t> &value) { return value && *value >= 1 ? int(*value) : 0; };
    int width = view ? size(view->layout_width) : 0;
    int height = view ? size(view->layout_height) : 0;
    if (width == 0 || height == 0)
        width = height = 0;
    downloadAndFillImage(view, picture.isNull() ? Text() : Text(picture.toString()), SpecUtil::getEmptyIcon(), width,
                         height, state);
}

void MyImageDownload::displayImageFromWorddata(const MyWordData &word, qsizetype index, ImageView *view,
                                               WidgetState *state)
{
    displayImage(word.getImage(index), view, state);
}

void MyImageDownload::downloadAndFillImage(ImageView *view, const Text &reference, const ImageSource &placeholder,
                                           int width, int height, WidgetState *state)
{
    MyUtil::runReportingErrors([&] {
        if (!reference || reference->isEmpty()) {
            if (view)
                view->image = placeholder;
            return;
        }
        const int64_t request = ++requestCounter;
        if (view)
            *view->pictureRequest = request;
        if (findImageFile(reference)) {
            fillImage(view, reference, request, width, height, nullptr);
            return;
        }
        if (view)
            view->image = placeholder;
        MyImageDownloadRefreshThread::addDownload(view, *reference, request, width, height, state);
    });
}

void MyImageDownload::fillImage(ImageView *view, const Text &reference, int64_t request, int width, int height,
                                WidgetState *state)
{
    MyUtil::runReportingErrors([&] {
        if (!view || *view->pictureRequest != request)
            return;
        const auto bytes = getScaledImage(reference, width, height);
        view->image = bytes ? SpecUtil::convertByteArrayToImageProvider(*bytes) : SpecUtil::getEmptyIcon();
        if (state)
            state->markNeedsBuild();
    });
}

std::optional<QByteArray> MyImageDownload::getScaledImage(const Text &reference, int, int)
{
    const Text path = findImageFile(reference);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void MyImageDownload::saveImage(const Text &reference, const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return;
    const Text path = getImageFileName(reference, false);
    if (!path)
        throw MyFileSystemError(u"Not a plain picture name: "_s + reference.value_or(QString()));
    const QImage picture = QImage::fromData(*bytes);
    if (picture.isNull())
        throw MyFormatError(u"The reply is not a picture: "_s + *reference);
    const QByteArray stored = isBigPicture(picture, bytes->size()) ? SpecUtil::convertBigImage(*bytes) : *bytes;
    File_::mkdirs(QFileInfo(*path).path());
    // Written beside and renamed over, so a failure leaves an older file whole.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(stored) != stored.size() || !file.commit()
        || !QFile::setPermissions(*path, QFile::ReadOwner | QFile::WriteOwner))
        throw MyFileSystemError(u"The picture cannot be saved: "_s + *path);
}

void MyImageDownload::deleteUnnecessaryImageCache() { detach(trimCache()); }

QCoro::Task<> MyImageDownload::trimCache()
{
    const QString folder = MyDbUtil::getImageCachePath();
    CacheListing listing = co_await QtConcurrent::run(listCache, folder);
    if (listing.names < cacheTrimThreshold || listing.pictures.size() <= size_t(cacheKeptPictures))
        co_return;
    const QHash<QString, int64_t> shown = shownTimes();
    const QStringList doomed = co_await QtConcurrent::run(oldestPictures, std::move(listing.pictures), shown, folder);
    for (qsizetype i = 0; i < doomed.size(); ++i) {
        if (i > 0 && i % deletionsPerStep == 0)
            co_await eventLoopStep();
        File_::deleteCompat(doomed[i]);
    }
}
