// A first synchronisation of many rows (stamping, records, Base64, batches; the server answers at
// once) against a bare SELECT of the same rows and the Base64 of their bytes; and a restore of
// 50k rows applied in passes of 500 and 5000, against one bare prepared upsert of the same rows in
// one transaction, with the memory a pass takes; and the count of rows waiting for upload over the
// five tables, run at every page close, against one bare count over learnword's mod_up_id index,
// with the share of learn_stat, which has no such index.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "prgutil/MyHomePageUtil.h"
#include "sync/MySync.h"
#include "sync/MySyncDisplayThread.h"
#include "sync/MySyncTables.h"

#include "support/AwaitTask.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

QByteArray wordCode(int64_t i) { return "W==word" + QByteArray::number(i) + "==meaning"; }

// The resident memory of the process now and at its highest, in kilobytes.
int64_t statusKb(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

QByteArray connectReply()
{
    return "<sync><dev_id>2</dev_id><reg_email_id>7</reg_email_id><server_up_id>5</server_up_id>"
           "<server_up_id_random>r</server_up_id_random></sync>";
}

// A sync server that takes every upload at once and hands out the given download passes.
class QuietServer {
public:
    explicit QuietServer(std::vector<QByteArray> passes = {}) : m_passes(std::move(passes))
    {
        m_http.setResponder([this](const LoopbackHttpServer::Request &request) -> std::optional<Reply> {
            const QByteArray text = request.query.toUtf8() + '&' + request.body;
            if (text.contains("operation=CONNECT")) {
                m_next = 0;
                return Reply::ok(connectReply());
            }
            if (text.contains("operation=DOWNLOAD"))
                return Reply::ok(m_next < m_passes.size() ? m_passes[m_next++] : QByteArray());
            return Reply::ok({});
        });
    }
    QString url() const { return m_http.url(u"/"_s); }

private:
    LoopbackHttpServer m_http{0, 0};
    std::vector<QByteArray> m_passes;
    size_t m_next = 0;
};

void prepareAccount(MySysDataDbSQL &db, const QuietServer &server)
{
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), server.url());
    db.setDbParameter(u"USEREMAIL"_s, u"bench@example.org"_s);
}

bool runSync(MySysDataDbSQL &db)
{
    db.setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, u"NOT_ASK"_s);
    const auto outcome = awaitTask([]() -> QCoro::Task<> {
        MySync run(MySyncTables(), nullptr);
        co_await run.sync();
    }(), 600'000);
    return outcome.done && !outcome.error;
}

void fillLearnedWords(MySysDataDbSQL &db, int64_t rows)
{
    bench::insertRows(db,
                      "INSERT INTO learnword (word_code, module_code, displayed, displayed_datetime, known_datetime, "
                      "checked_count, example_checked_status, modify_date) VALUES (?, 'CUSTOM', 3, "
                      "'2024-05-01 10:00:00', '2024-05-02 11:00:00', 2, 'YNY', '2024-05-02 11:00:00')",
                      rows, [](sqlite3_stmt *s, int64_t i) { bench::bindText(s, 1, wordCode(i)); });
}

// The same rows read bare, and the Base64 of their bytes.
double bareReadAndBase64Seconds(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT word_code, displayed, displayed_datetime, known_datetime, checked_datetime, checked_count, "
                       "example_checked_datetime, example_checked_count, example_checked_status, modify_date, "
                       "mod_up_id, mod_dev_id FROM learnword",
                       -1, &stmt, nullptr);
    const double seconds = bench::secondsPerCall(
        [&] {
            QByteArray bytes;
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < 12; ++c)
                    bytes.append(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                 sqlite3_column_bytes(stmt, c));
            sqlite3_reset(stmt);
            benchmark::DoNotOptimize(bytes.toBase64());
        },
        3);
    sqlite3_finalize(stmt);
    return seconds;
}

void BM_FirstSynchronisation(benchmark::State &state)
{
    bench::DataFolder folder;
    MySysDataDbSQL &db = folder.db();
    QuietServer server;
    prepareAccount(db, server);
    fillLearnedWords(db, state.range(0));
    const double baseline = bareReadAndBase64Seconds(db.handle());
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        db.execSQL(u"UPDATE learnword SET mod_up_id=0, mod_dev_id=0"_s);
        db.setDbParameter(u"DEV_UP_ID"_s, u"0"_s);
        state.ResumeTiming();
        const auto start = bench::Clock::now();
        if (!runSync(db))
            state.SkipWithError("the run failed");
        total += bench::secondsSince(start);
    }
    if (db.getProperty(u"DEV_UP_ID"_s) != u"5"_s)
        state.SkipWithError("the run did not end");
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
    state.counters["us_per_row"] = total / double(state.iterations()) / double(state.range(0)) * 1e6;
}
BENCHMARK(BM_FirstSynchronisation)
    ->ArgsProduct({bench::sizes({10000, 50000, 200000}, 500)})
    ->Unit(benchmark::kMillisecond);

constexpr int64_t restoreRows = 50000;

QString ownWordRecord(int64_t i)
{
    const QString code = QString::fromLatin1(wordCode(i));
    return u"<c n=\"word_code\">'"_s + code + u"'</c>\n<c n=\"word1\">'word"_s + QString::number(i)
           + u"'</c>\n<c n=\"word2\">'meaning'</c>\n<c n=\"word1_search\">'word"_s + QString::number(i)
           + u"'</c>\n<c n=\"word2_search\">'meaning'</c>\n<c n=\"modify_date\">'2024-05-02 11:00:00'</c>\n"
             u"<c n=\"mod_up_id\">4</c>\n<c n=\"mod_dev_id\">1</c>\n<short_table>DIZE_LWX</short_table>\n<unique>"_s
           + code + u"</unique>"_s;
}

std::vector<QByteArray> restorePasses(int64_t rows, int64_t perPass)
{
    std::vector<QByteArray> passes;
    for (int64_t from = 0; from < rows; from += perPass) {
        QByteArray pass = "<sync>";
        for (int64_t i = from; i < std::min(rows, from + perPass); ++i)
            pass += "<xml_data>" + ownWordRecord(i).toUtf8().toBase64() + "</xml_data>\n";
        passes.push_back(pass + (from + perPass < rows ? "<mustcontinue/>" : "") + "</sync>");
    }
    return passes;
}

double bareUpsertSeconds(MySysDataDbSQL &db, int64_t rows)
{
    const auto start = bench::Clock::now();
    bench::insertRows(db,
                      "INSERT OR REPLACE INTO learnwordext (word_code, word1, word2, word1_search, word2_search, "
                      "modify_date, mod_up_id, mod_dev_id) VALUES (?, ?, 'meaning', ?, 'meaning', "
                      "'2024-05-02 11:00:00', 4, 1)",
                      rows, [](sqlite3_stmt *s, int64_t i) {
                          bench::bindText(s, 1, wordCode(i));
                          bench::bindText(s, 2, "word" + QByteArray::number(i));
                          bench::bindText(s, 3, "word" + QByteArray::number(i));
                      });
    return bench::secondsSince(start);
}

void BM_ApplyRestore(benchmark::State &state)
{
    bench::DataFolder folder;
    MySysDataDbSQL &db = folder.db();
    const int64_t rows = bench::smallRun() ? 1000 : restoreRows;
    QuietServer server(restorePasses(rows, state.range(0)));
    prepareAccount(db, server);
    const double baseline = bareUpsertSeconds(db, rows);
    double total = 0;
    int64_t growthKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        db.execSQL(u"DELETE FROM learnwordext"_s);
        db.setDbParameter(u"DEV_UP_ID"_s, u"-2"_s);
        const int64_t before = statusKb("VmRSS:");
        state.ResumeTiming();
        const auto start = bench::Clock::now();
        if (!runSync(db))
            state.SkipWithError("the run failed");
        total += bench::secondsSince(start);
        growthKb = std::max(growthKb, statusKb("VmHWM:") - before);
    }
    if (db.queryRows(u"SELECT COUNT(*) FROM learnwordext"_s, {}).value(0).value(0).toInt() != rows)
        state.SkipWithError("rows lost");
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
    state.counters["peak_kb_over_start"] = double(growthKb);
}
BENCHMARK(BM_ApplyRestore)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Every table gets the rows; one in ten of each mark is 0 and four in ten are above "DEV_UP_ID" 5.
void fillWaitingRows(MySysDataDbSQL &db, int64_t rows)
{
    const auto mark = [](sqlite3_stmt *s, int position, int64_t i) { sqlite3_bind_int64(s, position, i % 10); };
    const auto list = [](int64_t i) { return "L" + QByteArray::number(i); };
    bench::insertRows(db, "INSERT INTO learnword (word_code, module_code, mod_up_id) VALUES (?, 'CUSTOM', ?)", rows,
                      [&](sqlite3_stmt *s, int64_t i) { bench::bindText(s, 1, wordCode(i)); mark(s, 2, i); });
    bench::insertRows(db, "INSERT INTO learnwordext (word_code, mod_up_id) VALUES (?, ?)", rows,
                      [&](sqlite3_stmt *s, int64_t i) { bench::bindText(s, 1, wordCode(i)); mark(s, 2, i); });
    bench::insertRows(db, "INSERT INTO learncategory (module_code, category_code, mod_up_id) VALUES ('CUSTOM', ?, ?)",
                      rows, [&](sqlite3_stmt *s, int64_t i) { bench::bindText(s, 1, list(i)); mark(s, 2, i); });
    bench::insertRows(db,
                      "INSERT INTO learncategory_detail (module_code, category_code, word_code, mod_up_id) "
                      "VALUES ('CUSTOM', ?, ?, ?)",
                      rows, [&](sqlite3_stmt *s, int64_t i) {
                          bench::bindText(s, 1, list(i % 100));
                          bench::bindText(s, 2, wordCode(i));
                          mark(s, 3, i);
                      });
    bench::insertRows(db,
                      "INSERT INTO learn_stat (learn_date, module_code, category_code, mod_up_id) "
                      "VALUES ('2024-05-01', 'CUSTOM', ?, ?)",
                      rows, [&](sqlite3_stmt *s, int64_t i) { bench::bindText(s, 1, list(i)); mark(s, 2, i); });
    db.setDbParameter(u"DEV_UP_ID"_s, u"5"_s);
}

double bareCountSeconds(sqlite3 *db, const char *table, int calls)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, (QByteArray("SELECT COUNT(*) FROM ") + table + " WHERE (mod_up_id=0 OR mod_up_id>5)").constData(),
                       -1, &stmt, nullptr);
    const double seconds = bench::secondsPerCall(
        [&] {
            sqlite3_step(stmt);
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
            sqlite3_reset(stmt);
        },
        calls);
    sqlite3_finalize(stmt);
    return seconds;
}

void BM_UploadCount(benchmark::State &state)
{
    bench::DataFolder folder;
    MySysDataDbSQL &db = folder.db();
    const int64_t rows = state.range(0);
    fillWaitingRows(db, rows);
    const double baseline = bareCountSeconds(db.handle(), "learnword", 5);
    const double learnStat = bareCountSeconds(db.handle(), "learn_stat", 5);
    double total = 0;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        const int64_t waiting = MySyncDisplayThread::getSyncUploadCount(false, false);
        total += bench::secondsSince(start);
        if (waiting != 5 * (rows / 2))  // half of every table: marks 0 and 6 to 9
            state.SkipWithError("a wrong count");
    }
    const double perCall = total / double(state.iterations());
    state.counters["ratio"] = perCall / baseline;
    state.counters["learn_stat_share"] = learnStat / perCall;
}
BENCHMARK(BM_UploadCount)
    ->ArgsProduct({bench::sizes({10000, 100000, 500000}, 500)})
    ->Unit(benchmark::kMillisecond);

} // namespace
