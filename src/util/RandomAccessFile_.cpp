#include "util/RandomAccessFile_.h"

#include "util/MyException.h"

using namespace Qt::StringLiterals;

RandomAccessFile_::RandomAccessFile_(const QString &path) : m_path(path), m_file(path) {}

std::unique_ptr<RandomAccessFile_> RandomAccessFile_::open(const QString &path, const QString &mode)
{
    std::unique_ptr<RandomAccessFile_> file(new RandomAccessFile_(path));
    const QIODevice::OpenMode openMode = mode == u"r" ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (!file->m_file.open(openMode))
        file->fail(QStringLiteral("Cannot open file"));
    return file;
}

int64_t RandomAccessFile_::readCompat(char *buffer, int64_t n)
{
    int64_t done = 0;
    while (done < n) {
        const qint64 got = m_file.read(buffer + done, n - done);
        if (got < 0)
            fail(QStringLiteral("Read failed"));
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

void RandomAccessFile_::write(const char *buffer, int64_t n)
{
    if (m_file.write(buffer, n) != n)
        fail(QStringLiteral("Write failed"));
}

void RandomAccessFile_::setPosition(int64_t position)
{
    if (!m_file.seek(position))
        fail(QStringLiteral("Seek failed"));
}

int64_t RandomAccessFile_::position() const { return m_file.pos(); }

int64_t RandomAccessFile_::length() const { return m_file.size(); }

void RandomAccessFile_::fail(const QString &what) const
{
    throw MyFileSystemError(what + u", path = '"_s + m_path + u"' ("_s + m_file.errorString() + u')');
}
