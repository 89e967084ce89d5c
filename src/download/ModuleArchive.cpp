#include "download/ModuleArchive.h"

#include "prgutil/MyDbUtil.h"
#include "util/MyException.h"

#include <QFile>

#include <sys/stat.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

constexpr zip_uint64_t chunkBytes = 256 * 1024;

QString openError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// A name ending in "/" is a folder; otherwise the Unix mode, when the archive records one, tells a
// link or a device from a plain file.
bool isRegularFile(zip_t *archive, zip_uint64_t index, const QString &name)
{
    if (name.endsWith(u'/'))
        return false;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return true;
    const mode_t mode = mode_t(attributes >> 16);
    return mode == 0 || S_ISREG(mode);
}

} // namespace

ModuleArchive::ModuleArchive(const QString &path) : m_path(path)
{
    int code = 0;
    m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_archive)
        throw MyDamagedFileError(u"The downloaded file is no module archive: "_s + openError(code), path);
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(m_archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        const QString text = QString::fromUtf8(name);
        m_entries.push_back({i, text, isRegularFile(m_archive, zip_uint64_t(i), text)});
    }
}

ModuleArchive::~ModuleArchive()
{
    if (m_archive)
        zip_discard(m_archive);
}

void ModuleArchive::extract(const Entry &entry, const QString &target) const
{
    const auto damaged = [&](const QString &why) {
        return MyDamagedFileError(u"Damaged archive entry "_s + entry.name + u": "_s + why, m_path);
    };
    zip_file_t *in = zip_fopen_index(m_archive, zip_uint64_t(entry.index), 0);
    if (!in)
        throw damaged(QString::fromUtf8(zip_strerror(m_archive)));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        zip_fclose(in);
        throw MyFileSystemError(u"Cannot write '"_s + target + u"': "_s + out.errorString());
    }
    QByteArray buffer(qsizetype(chunkBytes), Qt::Uninitialized);
    for (;;) {
        const zip_int64_t n = zip_fread(in, buffer.data(), chunkBytes);
        if (n < 0) {
            const QString why = QString::fromUtf8(zip_error_strerror(zip_file_get_error(in)));
            zip_fclose(in);
            throw damaged(why);
        }
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n) {
            zip_fclose(in);
            throw MyFileSystemError(u"Cannot write '"_s + target + u"': "_s + out.errorString());
        }
    }
    // A checksum mismatch shows only when the entry is closed.
    if (const int closed = zip_fclose(in); closed != 0)
        throw damaged(openError(closed));
    if (!out.flush())
        throw MyFileSystemError(u"Cannot write '"_s + target + u"': "_s + out.errorString());
}

bool ModuleArchive::isModuleFileName(const QString &name)
{
    if (!MyDbUtil::isPlainFileName(name))
        return false;
    for (const QString &extension : {u".wl"_s, u".audx"_s, u".imgx"_s, u".wdic"_s})
        if (name.endsWith(extension) && name.size() > extension.size())
            return true;
    return false;
}
