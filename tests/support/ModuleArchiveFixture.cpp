#include "support/ModuleArchiveFixture.h"

#include "support/TableFileFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

#include <zip.h>

void writeModuleArchive(const QString &path, const QList<ArchiveEntry> &entries)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw std::runtime_error("cannot create the test archive");
    for (const ArchiveEntry &entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        if (entry.name.endsWith(u'/')) {
            zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The entry's bytes outlive zip_close.
        zip_source_t *source = zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_discard(archive);
            throw std::runtime_error("cannot add a test archive entry");
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write the test archive");
    }
}

QByteArray moduleFileBytes(const QString &code, const QStringList &wordCodes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(code + QStringLiteral(".tbl"));
    writeTableFile(path, moduleDescription(code, wordCodes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the written table file");
    return file.readAll();
}
