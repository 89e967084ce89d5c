// The learner-data operations whose cost grows with the data: a word selection over many rows and
// entries, and a counter recalculation, each against a bare single-row SQLite commit (or a bare
// index scan) on the same disk. The learning step is timed as a screen makes it, in StudyScreens.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "support/FixedEnvironment.h"

#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnUtil.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyDataStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using bench::Clock;
using bench::secondsSince;

using bench::BareCommit;
using bench::bindText;
using bench::insertRows;

QByteArray wordCode(int64_t i) { return "W==" + QByteArray::number(i); }
QByteArray listCode(int64_t i) { return "L" + QByteArray::number(i); }

// The database pages the work wrote to the file: what its commit has to journal and sync.
int pagesWritten(sqlite3 *db, const std::function<void()> &work)
{
    int current = 0;
    int highest = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 1);
    work();
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 1);
    return current;
}

// The text of the last statement the work ran, as SQLite saw it.
QByteArray capturedSelect(sqlite3 *db, const std::function<void()> &work)
{
    QByteArray sql;
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT,
        [](unsigned, void *context, void *statement, void *) {
            *static_cast<QByteArray *>(context) = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
            return 0;
        },
        &sql);
    work();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return sql;
}

void printQueryPlan(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "EXPLAIN QUERY PLAN " + sql, -1, &stmt, nullptr);
    std::fprintf(stderr, "query plan of the word selection:\n");
    while (sqlite3_step(stmt) == SQLITE_ROW)
        std::fprintf(stderr, "  %s\n", reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3)));
    sqlite3_finalize(stmt);
}

// Stepping the entries of the two selected lists through their index: the least any plan reads.
double bareEntryScanSeconds(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT word_code FROM learncategory_detail WHERE module_code='A1' and category_code IN "
                       "('L1', 'L2')",
                       -1, &stmt, nullptr);
    const auto start = Clock::now();
    int64_t sink = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        sink += sqlite3_column_bytes(stmt, 0);
    benchmark::DoNotOptimize(sink);
    sqlite3_finalize(stmt);
    return secondsSince(start);
}

// A selection of two lists among 1,000,000 entries of 100,000 learning rows (each word in 10 lists).
void BM_GetLearnWords3(benchmark::State &state)
{
    QTemporaryDir dir;
    MySysDataDbSQL db(dir.filePath(u"bench.db"_s), true);
    db.createDb();
    const int64_t words = state.range(0);
    const int64_t entries = words * 10;
    const int64_t listCount = 1000;
    insertRows(db,
               "INSERT INTO learnword (word_code, module_code, displayed, displayed_datetime, known_datetime, "
               "checked_count) VALUES (?, 'CUSTOM', ?, '2024-05-01 10:00:00', ?, 0)",
               words, [](sqlite3_stmt *stmt, int64_t i) {
                   bindText(stmt, 1, wordCode(i));
                   sqlite3_bind_int64(stmt, 2, i % 7);
                   if (i % 3 == 0)
                       sqlite3_bind_text(stmt, 3, "2024-05-02 10:00:00", -1, SQLITE_STATIC);
                   else
                       sqlite3_bind_null(stmt, 3);
               });
    insertRows(db,
               "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num) "
               "VALUES ('A1', ?, ?, 1)",
               entries, [&](sqlite3_stmt *stmt, int64_t i) {
                   bindText(stmt, 1, listCode(i % listCount));
                   bindText(stmt, 2, wordCode((i / listCount + (i % listCount) * 97) % words));
               });
    db.execSQL(u"ANALYZE"_s);
    MyModuleCategorySubCategory selection(u"A1"_s, u"L1"_s, {}, {});
    selection.add(u"A1"_s, u"L2"_s, {}, {});
    MyLearnWordStates notKnown;
    notKnown.known = false;
    printQueryPlan(db.handle(), capturedSelect(db.handle(), [&] { db.getLearnWords3(selection, {}, notKnown, true, 1); }));
    double baseline = bareEntryScanSeconds(db.handle());
    for (int run = 0; run < 3; ++run)
        baseline = std::min(baseline, bareEntryScanSeconds(db.handle()));
    double total = 0;
    int64_t rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        rows = db.getLearnWords3(selection, {}, notKnown, true, 0)->getRowCount();
        total += secondsSince(start);
    }
    state.counters["rows"] = double(rows);
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
}
BENCHMARK(BM_GetLearnWords3)->ArgsProduct({bench::sizes({100000}, 2000)})->Unit(benchmark::kMillisecond);

// The counters of 500 own lists recalculated by the program inside one transaction, each round
// with every stored counter wrong, so every list is written.
void BM_RecalculateCounters(benchmark::State &state)
{
    QTemporaryDir dir;
    FixedEnvironment &environment = installFixedEnvironment();
    environment.setHomeFolder(dir.path());
    environment.setDownloadsFolder(std::nullopt);
    MyDbUtil::resetPaths();
    AppUtil::closeSysDataDb();
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const int64_t lists = state.range(0);
    constexpr int64_t wordsPerList = 20;
    insertRows(db,
               "INSERT INTO learnword (word_code, module_code, displayed, known_datetime, checked_datetime, "
               "checked_count) VALUES (?, 'CUSTOM', 1, ?, ?, 0)",
               lists * wordsPerList, [](sqlite3_stmt *stmt, int64_t i) {
                   bindText(stmt, 1, wordCode(i));
                   sqlite3_bind_text(stmt, 2, i % 2 ? "2024-05-02 10:00:00" : nullptr, -1, SQLITE_STATIC);
                   sqlite3_bind_text(stmt, 3, i % 4 ? nullptr : "2024-05-02 10:00:00", -1, SQLITE_STATIC);
               });
    insertRows(db, "INSERT INTO learncategory (module_code, category_code, name) VALUES ('CUSTOM', ?, ?)", lists,
               [](sqlite3_stmt *stmt, int64_t i) {
                   bindText(stmt, 1, listCode(i));
                   bindText(stmt, 2, listCode(i));
               });
    insertRows(db,
               "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num) "
               "VALUES ('CUSTOM', ?, ?, 1)",
               lists * wordsPerList, [](sqlite3_stmt *stmt, int64_t i) {
                   bindText(stmt, 1, listCode(i / wordsPerList));
                   bindText(stmt, 2, wordCode(i));
               });
    BareCommit bare(db.handle());
    double total = 0;
    double baseline = 0;
    int64_t pages = 0;
    for (auto _ : state) {
        db.execSQL(u"UPDATE learncategory SET known=-1, checked=-1, example_checked=-1, word_count=-1"_s);
        const auto start = Clock::now();
        pages += pagesWritten(db.handle(),
                              [&] { db.runInTransaction([] { MyLearnUtil::recalculateCategories(u"CUSTOM"_s); }); });
        const double round = secondsSince(start);
        state.SetIterationTime(round);
        total += round;
        baseline += bare.seconds();
    }
    state.counters["pages_written"] = double(pages) / double(state.iterations());
    state.counters["bare_commit_ms"] = baseline / double(state.iterations()) * 1e3;
    state.counters["ratio"] = total / baseline;
    AppUtil::closeSysDataDb();
}
BENCHMARK(BM_RecalculateCounters)->ArgsProduct({bench::sizes({500}, 50)})->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
