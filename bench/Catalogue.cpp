// The module catalogue: reading its text, storing it, loading it back and comparing it with the
// module files, each against the plainest way to do the same work in the same run.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "util/File_.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtilDate.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// A record as the server describes a word list or a pack: names, descriptions, sizes, dates.
std::shared_ptr<MyModule> record(int64_t i)
{
    auto m = std::make_shared<MyModule>(u"MOD%1"_s.arg(i));
    m->moduleShortName = u"Words %1"_s.arg(i);
    m->title = u"Words & phrases %1"_s.arg(i);
    m->titleHu = u"Szavak %1"_s.arg(i);
    m->type = i % 3 == 0 ? u"wl"_s : u"audx"_s;
    m->htmlDescription = u"<b>Everyday</b> words of topic %1, with examples &amp; pictures."_s.arg(i);
    m->htmlDescriptionHu = u"<b>Mindennapi</b> szavak, %1. t\u00e9ma."_s.arg(i);
    m->language = u"en"_s;
    m->downloadUrl = u"download/MOD%1.zip"_s.arg(i);
    m->downloadSize = u"%1 MB"_s.arg(1 + i % 40);
    m->groupCode = u"G%1"_s.arg(i / 3);
    m->recommended = i % 7;
    m->moduleDate = MyUtilDate::getInstallDateTime(u"2024-05-01 10:00:00"_s);
    return m;
}

QString catalogueText(int64_t count)
{
    QString text = u"<source>\n"_s;
    for (int64_t i = 0; i < count; ++i)
        text += record(i)->getModuleXML() + u'\n';
    return text + u"</source>\n"_s;
}

double tokenizeSeconds(const QString &text)
{
    return bench::secondsPerCall(
        [&] {
            MyHTMLParser parser;
            parser.parse(text);
            benchmark::DoNotOptimize(parser.elements()->size());
        },
        3);
}

// Ratio: reading a catalogue against tokenizing the same text alone.
void BM_ImportModuleXML(benchmark::State &state)
{
    bench::DataFolder folder;
    const QString text = catalogueText(state.range(0));
    const double baseline = tokenizeSeconds(text);
    MyDownloadSite site(-1, u"bench"_s, QString());
    double seconds = 0;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        site.importModuleXML(text);
        seconds += bench::secondsSince(start);
        benchmark::DoNotOptimize(site.downloadedModuleV.size());
    }
    state.counters["ratio"] = seconds / double(state.iterations()) / baseline;
}

std::shared_ptr<MyDownloadSite> siteWithRecords(int64_t count)
{
    auto site = std::make_shared<MyDownloadSite>(-1, u"bench"_s, QString());
    for (int64_t i = 0; i < count; ++i)
        site->downloadedModuleV.add(record(i));
    return site;
}

// The same rows through one prepared statement in one transaction.
double bareInsertSeconds(MySysDataDbSQL &db, const MyDownloadSite &site)
{
    std::vector<QByteArray> codes, xml;
    for (const auto &m : site.downloadedModuleV) {
        codes.push_back(m->moduleCode.toUtf8());
        xml.push_back(m->getModuleXML().toUtf8());
    }
    db.execSQL(u"DELETE FROM download_detail"_s);
    const auto start = bench::Clock::now();
    bench::insertRows(db,
                      "INSERT OR REPLACE INTO download_detail (download_id, id, module_code, lang, db_type, xml_content, "
                      "module_date, refresh_date) VALUES (1, ?, ?, 'en', 'wl', ?, '2024-05-01 10:00:00', "
                      "'2024-05-10 10:00:00')",
                      int64_t(codes.size()), [&](sqlite3_stmt *stmt, int64_t i) {
                          sqlite3_bind_int64(stmt, 1, i + 1);
                          bench::bindText(stmt, 2, codes[size_t(i)]);
                          bench::bindText(stmt, 3, xml[size_t(i)]);
                      });
    return bench::secondsSince(start);
}

// Ratio: a forced store of every record against inserting the same rows bare.
void BM_RefreshModuleDbForced(benchmark::State &state)
{
    bench::DataFolder folder;
    const auto site = siteWithRecords(state.range(0));
    const double baseline = bareInsertSeconds(folder.db(), *site);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        site->refreshModuleDb(true);
        seconds += bench::secondsSince(start);
    }
    state.counters["ratio"] = seconds / double(state.iterations()) / baseline;
}

// The lookups an unchanged store makes, bare: one prepared query per record.
double bareLookupSeconds(MySysDataDbSQL &db, const MyDownloadSite &site)
{
    std::vector<QByteArray> codes;
    for (const auto &m : site.downloadedModuleV)
        codes.push_back(m->moduleCode.toUtf8());
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db.handle(), "SELECT id, module_date FROM download_detail WHERE download_id=? AND module_code=?",
                       -1, &stmt, nullptr);
    const auto start = bench::Clock::now();
    for (const QByteArray &code : codes) {
        sqlite3_bind_int64(stmt, 1, site.id);
        bench::bindText(stmt, 2, code);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
        sqlite3_reset(stmt);
    }
    const double seconds = bench::secondsSince(start);
    sqlite3_finalize(stmt);
    return seconds;
}

// Ratio: an unforced store with unchanged dates against as many bare lookups.
void BM_RefreshModuleDbUnchanged(benchmark::State &state)
{
    bench::DataFolder folder;
    const auto site = siteWithRecords(state.range(0));
    site->refreshModuleDb(true);
    const double baseline = bareLookupSeconds(folder.db(), *site);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        site->refreshModuleDb(false);
        seconds += bench::secondsSince(start);
    }
    state.counters["ratio"] = seconds / double(state.iterations()) / baseline;
}

// Ratio: loading the stored catalogue against tokenizing its text alone.
void BM_LoadModuleXML(benchmark::State &state)
{
    bench::DataFolder folder;
    const auto stored = siteWithRecords(state.range(0));
    stored->refreshModuleDb(true);
    const double baseline = tokenizeSeconds(catalogueText(state.range(0)));
    MyDownloadSite site(stored->id, u"bench"_s, QString());
    double seconds = 0;
    for (auto _ : state) {
        site.downloadedModuleV = {};
        const auto start = bench::Clock::now();
        site.loadModuleXML();
        seconds += bench::secondsSince(start);
        benchmark::DoNotOptimize(site.downloadedModuleV.size());
    }
    state.counters["ratio"] = seconds / double(state.iterations()) / baseline;
}

// Ratio: the status of a catalogue whose files are half there against as many existence tests.
void BM_DownloadStatus(benchmark::State &state)
{
    bench::DataFolder folder;
    const auto site = siteWithRecords(state.range(0));
    QStringList paths;
    for (const auto &m : site->downloadedModuleV) {
        const QString path = MyDbUtil::getDatabasePath() + u'/' + m->moduleCode + u'.' + m->type;
        if (paths.size() % 2 == 0) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
        }
        paths << path;
    }
    const double baseline = bench::secondsPerCall(
        [&] {
            for (const QString &path : paths)
                benchmark::DoNotOptimize(File_::existsCompat(path));
        },
        3);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        const MyDownloadStatus status(site);
        seconds += bench::secondsSince(start);
        benchmark::DoNotOptimize(status.toDownloadModuleV.size());
    }
    state.counters["ratio"] = seconds / double(state.iterations()) / baseline;
}

void readSizes(benchmark::internal::Benchmark *b)
{
    for (const int64_t n : bench::sizes({50, 500, 5000}, 50))
        b->Arg(n);
}

} // namespace

BENCHMARK(BM_ImportModuleXML)->Apply(readSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshModuleDbForced)->Arg(bench::sizes({5000}, 50)[0])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshModuleDbUnchanged)->Arg(bench::sizes({5000}, 50)[0])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadModuleXML)->Arg(bench::sizes({5000}, 50)[0])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadStatus)->Arg(bench::sizes({5000}, 50)[0])->Unit(benchmark::kMillisecond);
