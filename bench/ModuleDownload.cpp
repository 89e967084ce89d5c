// Downloading and installing a module archive of 10, 100 and 500 MB (stored, not compressed) from
// the stand-in server, against copying the same bytes with QFile::copy ("x_file_copy"), with the
// growth of the peak resident memory in MB ("peak_MB"), which must not grow with the archive.
#include "BenchDataFolder.h"
#include "BenchSizes.h"
#include "PeakMemory.h"

#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadTask.h"
#include "download/MyModule.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/MyHomePageUtil.h"
#include "util/MyStopInterface.h"

#include "support/AwaitTask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

struct NoStop : MyStopInterface {
    bool isStoppedProcess() override { return false; }
};

// A stored archive holding one module file of that many megabytes, written without holding it.
void writeStoredArchive(const QString &archivePath, const QString &scratch, int64_t megabytes)
{
    {
        QFile file(scratch);
        file.open(QIODevice::WriteOnly);
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (int64_t i = 0; i < megabytes; ++i) {
            for (qsizetype j = 0; j < chunk.size(); ++j)
                chunk[j] = char((i * 131 + j * 7) & 0xFF);
            file.write(chunk);
        }
    }
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    zip_source_t *source = zip_source_file(archive, QFile::encodeName(scratch).constData(), 0, -1);
    const zip_int64_t index = zip_file_add(archive, "A1.wl", source, 0);
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    zip_close(archive);
    QFile::remove(scratch);
}

void BM_DownloadAndInstall(benchmark::State &state)
{
    const int64_t megabytes = state.range(0);
    bench::DataFolder folder;
    QTemporaryDir serverDir;
    QDir(serverDir.path()).mkpath(u"modules"_s);
    const QString archivePath = serverDir.filePath(u"modules/A1.zip"_s);
    writeStoredArchive(archivePath, serverDir.filePath(u"scratch"_s), megabytes);
    StandInServer server({.dataDir = serverDir.path()});
    folder.db().setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting), server.siteUrl());

    auto module = std::make_shared<MyModule>(u"A1"_s);
    module->type = u"wl"_s;
    module->title = u"A1"_s;
    module->downloadUrl = u"modules/A1.zip"_s;
    const auto stop = std::make_shared<NoStop>();
    const QString copyTarget = serverDir.filePath(u"copy.zip"_s);

    double taskSeconds = 0, copySeconds = 0;
    int64_t peak = 0;
    for (auto _ : state) {
        MyDownloadTask task(stop, module);
        const auto start = bench::Clock::now();
        peak = std::max(peak, bench::peakGrowth([&] { awaitTask(task.run(), 600'000); }));
        taskSeconds += bench::secondsSince(start);
        if (!task.success)
            state.SkipWithError("the download failed");
        state.PauseTiming();
        QFile::remove(copyTarget);
        const auto copyStart = bench::Clock::now();
        QFile::copy(archivePath, copyTarget);
        copySeconds += bench::secondsSince(copyStart);
        state.ResumeTiming();
    }
    state.counters["x_file_copy"] = taskSeconds / copySeconds;
    state.counters["peak_MB"] = double(peak) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_DownloadAndInstall)
    ->ArgsProduct({bench::sizes({10, 100, 500}, 2)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::smallRun() ? 1 : 3);
