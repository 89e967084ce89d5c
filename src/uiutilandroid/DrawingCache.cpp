#include "uiutilandroid/DrawingCache.h"

#include "prgutil/MyDbUtil.h"
#include "util/File_.h"
#include "util/MyException.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <array>
#include <exception>
#include <filesystem>
#include <system_error>

namespace {

// Raw premultiplied pixels behind a small header read far faster than a decoded PNG.
constexpr std::array<char, 4> kMagic{'L', 'X', 'D', 'C'};
constexpr quint32 kVersion = 1;

struct Header {
    std::array<char, 4> magic;
    quint32 version;
    quint32 width;
    quint32 height;
    quint32 byteCount;
};
static_assert(sizeof(Header) == 20);

qint64 pixelBytes(QSize size) { return qint64(size.width()) * size.height() * 4; }

Header headerFor(QSize size)
{
    return {kMagic, qToLittleEndian(kVersion), qToLittleEndian(quint32(size.width())),
            qToLittleEndian(quint32(size.height())), qToLittleEndian(quint32(pixelBytes(size)))};
}

bool sameHeader(const Header &a, const Header &b)
{
    return a.magic == b.magic && a.version == b.version && a.width == b.width && a.height == b.height
           && a.byteCount == b.byteCount;
}

qint64 entriesSize(const QDir &folder)
{
    qint64 total = 0;
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files))
        total += entry.size();
    return total;
}

void removeEntries(QDir folder)
{
    for (const QString &entry : folder.entryList(QDir::Files))
        folder.remove(entry);
}

// Its owner's only, as everything under the data folder.
bool makeFolder(const QString &path)
{
    try {
        return File_::mkdirs(path);
    } catch (const MyException &) {
        return false;
    }
}

} // namespace

QString DrawingCache::folder()
{
    if (s_folder)
        return *s_folder;
    try {
        return MyDbUtil::getCachePath() + QStringLiteral("/drawings");
    } catch (const std::exception &) {
        return {};
    }
}

QString DrawingCache::entryName(const QString &key, const QByteArray &drawing)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(key.toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(drawing);
    return QString::fromLatin1(hash.result().toHex());
}

QImage DrawingCache::read(const QString &name, QSize size)
{
    const QString place = folder();
    if (place.isEmpty() || size.isEmpty() || size.width() > maxSide || size.height() > maxSide)
        return {};
    QFile file(place + u'/' + name);
    // A cut-short or overlong entry, or one of another size, is not the picture asked for.
    if (file.size() != qint64(sizeof(Header)) + pixelBytes(size) || !file.open(QIODevice::ReadOnly))
        return {};
    Header header{};
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)
        || !sameHeader(header, headerFor(size)))
        return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.sizeInBytes() != pixelBytes(size)
        || file.read(reinterpret_cast<char *>(picture.bits()), picture.sizeInBytes()) != picture.sizeInBytes())
        return {};
    return picture;
}

void DrawingCache::write(const QString &name, const QImage &picture)
{
    const QString place = folder();
    const QSize size = picture.size();
    if (place.isEmpty() || size.isEmpty() || size.width() > maxSide || size.height() > maxSide || !makeFolder(place))
        return;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pixels.sizeInBytes() != pixelBytes(size))
        return;
    QDir dir(place);
    // A full cache starts again rather than growing without bound.
    if (entriesSize(dir) + qint64(sizeof(Header)) + pixels.sizeInBytes() > maxBytes)
        removeEntries(dir);
    // Written aside and renamed in place, so a start that ends mid-write leaves no half entry.
    // Not synced to disk: syncing each entry made the first start markedly slower, and an entry
    // a power cut leaves short or zeroed fails the checks on reading and is drawn again.
    QTemporaryFile file(place + u'/' + name + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return;
    const Header header = headerFor(size);
    const bool written = file.write(reinterpret_cast<const char *>(&header), sizeof header) == qint64(sizeof header)
                         && file.write(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes())
                                == pixels.sizeInBytes()
                         && file.flush();
    file.close();
    std::error_code error;
    if (written)
        std::filesystem::rename(QFileInfo(file).filesystemFilePath(), QFileInfo(place + u'/' + name).filesystemFilePath(),
                                error);
    file.setAutoRemove(!written || error);
}
