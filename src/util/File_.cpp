#include "util/File_.h"

#include "util/MyException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &what, const QString &path, int error = 0)
{
    QString message = what + u", path = '"_s + path + u'\'';
    if (error != 0)
        message += u" ("_s + QString::fromLocal8Bit(std::strerror(error)) + u')';
    throw MyFileSystemError(message);
}

} // namespace

bool File_::existsCompat(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool File_::isDirectory(const QString &path) { return QFileInfo(path).isDir(); }

QStringList File_::list(const QString &path)
{
    const QDir dir(path);
    if (!dir.exists())
        fail(QStringLiteral("Directory listing failed"), path, ENOENT);
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
}

bool File_::mkdirs(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString target = QDir::cleanPath(info.absoluteFilePath());
    const QString parent = QFileInfo(target).path();
    if (parent != target)
        mkdirs(parent);
    // New folders are their owner's only: the data folder holds the account's e-mail and password hash.
    if (!QDir().mkdir(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) && !QFileInfo(target).isDir())
        fail(QStringLiteral("Creation of directory failed"), path);
    return true;
}

bool File_::deleteCompat(const QString &path)
{
    const QFileInfo info(path);
    if (!existsCompat(path))
        return true;
    const QByteArray native = QFile::encodeName(path);
    const int result = info.isDir() && !info.isSymLink() ? ::rmdir(native.constData()) : ::unlink(native.constData());
    if (result != 0)
        fail(QStringLiteral("Deletion failed"), path, errno);
    return true;
}

bool File_::renameTo(const QString &path, const QString &target)
{
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
        fail(QStringLiteral("Cannot rename file to '") + target + u'\'', path, errno);
    return true;
}

int64_t File_::lastModifiedCompat(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return 0;
    return info.lastModified().toMSecsSinceEpoch();
}
