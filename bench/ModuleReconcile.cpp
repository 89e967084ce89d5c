// The module progress reconciliation: the check of every installed module before the search,
// shared-list and game pages and every synchronisation, against one bare COUNT(*) of SQLite; and
// the rebuild of a module's rows after a new version, against the same rows inserted bare into the
// same tables in one transaction.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "learn/MyLearnUtil.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

QString wordCode(int64_t i) { return QString::number(1000000 + i); }

// A built-in module: words (codes from first on), lists of 20 words, and entries that put each
// word in entries/words lists.
QString moduleDescription(const QString &code, const QString &version, int64_t words, int64_t entries,
                          int64_t first = 0)
{
    QString d = u"table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"%1\"\nproperty VERSION \"%2\"\n"
                u"columns KEY\ntable\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\ncolumns WORD_CODE\n"_s.arg(code, version);
    for (int64_t i = 0; i < words; ++i)
        d += u"row \""_s + wordCode(first + i) + u"\"\n"_s;
    const int64_t lists = std::max<int64_t>(1, words / 20);
    d += u"table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORY\"\ncolumns CATEGORY_CODE\n"_s;
    for (int64_t i = 0; i < lists; ++i)
        d += u"row \"C%1\"\n"_s.arg(i, 6, 10, QLatin1Char('0'));
    d += u"table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORYDETAIL\"\ncolumns CATEGORY_CODE WORD_CODE ORDER_NUM\n"_s;
    for (int64_t i = 0; i < entries; ++i)
        d += u"row \"C%1\" \"%2\" %3\n"_s.arg(i % lists, 6, 10, QLatin1Char('0')).arg(wordCode(first + i % words)).arg(i);
    return d;
}

// The check of every installed module that is in line, per module.
void BM_CheckModules(benchmark::State &state)
{
    bench::DataFolder folder;
    const int64_t modules = state.range(0);
    const int64_t words = state.range(1) / modules;
    QStringList codes;
    for (int64_t m = 0; m < modules; ++m) {
        codes << u"A1M%1"_s.arg(m);
        folder.install(codes.last(), moduleDescription(codes.last(), u"1.0"_s, words, words, m * words));
    }
    for (const QString &code : codes)
        MyLearnUtil::checkAndUpdateCurrentDb(code, true);
    const double baseline =
        bench::bareQuerySeconds(folder.db().handle(), "SELECT count(*) FROM learnword WHERE module_code='A1M0'", 50);
    double total = 0;
    for (auto _ : state) {
        total += bench::secondsPerCall(
            [&] {
                for (const QString &code : codes)
                    if (MyLearnUtil::checkAndUpdateCurrentDb(code, false))
                        state.SkipWithError("a module is out of line");
            },
            1);
    }
    state.counters["ratio_per_module"] = total / double(state.iterations()) / double(modules) / baseline;
}
BENCHMARK(BM_CheckModules)
    ->ArgsProduct({bench::sizes({6, 20, 50}, 6), bench::sizes({20000, 200000}, 600)})
    ->Unit(benchmark::kMillisecond);

long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The same rows as a rebuild writes, into the same tables of a fresh database, through one
// prepared statement for each kind, all in one transaction.
double bareInsertSeconds(int64_t words, int64_t entries)
{
    QTemporaryDir dir;
    MySysDataDbSQL db(dir.filePath(u"bare.db"_s), true);
    db.createDb();
    sqlite3 *handle = db.handle();
    const int64_t lists = std::max<int64_t>(1, words / 20);
    const auto insert = [&](const char *sql, int64_t count, const std::function<void(sqlite3_stmt *, int64_t)> &bind) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr);
        for (int64_t i = 0; i < count; ++i) {
            bind(stmt, i);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    };
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    insert("INSERT INTO learnword (module_code, word_code, displayed, checked_count, example_checked_count, "
           "example_checked_status, modify_date, mod_up_id, mod_dev_id) VALUES ('A1', ?, 0, 0, 0, '', "
           "'2024-05-01 10:00:00', 0, 0)",
           words, [](sqlite3_stmt *s, int64_t i) { bench::bindText(s, 1, wordCode(i).toUtf8()); });
    insert("INSERT INTO learncategory (module_code, category_code, name, order_num, modify_date) VALUES ('A1', ?, '', "
           "0, '2024-05-01 10:00:00')",
           lists, [](sqlite3_stmt *s, int64_t i) { bench::bindText(s, 1, QByteArray::number(i)); });
    insert("INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num, mod_up_id, "
           "mod_dev_id) VALUES ('A1', ?, ?, ?, -100, 0)",
           entries, [&](sqlite3_stmt *s, int64_t i) {
               bench::bindText(s, 1, QByteArray::number(i % lists));
               bench::bindText(s, 2, wordCode(i % words).toUtf8());
               sqlite3_bind_int64(s, 3, i);
           });
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A new version of a module whose rows are all there: every row is read, found and written again.
void BM_RebuildModule(benchmark::State &state)
{
    bench::DataFolder folder;
    const int64_t words = state.range(0);
    const int64_t entries = state.range(1);
    folder.install(u"A1"_s, moduleDescription(u"A1"_s, u"2.0"_s, words, entries));
    MyLearnUtil::checkAndUpdateCurrentDb(u"A1"_s, true);
    const double baseline = bareInsertSeconds(words, entries);
    double total = 0;
    for (auto _ : state) {
        folder.db().setDbParameter(u"REFRESH_VERSION_A1"_s, u"1.0"_s);
        total += bench::secondsPerCall([] { MyLearnUtil::checkAndUpdateCurrentDb(u"A1"_s, true); }, 1);
    }
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
    state.counters["peak_MB"] = double(peakMemoryKb()) / 1024.0;
}
BENCHMARK(BM_RebuildModule)
    ->Args({bench::smallRun() ? 300 : 1500, bench::smallRun() ? 1000 : 5000})
    ->Args({bench::smallRun() ? 300 : 20000, bench::smallRun() ? 1000 : 50000})
    ->Args({bench::smallRun() ? 300 : 100000, bench::smallRun() ? 1000 : 200000})
    ->Iterations(bench::smallRun() ? 1 : 3)
    ->Unit(benchmark::kMillisecond);

} // namespace
