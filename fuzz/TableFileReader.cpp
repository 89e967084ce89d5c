// Feeds arbitrary bytes to the table-file reader as a whole file and as one record body.
// Every input must end in a result or a MyException: never a crash, a hang or a huge allocation.

#include "util/MyDataStore.h"
#include "util/MyDataStoreFile.h"
#include "util/MyDataStoreFileReadConvert.h"
#include "util/MyException.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int64_t MAX_ROWS_PER_TABLE = 64;

void readFile(const QString &path)
{
    const auto tables = MyDataStoreFile::openAllTables(path);
    for (const auto &table : tables) {
        MyDataStoreFile &reader = MyDataStoreFile::of(*table);
        MyDataStoreFileWriterVariables &handles = *reader.handleSet();
        const int64_t rows = std::min(reader.getRowCount(), MAX_ROWS_PER_TABLE);
        for (int64_t row = 0; row < rows; ++row) {
            try {
                reader.readRow(*handles.rWriterDataFile, *handles.rWriterDataPointerFile, row);
            } catch (const MyException &) {
                // A damaged row leaves the other rows readable.
            }
        }
    }
}

void decodeBody(const uint8_t *data, size_t size)
{
    std::vector<uint8_t> body(data, data + size);
    MyDataStoreFileGlobalVariables state;
    state.rowKey = MyDataStoreFileFormat::ROW_KEY;
    MyDataStoreFileReadConvert convert(state);
    convert.step1(body.data(), qsizetype(body.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.wl"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    try {
        readFile(path);
    } catch (const MyException &) {
    }
    try {
        decodeBody(data, size);
    } catch (const MyException &) {
    }
    return 0;
}
