#include "ZipArchiveWriter.h"

#include "util/MyException.h"

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &path, const QString &message)
{
    throw MyFileSystemError(u"Cannot write the archive "_s + path + u": "_s + message);
}

// The archive's last error; the archive is dropped with whatever it had written.
[[noreturn]] void discard(zip_t *archive, const QString &path)
{
    const QString message = QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
    zip_discard(archive);
    fail(path, message);
}

} // namespace

void ZipArchiveWriter::write(const QString &path, const QList<Entry> &entries)
{
    int code = 0;
    zip_t *archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString message = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        fail(path, message);
    }
    for (const auto &[name, bytes] : entries) {
        // The source points into the entry's bytes, which outlive zip_close.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source)
            discard(archive, path);
        const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            discard(archive, path);
        }
        if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6) != 0)
            discard(archive, path);
    }
    if (zip_close(archive) != 0)
        discard(archive, path);
}
