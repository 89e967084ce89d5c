// The system database's query path and settings cache, each against the plainest way to do the
// same work in the same run.
#include "BenchSizes.h"

#include "db/MySysDataDbSQL.h"
#include "util/MyDataStore.h"

#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

const QString kLearnRowsQuery =
    u"SELECT rowid, word_code, module_code, displayed, displayed_datetime, known_datetime, checked_datetime, "
    u"checked_count, example_checked_datetime, example_checked_count, example_checked_status, modify_date, "
    u"mod_up_id, mod_dev_id FROM learnword"_s;
const QList<int> kLearnRowsTypes = {1, 3, 3, 1, 3, 3, 3, 1, 3, 1, 3, 3, 5, 1};

void fillLearnRows(MySysDataDbSQL &db, int64_t rows)
{
    db.runInTransaction([&] {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db.handle(),
                           "INSERT INTO learnword VALUES (?, 'A1', ?, '2024-05-01 10:00:00', NULL, "
                           "'2024-05-02 11:00:00', ?, '2024-05-03 12:00:00', 1, '1,2,3', '2024-05-04 13:00:00', 0, 0)",
                           -1, &stmt, nullptr);
        for (int64_t i = 0; i < rows; ++i) {
            const QByteArray code = QByteArray::number(1000000 + i);
            sqlite3_bind_text(stmt, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(stmt, 2, i % 17);
            sqlite3_bind_int64(stmt, 3, i % 5);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    });
}

// The bare loop: step through the same query and read every cell in its own type.
double bareStepSeconds(sqlite3 *db)
{
    const auto start = Clock::now();
    sqlite3_stmt *stmt = nullptr;
    const QByteArray sql = kLearnRowsQuery.toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    int64_t sink = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < 14; ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                sink += sqlite3_column_bytes(stmt, c) + (sqlite3_column_text(stmt, c) != nullptr);
            else
                sink += sqlite3_column_int64(stmt, c);
        }
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(sink);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_QueryLearnRows(benchmark::State &state)
{
    QTemporaryDir dir;
    MySysDataDbSQL db(dir.filePath(u"bench.db"_s), true);
    db.createDb();
    fillLearnRows(db, state.range(0));
    double baseline = bareStepSeconds(db.handle());
    for (int run = 0; run < 2; ++run)
        baseline = std::min(baseline, bareStepSeconds(db.handle()));
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto store = db.query(kLearnRowsQuery, kLearnRowsTypes);
        benchmark::DoNotOptimize(store);
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["rows"] = double(state.range(0));
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
}
BENCHMARK(BM_QueryLearnRows)->ArgsProduct({bench::sizes({100000}, 1000)})->Unit(benchmark::kMillisecond);

// A settings read that the cache answers, against a plain hash look-up of the same names.
void BM_SettingCacheHit(benchmark::State &state)
{
    QTemporaryDir dir;
    MySysDataDbSQL db(dir.filePath(u"bench.db"_s), true);
    db.createDb();
    const int settings = int(state.range(0));
    QStringList names;
    QHash<QString, std::optional<QString>> plain;
    for (int i = 0; i < settings; ++i) {
        names += u"SETTING_%1"_s.arg(i);
        db.setProperty(names.last(), QString::number(i));
        db.getDbParameter(names.last());
        plain.insert(names.last(), QString::number(i));
    }
    constexpr int kReads = 1000;
    const auto baselineStart = Clock::now();
    for (int round = 0; round < 100; ++round)
        for (int i = 0; i < kReads; ++i)
            benchmark::DoNotOptimize(plain.value(names[i % settings]));
    const double baseline = std::chrono::duration<double>(Clock::now() - baselineStart).count() / 100;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kReads; ++i)
            benchmark::DoNotOptimize(db.getDbParameter(names[i % settings]));
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
}
BENCHMARK(BM_SettingCacheHit)->ArgsProduct({bench::sizes({200}, 20)});

} // namespace
