// The search page: a key in the query field to the rebuilt list against the search job alone on
// the same query ("x_engine", and "extra_ms" per key); filling the hit rows in view against the
// bare database queries they run ("x_bare_queries"); and showing an own list as hits against the
// bare word query of the list ("x_getLearnWords2"). Each ratio is measured in the same run.
#include "BenchDataFolder.h"
#include "BenchSearch.h"
#include "BenchSizes.h"

#include "MyAppMainPanel.h"
#include "learn/MyLearnUtil.h"
#include "search/MySearchItemLayout.h"
#include "search/MySearchResultExpandableAdapter.h"
#include "search/MySearchSubPanel.h"
#include "search/MySearchThread.h"
#include "search/MySearchThreadInterface.h"
#include "support/DictionaryGenerator.h"
#include "uiutilandroid/MyExpandableListView.h"
#include "uiutilandroid/MyExpandableListViewWidget.h"
#include "uiutilandroid/ViewHost.h"
#include "util/MyTask.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using bench::Clock;
using bench::secondsSince;

// The search page shown with its list in a window of the program's first size.
struct ShownPage {
    MyAppMainPanel main;
    std::shared_ptr<MySearchSubPanel> page = MySearchSubPanel::create(main);
    ViewHost host{[this](WidgetState &state) {
        return MyExpandableListViewWidget(*page->searchResultExpandableListView, &state)
            .layout_width(View::MATCH_PARENT);
    }};
    ShownPage()
    {
        host.resize(550, 500);
        host.show();
        QApplication::processEvents();
    }
    ~ShownPage() { MySearchSubPanel::forgetKept(); }
    void redraw()
    {
        host.rebuild();
        QApplication::processEvents();
    }
};

int64_t engineAlone(const QString &query) { return bench::search(query); }

// Six word-list modules and two dictionaries sharing the words.
void typingFolder(int64_t words)
{
    const QStringList codes{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"TOUR"_s, u"ECON"_s, u"D1"_s, u"D2"_s};
    for (qsizetype i = 0; i < codes.size(); ++i)
        writeGeneratedDictionary(MyDbUtil::getDatabasePath() + u'/' + codes[i] + (i < 6 ? u".wl"_s : u".wdic"_s),
                                 {.words = words / codes.size(), .seed = uint32_t(i + 1), .moduleCode = codes[i]});
    MyDbUtil::resetRegistry();
}

void BM_KeyToRebuiltList(benchmark::State &state)
{
    bench::DataFolder folder;
    typingFolder(state.range(0));
    ShownPage shown;
    const QStringList keys{u"ma"_s, u"mak"_s, u"make"_s};
    bench::waitForIndexes();
    for (const QString &q : keys)
        engineAlone(q);
    double pageSeconds = 0;
    double engineSeconds = 0;
    double redrawSeconds = 0;
    for (auto _ : state) {
        double iteration = 0;
        for (const QString &q : keys) {
            const auto start = Clock::now();
            shown.page->operation_SEARCH(q);
            const auto redrawStart = Clock::now();
            shown.redraw();
            redrawSeconds += secondsSince(redrawStart);
            iteration += secondsSince(start);
            const auto engineStart = Clock::now();
            benchmark::DoNotOptimize(engineAlone(q));
            engineSeconds += secondsSince(engineStart);
        }
        pageSeconds += iteration;
        state.SetIterationTime(iteration);
    }
    const double keysRun = double(state.iterations() * keys.size());
    state.counters["x_engine"] = pageSeconds / engineSeconds;
    state.counters["extra_ms"] = (pageSeconds - engineSeconds) * 1000.0 / keysRun;
    state.counters["engine_ms"] = engineSeconds * 1000.0 / keysRun;
    // The share of the list's build and layout in the page's time.
    state.counters["redraw_ms"] = redrawSeconds * 1000.0 / keysRun;
}

// A word-list module of the given codes, without a word index.
QString plainModule(const QString &code, int64_t firstCode, int64_t words)
{
    QString description = u"table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"%1\"\ncolumns KEY\n"
                          u"table\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\n"
                          u"columns WORD_CODE AUDIO_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE\n"_s
                              .arg(code);
    for (int64_t i = 0; i < words; ++i)
        description += u"row \"%1\" null \"word%1\" \"\" \"sz\u00f3 %1\" null null null\n"_s.arg(firstCode + i);
    return description;
}

// modules files of wordsPerModule words each, and own lists holding entries of their words.
void listFolder(bench::DataFolder &folder, int64_t modules, int64_t wordsPerModule, int64_t listEntries,
                int64_t lists)
{
    for (int64_t m = 0; m < modules; ++m)
        writeTableFile(MyDbUtil::getDatabasePath() + u"/M%1.wl"_s.arg(m, 2, 10, QChar(u'0')),
                       plainModule(u"M%1"_s.arg(m, 2, 10, QChar(u'0')), (m + 1) * 1'000'000, wordsPerModule));
    MyDbUtil::resetRegistry();
    MySysDataDbSQL &db = folder.db();
    db.runInTransaction([&] {
        for (int64_t l = 0; l < lists; ++l) {
            db.setLearnCategory(u"CUSTOM"_s, u"L%1"_s.arg(l), nullptr);
            db.updateLearnCategoryName(u"CUSTOM"_s, u"L%1"_s.arg(l), u"List %1"_s.arg(l), QString());
        }
        for (int64_t e = 0; e < listEntries; ++e) {
            const int64_t m = e % modules;
            const QString code = QString::number((m + 1) * 1'000'000 + (e / modules) % wordsPerModule);
            MyLearnUtil::saveCustomCategoryItem(u"L%1"_s.arg(e % lists), e, {}, code, u"w"_s, u"sz"_s, {}, {}, {});
        }
    });
}

// The rows a window shows, one per module word of the first list, against the database reads
// each row makes.
void BM_FillVisibleRows(benchmark::State &state)
{
    bench::DataFolder folder;
    const int64_t entries = state.range(0);
    listFolder(folder, 6, 2'000, entries, 10);
    constexpr int64_t visibleRows = 12;
    auto table = std::make_shared<MySearchDataStore>();
    for (int64_t r = 0; r < visibleRows; ++r)
        table->addRow(MySearchDataStore::makeRow(u"M%1"_s.arg(r % 6, 2, 10, QChar(u'0')), r, std::nullopt, false));
    MySearchSubPanel::searchCategoryToAdd = u"L0"_s;
    MySysDataDbSQL &db = folder.db();
    double rowSeconds = 0;
    double querySeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int64_t r = 0; r < visibleRows; ++r) {
            MySearchItemLayout row(nullptr);
            row.myValueInit(table, r, std::nullopt, std::nullopt);
        }
        const double seconds = secondsSince(start);
        rowSeconds += seconds;
        state.SetIterationTime(seconds);
        const auto bareStart = Clock::now();
        for (int64_t r = 0; r < visibleRows; ++r) {
            const QString code = QString::number((r % 6 + 1) * 1'000'000 + r);
            benchmark::DoNotOptimize(db.getLearnCategoryDetailCount(u"CUSTOM"_s, u"L0"_s, code));
            benchmark::DoNotOptimize(db.isLearnWordKnown(code));
        }
        querySeconds += secondsSince(bareStart);
    }
    MySearchSubPanel::forgetKept();
    state.counters["x_bare_queries"] = rowSeconds / querySeconds;
    state.counters["row_us"] = rowSeconds * 1e6 / double(state.iterations() * visibleRows);
}

void BM_LoadModuleWordList(benchmark::State &state)
{
    bench::DataFolder folder;
    const int64_t words = state.range(0);
    const int64_t modules = state.range(1);
    listFolder(folder, modules, words / modules + 1, words, 1);
    ShownPage shown;
    MySysDataDbSQL &db = folder.db();
    double loadSeconds = 0;
    double querySeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        shown.page->loadModuleWordList(u"CUSTOM"_s, u"L0"_s, std::nullopt, true, true, true, true);
        const double seconds = secondsSince(start);
        loadSeconds += seconds;
        state.SetIterationTime(seconds);
        const auto bareStart = Clock::now();
        benchmark::DoNotOptimize(
            db.getLearnWords2(u"CUSTOM"_s, u"L0"_s, std::nullopt, std::nullopt, {}, false, -1)->getRowCount());
        querySeconds += secondsSince(bareStart);
    }
    if (shown.page->mySearchResultExpandableAdapter->sourceDS->getRowCount() != words)
        state.SkipWithError("the list was not shown whole");
    state.counters["x_getLearnWords2"] = loadSeconds / querySeconds;
}

void typingSizes(benchmark::internal::Benchmark *b)
{
    for (const int64_t n : bench::sizes({1'000'000}, 8'000))
        b->Arg(n);
}

void entrySizes(benchmark::internal::Benchmark *b)
{
    for (const int64_t n : bench::sizes({1'000, 10'000}, 200))
        b->Arg(n);
}

void listSizes(benchmark::internal::Benchmark *b)
{
    for (const int64_t n : bench::sizes({1'000, 5'000}, 200))
        for (const int64_t m : bench::sizes({6, 20}, 6))
            b->Args({n, m});
}

} // namespace

BENCHMARK(BM_KeyToRebuiltList)->Apply(typingSizes)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FillVisibleRows)->Apply(entrySizes)->UseManualTime();
BENCHMARK(BM_LoadModuleWordList)->Apply(listSizes)->UseManualTime()->Iterations(5);
