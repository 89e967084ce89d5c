// Feeds arbitrary bytes to the program's module reader as a whole file, and to the record decoder
// as one record body. The file goes the way the program reads a module: open, the parameters, the
// lookups by code and a bounded number of rows through the tables' own row path. Every input must
// end in a result or a MyException: never a crash, a hang or a huge allocation.

#include "db/MyWordLearningDbFile.h"
#include "util/MyDataStore.h"
#include "util/MyDataStoreFileFormat.h"
#include "util/MyDataStoreFileGlobalVariables.h"
#include "util/MyDataStoreFileReadConvert.h"
#include "util/MyException.h"

#include <QFile>
#include <QtGlobal>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Enough rows to walk every kind of record several times; a damaged count must not make it slow.
constexpr int64_t MAX_ROWS_PER_TABLE = 256;

// A damaged row or cell fails on its own and leaves the rest readable.
void attempt(const std::function<void()> &step)
{
    try {
        step();
    } catch (const MyException &) {
    }
}

void readCells(const MyDataStore &table)
{
    const int64_t rows = std::min(table.getRowCount(), MAX_ROWS_PER_TABLE);
    const int64_t columns = table.getColumnCount();
    for (int64_t row = 0; row < rows; ++row)
        attempt([&] {
            for (int64_t column = 0; column < columns; ++column)
                table.getValueAt(row, column).toString();
        });
}

void lookUp(MyWordLearningDbFile &file)
{
    attempt([&] { file.getDbModuleCode(); });
    attempt([&] { file.getModuleMinimumAndroidProgramVersion(); });
    attempt([&] { file.toString(); });
    for (const QString &code : {QStringLiteral("100"), QStringLiteral("A1"), QString()}) {
        attempt([&] { file.getWordCodeRowID(code); });
        attempt([&] { file.getCategoryCodeRowID(code); });
        attempt([&] { file.getAudioRowID(code, QStringLiteral("US")); });
        attempt([&] { file.getImageRowID(code, QStringLiteral("A1")); });
    }
    for (const bool nearest : {false, true})
        attempt([&] { file.getWordIndexRowID(QStringLiteral("apple"), nearest); });
}

void readWords(MyWordLearningDbFile &file)
{
    const auto &words = file.englishWordTable();
    if (!words)
        return;
    const int64_t rows = std::min(words->getRowCount(), MAX_ROWS_PER_TABLE);
    for (int64_t row = 0; row < rows; ++row)
        attempt([&] {
            file.getWordCode(row);
            file.getEn(row);
            file.getHu(row);
            file.getEnExample(row);
            file.getAudioFileName(row);
            file.getImageFileName(row);
        });
}

void readModule(const QString &path)
{
    MyWordLearningDbFile file(path);
    lookUp(file);
    readWords(file);
    for (const auto *table : {&file.englishWordTable(), &file.englishWordIndexTable(), &file.englishCategoryTable(),
                              &file.englishCategoryDetailTable(), &file.englishAudioTable(),
                              &file.englishAudioMp3Table(), &file.englishImageTable(),
                              &file.englishImageContentTable()})
        if (*table)
            readCells(**table);
    file.close();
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

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The reader's diagnostics of damaged files would drown the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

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
    attempt([&] { readModule(path); });
    attempt([&] { decodeBody(data, size); });
    return 0;
}
