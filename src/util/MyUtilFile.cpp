#include "util/MyUtilFile.h"

#include "util/MyException.h"
#include "util/Utf8.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &what, const QFile &file)
{
    throw MyFileSystemError(what + u", path = '"_s + file.fileName() + u"' ("_s + file.errorString() + u')');
}

void writeAll(const QByteArray &bytes, const QString &path, QIODevice::OpenMode mode)
{
    QFile file(path);
    // The program's files hold private data (the error log names the account); a new one is its
    // owner's only.
    if (!file.open(mode, QFile::ReadOwner | QFile::WriteOwner))
        fail(QStringLiteral("Cannot open file"), file);
    if (file.write(bytes) != bytes.size() || !file.flush())
        fail(QStringLiteral("Write failed"), file);
}

// Position of the last back-slash, or else of the last slash; -1 when there is neither.
qsizetype lastSeparator(const QString &path)
{
    const qsizetype backslash = path.lastIndexOf(u'\\');
    return backslash >= 0 ? backslash : path.lastIndexOf(u'/');
}

} // namespace

void MyUtilFile::saveStringToFile(const QString &text, const QString &path)
{
    writeAll(text.toUtf8(), path, QIODevice::WriteOnly | QIODevice::Append);
}

void MyUtilFile::saveToFile(const QByteArray &bytes, const QString &path)
{
    writeAll(bytes, path, QIODevice::WriteOnly | QIODevice::Truncate);
}

QByteArray MyUtilFile::getFileInByte(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot open file"), file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Read failed"), file);
    return bytes;
}

QString MyUtilFile::getFileInString(const QString &path)
{
    return decodeUtf8Strict(getFileInByte(path), u"file '"_s + path + u'\'');
}

void MyUtilFile::copyFile(const QString &source, const QString &destination)
{
    saveToFile(getFileInByte(source), destination);
}

QString MyUtilFile::getFileNameFromPath(const QString &path) { return path.mid(lastSeparator(path) + 1); }

QString MyUtilFile::getDirectoryNameFromFileName(const QString &path)
{
    const qsizetype at = lastSeparator(path);
    return at < 0 ? QString() : path.left(at);
}

QString MyUtilFile::getExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString MyUtilFile::getFileNameWithoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}
