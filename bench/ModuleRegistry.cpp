#include "prgutil/MyDbUtil.h"

#include "support/TableFileFixture.h"

#include "BenchSizes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using bench::secondsSince;

// Scanning and opening a databases folder of n module files (each with an ITEM table, a word
// table of 1,000 words and a category table), against opening each file and reading its first
// 4 KB with QFile.
void BM_ScanRegistry(benchmark::State &state)
{
    const int64_t n = state.range(0);
    QTemporaryDir base;
    MyDbUtil::resetPaths();
    MyDbUtil::downloadsPath = base.filePath(QStringLiteral("Downloads"));
    const QString folder = base.filePath(QStringLiteral("Verbalo/databases"));
    QDir().mkpath(folder);
    QStringList words;
    for (int w = 0; w < 1000; ++w)
        words.append(QStringLiteral("%1").arg(w, 6, 10, QLatin1Char('0')));
    QStringList paths;
    for (int64_t i = 0; i < n; ++i) {
        const QString code = QStringLiteral("M%1").arg(n - i, 3, 10, QLatin1Char('0'));
        paths.append(writeTableFile(folder + u'/' + code + QStringLiteral(".wl"),
                                    moduleDescription(code, words) +
                                        QStringLiteral("table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORY\"\n"
                                                       "columns CATEGORY_CODE NAME\nrow \"C1\" \"One\"\n")));
    }

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        MyDbUtil::openDatabases();
    const double perScan = secondsSince(start) / double(state.iterations());
    if (MyDbUtil::getDbs().size() != n)
        state.SkipWithError("not every module registered");

    const int rounds = 20;
    const auto rawStart = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const QString &path : paths) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(f.read(4096));
        }
    const double perRaw = secondsSince(rawStart) / rounds;
    state.counters["ratio"] = perScan / perRaw;
    state.counters["files"] = double(n);
    MyDbUtil::resetRegistry();
    MyDbUtil::resetPaths();
}

} // namespace

BENCHMARK(BM_ScanRegistry)->Apply([](benchmark::internal::Benchmark *b) {
    for (const int64_t n : bench::sizes({50}, 5))
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
});
