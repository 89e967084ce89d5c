// The list counters of every own list recalculated, against one grouped count of the same rows;
// and the learning times of every list rebuilt from the daily statistics, against one SUM over them.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "learn/MyLearnUtil.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray wordCode(int64_t i) { return "W==" + QByteArray::number(i); }
QByteArray listCode(int64_t i) { return "CODE0_" + QByteArray::number(i); }

constexpr int64_t entryCount = 50000;

void fillOwnLists(MySysDataDbSQL &db, int64_t lists, int64_t entries)
{
    const int64_t words = entries / 2;
    bench::insertRows(db,
                      "INSERT INTO learnword (word_code, module_code, displayed, known_datetime, checked_datetime) "
                      "VALUES (?, 'CUSTOM', 1, ?, ?)",
                      words, [](sqlite3_stmt *s, int64_t i) {
                          bench::bindText(s, 1, wordCode(i));
                          sqlite3_bind_text(s, 2, i % 2 ? "2024-05-02 10:00:00" : nullptr, -1, SQLITE_STATIC);
                          sqlite3_bind_text(s, 3, i % 4 ? nullptr : "2024-05-02 10:00:00", -1, SQLITE_STATIC);
                      });
    bench::insertRows(db, "INSERT INTO learncategory (module_code, category_code, name) VALUES ('CUSTOM', ?, 'x')",
                      lists, [](sqlite3_stmt *s, int64_t i) { bench::bindText(s, 1, listCode(i)); });
    bench::insertRows(db,
                      "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num) "
                      "VALUES ('CUSTOM', ?, ?, 1)",
                      entries, [&](sqlite3_stmt *s, int64_t i) {
                          bench::bindText(s, 1, listCode(i % lists));
                          bench::bindText(s, 2, wordCode(i % words));
                      });
}

double groupedCountSeconds(sqlite3 *db)
{
    return bench::bareQuerySeconds(db, "SELECT d.category_code, count(w.known_datetime), count(w.checked_datetime), count(*) "
                                "FROM learncategory_detail d JOIN learnword w ON w.word_code = d.word_code WHERE "
                                "d.module_code='CUSTOM' GROUP BY d.category_code");
}

// Every round finds every list's counters wrong, so every list row is written again.
void BM_RecalculateAllCategories(benchmark::State &state)
{
    bench::DataFolder folder;
    MySysDataDbSQL &db = folder.db();
    const int64_t entries = bench::smallRun() ? 2000 : entryCount;
    fillOwnLists(db, state.range(0), entries);
    const double baseline = groupedCountSeconds(db.handle());
    double total = 0;
    for (auto _ : state) {
        db.execSQL(u"UPDATE learncategory SET word_count = -1"_s);
        total += bench::secondsPerCall([] { MyLearnUtil::recalculateAllCategories(std::nullopt, true); }, 1);
    }
    if (db.getLearnCategoryCount(u"CUSTOM"_s) != state.range(0))
        state.SkipWithError("lists lost");
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
}
BENCHMARK(BM_RecalculateAllCategories)
    ->ArgsProduct({bench::sizes({100, 1000, 5000}, 100)})
    ->Unit(benchmark::kMillisecond);

double statSumSeconds(sqlite3 *db)
{
    return bench::bareQuerySeconds(db, "SELECT sum(day_time_sec_learn), sum(day_time_sec_check) FROM learn_stat");
}

// 200 lists in 5 modules, their daily statistics over as many days as the row count needs; every
// round starts from a lost total, so every list's times are rebuilt.
void BM_RecalculateCategoriesTimes(benchmark::State &state)
{
    bench::DataFolder folder;
    MySysDataDbSQL &db = folder.db();
    constexpr int64_t modules = 5, listsPerModule = 40;
    const auto module = [](int64_t i) { return "M" + QByteArray::number(i % modules); };
    bench::insertRows(db, "INSERT INTO learncategory (module_code, category_code, known, checked) VALUES (?, ?, ?, ?)",
                      modules * listsPerModule, [&](sqlite3_stmt *s, int64_t i) {
                          bench::bindText(s, 1, module(i));
                          bench::bindText(s, 2, "L" + QByteArray::number(i / modules));
                          sqlite3_bind_int64(s, 3, i % 7);
                          sqlite3_bind_int64(s, 4, i % 3);
                      });
    // One list in ten of a day's rows is the module's seconds without a list.
    const int64_t rowsPerDay = modules * (listsPerModule + 1);
    bench::insertRows(db,
                      "INSERT INTO learn_stat (learn_date, module_code, category_code, day_time_sec_learn, "
                      "day_time_sec_check) VALUES (?, ?, ?, 30, 20)",
                      state.range(0), [&](sqlite3_stmt *s, int64_t i) {
                          bench::bindText(s, 1, "D" + QByteArray::number(i / rowsPerDay));
                          const int64_t slot = i % rowsPerDay;
                          bench::bindText(s, 2, module(slot));
                          bench::bindText(s, 3, slot / modules == listsPerModule ? QByteArray()
                                                                                   : "L" + QByteArray::number(slot / modules));
                      });
    const double baseline = statSumSeconds(db.handle());
    double total = 0;
    for (auto _ : state) {
        db.setDbParameter(u"MIN_LEARN_TIME"_s, u"999999999999"_s);
        total += bench::secondsPerCall([] { MyLearnUtil::recalculateCategoriesTimes(); }, 1);
    }
    if (db.getProperty(u"MIN_LEARN_TIME"_s) == u"999999999999"_s)
        state.SkipWithError("nothing rebuilt");
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
}
BENCHMARK(BM_RecalculateCategoriesTimes)
    ->ArgsProduct({bench::sizes({10000, 100000}, 2000)})
    ->Unit(benchmark::kMillisecond);

} // namespace
