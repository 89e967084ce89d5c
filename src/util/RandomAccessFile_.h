#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>

// An open file with a current position, read and written piece by piece (large module files are
// never read whole). Failures raise a file-system error.
class RandomAccessFile_ {
public:
    // Mode "r" opens for reading only; any other mode for reading and writing, creating a
    // missing file and keeping an existing file's content.
    static std::unique_ptr<RandomAccessFile_> open(const QString &path, const QString &mode);

    // Reads up to n bytes at the position into buffer[0..n) and moves on; fewer only at the end.
    int64_t readCompat(char *buffer, int64_t n);
    // Writes buffer[0..n) at the position and moves on.
    void write(const char *buffer, int64_t n);
    void setPosition(int64_t position);
    int64_t position() const;
    int64_t length() const;
    const QString &path() const { return m_path; }

private:
    explicit RandomAccessFile_(const QString &path);
    [[noreturn]] void fail(const QString &what) const;

    QString m_path;
    QFile m_file;
};
