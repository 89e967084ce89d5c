#include "util/MyDataStore.h"
#include "util/MyDataStoreFile.h"
#include "util/MyUtilSort.h"
#include "util/TableFileWriter.h"

#include "BenchSizes.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Field = TableFileWriter::Field;

QString code(int64_t i) { return QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')); }

// A word table of n rows sorted by WORD_CODE; with texts, each row also holds two words and a number.
QString writeWordTable(const QTemporaryDir &dir, int64_t n, bool withTexts)
{
    TableFileWriter::Table t;
    t.columns = {QStringLiteral("WORD_CODE")};
    if (withTexts)
        t.columns << QStringLiteral("US_WORD") << QStringLiteral("HU_WORD") << QStringLiteral("COUNT");
    t.rows.reserve(n);
    for (int64_t i = 0; i < n; ++i) {
        TableFileWriter::Record r{Field::text(code(i))};
        if (withTexts)
            r << Field::text(QStringLiteral("word %1").arg(i)) << Field::text16(QStringLiteral("sz\u00f3 %1").arg(i))
              << Field::integer(i);
        t.rows.append(r);
    }
    const QString path = dir.filePath(QStringLiteral("words-%1.wl").arg(n));
    TableFileWriter::writeFile({t}, path);
    return path;
}

using bench::secondsSince;

// Reading and decoding every row through the reader, against a memcpy of the file's bytes.
void BM_DecodeEveryRow(benchmark::State &state)
{
    const int64_t n = state.range(0);
    QTemporaryDir dir;
    const QString path = writeWordTable(dir, n, true);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    std::vector<char> copy(size_t(bytes.size()));

    const auto table = MyDataStoreFile::openAllTables(path).first();
    MyDataStoreFile &reader = MyDataStoreFile::of(*table);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        for (int64_t row = 0; row < n; ++row)
            benchmark::DoNotOptimize(reader.getRow(row));
    const double perPass = secondsSince(start) / double(state.iterations());

    const int copies = 20;
    const auto copyStart = std::chrono::steady_clock::now();
    for (int i = 0; i < copies; ++i) {
        std::memcpy(copy.data(), bytes.constData(), copy.size());
        benchmark::ClobberMemory();
    }
    const double perCopy = secondsSince(copyStart) / copies;
    state.counters["rows_per_second"] = double(n) / perPass;
    state.counters["memcpy_ms"] = perCopy * 1e3;
    state.counters["ratio"] = perPass / perCopy;
}

// One word-code lookup by binary search in the file against std::lower_bound over the codes in memory.
void BM_FindWordCode(benchmark::State &state)
{
    const int64_t n = state.range(0);
    QTemporaryDir dir;
    const auto table = MyDataStoreFile::openAllTables(writeWordTable(dir, n, false)).first();
    MyDataStoreFile &reader = MyDataStoreFile::of(*table);
    std::vector<QString> codes;
    codes.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i)
        codes.push_back(code(i));
    std::mt19937 random(7);
    std::vector<QString> keys;
    for (int i = 0; i < 1000; ++i)
        keys.push_back(code(int64_t(random() % uint64_t(n))));

    size_t k = 0;
    const int64_t readsBefore = reader.rowReads();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(MyUtilSort::binaryFindDS(*table, Value(0), Value(keys[k++ % keys.size()]), true, false));
    const double perLookup = secondsSince(start) / double(state.iterations());

    const int memoryLookups = 100'000;
    const auto memoryStart = std::chrono::steady_clock::now();
    for (int i = 0; i < memoryLookups; ++i)
        benchmark::DoNotOptimize(std::lower_bound(codes.begin(), codes.end(), keys[size_t(i) % keys.size()]));
    const double perMemoryLookup = secondsSince(memoryStart) / memoryLookups;
    state.counters["rows_read_per_lookup"] = double(reader.rowReads() - readsBefore) / double(state.iterations());
    state.counters["log2_rows"] = std::log2(double(n));
    state.counters["lower_bound_us"] = perMemoryLookup * 1e6;
    state.counters["ratio"] = perLookup / perMemoryLookup;
}

} // namespace

BENCHMARK(BM_DecodeEveryRow)->Apply([](benchmark::internal::Benchmark *b) {
    for (const int64_t n : bench::sizes({100'000}, 1'000))
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
});
BENCHMARK(BM_FindWordCode)->Apply([](benchmark::internal::Benchmark *b) {
    for (const int64_t n : bench::sizes({1'000'000}, 1'000))
        b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
});
