// The text import and the save of an own list of n lines through the editor page, each against
// its baseline measured in the same run:
// - the import against reading the same file line by line and splitting each line at its
//   separator ("x_read_lines"), with the growth of the peak resident memory as a multiple of the
//   file's size ("peak_x_file");
// - the save against inserting the same rows into a bare table in one prepared transaction
//   ("x_bare_insert"), with its peak memory growth the same way.
#include "BenchDataFolder.h"
#include "BenchSizes.h"
#include "PeakMemory.h"

#include "MyAppMainPanel.h"
#include "edit/MyCategoryEditDataStore.h"
#include "edit/MyCategoryEditSubPanel.h"
#include "edit/MyCategoryEditTextImport.h"
#include "util/MyStopInterface.h"

#include <QCoro/QCoroTask>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

using bench::Clock;
using bench::secondsSince;

struct NoStop : MyStopInterface {
    bool isStoppedProcess() override { return false; }
    void setProgress(int64_t, int64_t) override {}
};

// Lines of 16 bytes, as a 16 MB file of a million lines has them.
QString writeLines(const QString &path, int64_t lines)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray bytes;
    for (int64_t i = 0; i < lines; ++i)
        bytes += "w" + QByteArray::number(i).rightJustified(6, '0') + ";m" + QByteArray::number(i).rightJustified(6, '0')
                 + '\n';
    file.write(bytes);
    return path;
}

int64_t readLinesBaseline(const QString &path, MyCategoryEditDataStore &rows)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype at = line.indexOf(u';');
        if (at < 0)
            continue;
        const int64_t row = rows.addRowWithNulls();
        rows.set(row, MyCategoryEditDataStore::WORD1, line.left(at));
        rows.set(row, MyCategoryEditDataStore::WORD2, line.mid(at + 1));
    }
    return rows.getRowCount();
}

void bareInsertBaseline(const QString &path, const MyCategoryEditDataStore &rows)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "CREATE TABLE rows (word_code TEXT PRIMARY KEY, word1 TEXT, word2 TEXT, order_num INTEGER)",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO rows VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
    for (int64_t row = 0; row < rows.getRowCount(); ++row) {
        const QByteArray word = rows.text(row, MyCategoryEditDataStore::WORD1)->toUtf8();
        const QByteArray meaning = rows.text(row, MyCategoryEditDataStore::WORD2)->toUtf8();
        const QByteArray code = "W==" + word + "==" + meaning;
        sqlite3_bind_text(insert, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, word.constData(), int(word.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, meaning.constData(), int(meaning.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 4, row + 1);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_ImportAndSaveList(benchmark::State &state)
{
    const int64_t lines = state.range(0);
    bench::DataFolder folder;
    MyAppMainPanel main;
    const QString path = writeLines(MyDbUtil::getDatabasePath() + u"/import.txt"_s, lines);
    const double fileBytes = double(QFile(path).size());
    double importSeconds = 0, readSeconds = 0, saveSeconds = 0, insertSeconds = 0;
    int64_t importPeak = 0, savePeak = 0, run = 0;
    for (auto _ : state) {
        const auto page = MyCategoryEditSubPanel::create(main);
        page->moduleCode = u"CUSTOM"_s;
        page->categoryCode = u"BENCH%1"_s.arg(run);
        page->name = u"Bench"_s;
        NoStop owner;
        auto start = Clock::now();
        importPeak = bench::peakGrowth([&] {
            if (!QCoro::waitFor(MyCategoryEditTextImport::appendFile(path, *page->categoryDS, owner)))
                state.SkipWithError("import stopped");
        });
        importSeconds += secondsSince(start);
        if (page->categoryDS->getRowCount() != lines)
            state.SkipWithError("rows lost in the import");

        start = Clock::now();
        MyCategoryEditDataStore baselineRows;
        benchmark::DoNotOptimize(readLinesBaseline(path, baselineRows));
        readSeconds += secondsSince(start);

        start = Clock::now();
        savePeak = bench::peakGrowth([&] {
            if (!QCoro::waitFor(page->saveCategory()))
                state.SkipWithError("save refused");
        });
        saveSeconds += secondsSince(start);

        start = Clock::now();
        bareInsertBaseline(MyDbUtil::getDatabasePath() + u"/bare%1.db"_s.arg(run++), baselineRows);
        insertSeconds += secondsSince(start);
    }
    state.counters["import_s"] = importSeconds / double(run);
    state.counters["save_s"] = saveSeconds / double(run);
    state.counters["import_x_read_lines"] = importSeconds / readSeconds;
    state.counters["save_x_bare_insert"] = saveSeconds / insertSeconds;
    state.counters["import_peak_x_file"] = double(importPeak) / fileBytes;
    state.counters["save_peak_x_file"] = double(savePeak) / fileBytes;
    state.counters["MB"] = fileBytes / 1e6;
}
BENCHMARK(BM_ImportAndSaveList)
    ->ArgsProduct({bench::sizes({10'000, 100'000, 1'000'000}, 200)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
