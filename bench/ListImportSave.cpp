// The text import and the save of an own list of n lines through the editor page, each against
// its baseline measured in the same run:
// - the import against reading the same file line by line into a plain list of word and meaning
//   ("x_read_lines"), with the growth of the peak resident memory as a multiple of the file's
//   size ("peak_x_file");
// - the save against inserting the rows it stores (a learning row, a text row and a list entry a
//   line) into a fresh database of the program's schema, one prepared statement a table, in one
//   transaction ("x_same_rows"); and, for comparison with earlier runs, against inserting one row
//   a line into a bare table of four columns ("x_bare_insert"); with its peak memory growth the
//   same way, and the longest step of the save between two turns of the event loop
//   ("longest_step_ms").
#include "BenchDataFolder.h"
#include "BenchSizes.h"
#include "LoopTurns.h"
#include "PeakMemory.h"

#include "MyAppMainPanel.h"
#include "edit/MyCategoryEditDataStore.h"
#include "edit/MyCategoryEditSubPanel.h"
#include "edit/MyCategoryEditTextImport.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyStopInterface.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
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

using Lines = QList<std::pair<QString, QString>>;

Lines readLinesBaseline(const QString &path)
{
    Lines rows;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype at = line.indexOf(u';');
        if (at >= 0)
            rows.append({line.left(at), line.mid(at + 1)});
    }
    return rows;
}

struct Statement {
    Statement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement &text(int at, const QByteArray &value)
    {
        sqlite3_bind_text(stmt, at, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    void run()
    {
        if (sqlite3_step(stmt) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(stmt)));
        sqlite3_reset(stmt);
    }
    sqlite3_stmt *stmt = nullptr;
};

QByteArray codeOf(const std::pair<QString, QString> &row)
{
    return "W==" + row.first.toUtf8() + "==" + row.second.toUtf8();
}

void sameRowsBaseline(MySysDataDbSQL &bare, const Lines &rows)
{
    sqlite3 *db = bare.handle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    {
        Statement word(db, "INSERT INTO learnword (module_code, word_code, displayed, checked_count,"
                           " example_checked_count, example_checked_status, modify_date, mod_up_id, mod_dev_id)"
                           " VALUES ('CUSTOM', ?, 0, 0, 0, '', ?, 0, 0)");
        Statement text(db, "INSERT INTO learnwordext (word_code, word1, word2, word1_search, word2_search, source,"
                           " modify_date, mod_up_id, mod_dev_id) VALUES (?, ?, ?, ?, ?, '', ?, 0, 0)");
        Statement entry(db, "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num,"
                            " mod_up_id, mod_dev_id) VALUES ('CUSTOM', 'BARE', ?, ?, 0, 0)");
        const QByteArray now = "2026-01-01 12:00:00";
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QByteArray code = codeOf(rows[i]);
            const QByteArray first = rows[i].first.toUtf8(), second = rows[i].second.toUtf8();
            word.text(1, code).text(2, now).run();
            text.text(1, code).text(2, first).text(3, second).text(4, first).text(5, second).text(6, now).run();
            sqlite3_bind_int64(entry.text(1, code).stmt, 2, i + 1);
            entry.run();
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void bareInsertBaseline(const QString &path, const Lines &rows)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "CREATE TABLE rows (word_code TEXT PRIMARY KEY, word1 TEXT, word2 TEXT, order_num INTEGER)",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    {
        Statement insert(db, "INSERT INTO rows VALUES (?, ?, ?, ?)");
        for (qsizetype i = 0; i < rows.size(); ++i) {
            insert.text(1, codeOf(rows[i])).text(2, rows[i].first.toUtf8()).text(3, rows[i].second.toUtf8());
            sqlite3_bind_int64(insert.stmt, 4, i + 1);
            insert.run();
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Imports and saves a list of the given lines through a new editor page.
void importAndSave(MyAppMainPanel &main, const QString &path, const QString &categoryCode)
{
    const auto page = MyCategoryEditSubPanel::create(main);
    page->moduleCode = u"CUSTOM"_s;
    page->categoryCode = categoryCode;
    page->name = u"Bench"_s;
    NoStop owner;
    QCoro::waitFor(MyCategoryEditTextImport::appendFile(path, *page->categoryDS, owner));
    QCoro::waitFor(page->saveCategory());
}

// What a save leaves to the event loop after it (its message bar comes a moment later and goes
// after its time) is done for the warm-up before the measured save, which would count it as its
// own memory otherwise.
void settleAfterWarmUp()
{
    constexpr qint64 settleMs = 5'000;
    static_assert(settleMs > MyMessageBar::showDelayMs + MyMessageBar::shortMs);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < settleMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_ImportAndSaveList(benchmark::State &state)
{
    const int64_t lines = state.range(0);
    bench::DataFolder folder;
    MyAppMainPanel main;
    // What a first save brings in once (the code it runs, the database's page cache) is no growth
    // of one save.
    importAndSave(main, writeLines(MyDbUtil::getDatabasePath() + u"/warm.txt"_s, 20'000), u"WARM"_s);
    settleAfterWarmUp();
    const QString path = writeLines(MyDbUtil::getDatabasePath() + u"/import.txt"_s, lines);
    const double fileBytes = double(QFile(path).size());
    double importSeconds = 0, readSeconds = 0, saveSeconds = 0, sameRowsSeconds = 0, insertSeconds = 0;
    double longestStep = 0;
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
        const Lines baselineRows = readLinesBaseline(path);
        readSeconds += secondsSince(start);
        if (baselineRows.size() != lines)
            state.SkipWithError("rows lost in the baseline");

        start = Clock::now();
        savePeak = bench::peakGrowth([&] {
            const auto [saved, longest] = bench::runTurningTheLoop([&] { return page->saveCategory(); });
            if (!saved)
                state.SkipWithError("save refused");
            longestStep = std::max(longestStep, longest);
        });
        saveSeconds += secondsSince(start);

        // Made before the clock starts: the save's database has its tables too.
        MySysDataDbSQL bare(MyDbUtil::getDatabasePath() + u"/same%1.db"_s.arg(run), true);
        bare.createDb();
        start = Clock::now();
        sameRowsBaseline(bare, baselineRows);
        sameRowsSeconds += secondsSince(start);

        start = Clock::now();
        bareInsertBaseline(MyDbUtil::getDatabasePath() + u"/bare%1.db"_s.arg(run++), baselineRows);
        insertSeconds += secondsSince(start);
    }
    state.counters["import_s"] = importSeconds / double(run);
    state.counters["save_s"] = saveSeconds / double(run);
    state.counters["import_x_read_lines"] = importSeconds / readSeconds;
    state.counters["save_x_same_rows"] = saveSeconds / sameRowsSeconds;
    state.counters["save_x_bare_insert"] = saveSeconds / insertSeconds;
    state.counters["import_peak_x_file"] = double(importPeak) / fileBytes;
    state.counters["save_peak_x_file"] = double(savePeak) / fileBytes;
    state.counters["longest_step_ms"] = longestStep * 1e3;
    state.counters["MB"] = fileBytes / 1e6;
}
BENCHMARK(BM_ImportAndSaveList)
    ->ArgsProduct({bench::sizes({10'000, 100'000, 1'000'000}, 200)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
