// The word-list screens whose cost grows with the data: the category browser's load and one
// rebuild over many own lists (and over a module of 100 lists) against showing one plain screenful
// of widgets, and the module list's load over many learning rows against its twelve bare counts.

#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "learn/MyCategoryExpandableAdapter.h"
#include "learn/MyCategorySubPanel.h"
#include "learn/MyModuleSubPanel.h"
#include "prgutil/AppUIUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "support/VirtualScheduler.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "uiutilandroid/ViewHost.h"
#include "util/MyHashMap.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using bench::bindText;
using bench::Clock;
using bench::insertRows;
using bench::secondsSince;

constexpr QSize windowSize(800, 600);
// The rows of 110 pixels an 800 x 600 window shows, with the ones kept ready around them.
constexpr int screenfulRows = 12;

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Building and showing a plain column of one screenful of two-line rows, mean of warm runs.
double plainScreenfulSeconds()
{
    const auto once = [] {
        ViewHost host([](WidgetState &s) {
            std::vector<Twin> rows;
            for (int i = 0; i < screenfulRows; ++i)
                rows.push_back(LinearLayoutWidget(&s)
                                   .isColumn(true)
                                   .layout_width(View::MATCH_PARENT)
                                   .layout_height(110)
                                   .children({TextViewWidget(&s).text(u"List %1"_s.arg(i)).fontSize(16),
                                              TextViewWidget(&s).text(u"Description"_s).fontSize(13)}));
            return LinearLayoutWidget(&s).isColumn(true).layout_width(View::MATCH_PARENT).children(std::move(rows));
        });
        host.resize(windowSize);
        host.show();
        settle();
    };
    once();
    return bench::secondsPerCall(once, 10);
}

// n own lists: every tenth in one of five folders, every fiftieth with two sub-categories.
void ownLists(MySysDataDbSQL &db, int64_t n)
{
    db.runInTransaction([&] {
        for (int64_t i = 0; i < n; ++i) {
            MySysDataDbSQL::LearnCategoryValues values;
            values.name = u"List %1"_s.arg(i);
            values.folderName = i % 10 == 0 ? u"Folder %1"_s.arg(i % 5) : QString();
            values.subcategory = i % 50 == 0 ? u"Y"_s : u"N"_s;
            db.setLearnCategory2(u"CUSTOM"_s, u"CODE0_%1"_s.arg(i), values);
        }
    });
    insertRows(db, "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num, "
                   "subcategory_code) VALUES ('CUSTOM', ?, ?, 1, ?)",
               (n + 49) / 50 * 2, [](sqlite3_stmt *stmt, int64_t i) {
                   bindText(stmt, 1, "CODE0_" + QByteArray::number(i / 2 * 50));
                   bindText(stmt, 2, "W==" + QByteArray::number(i));
                   bindText(stmt, 3, QByteArray::number(1 + i % 2));
               });
}

// A module "XY" of 100 lists of 10 words each.
void moduleOfHundredLists(bench::DataFolder &folder)
{
    QString d = u"table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"XY\"\nproperty VERSION \"1.0\"\n"
                "property MODULE_NAME \"Module XY\"\ncolumns KEY\n"
                "table\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\ncolumns WORD_CODE US_WORD BR_WORD HU_WORD\n"_s;
    for (int w = 1000; w < 2000; ++w)
        d += u"row \"%1\" \"en%1\" \"\" \"hu%1\"\n"_s.arg(w);
    d += u"table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORY\"\ncolumns CATEGORY_CODE NAME\n"_s;
    for (int l = 100; l < 200; ++l)
        d += u"row \"C%1\" \"List %1\"\n"_s.arg(l);
    d += u"table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORYDETAIL\"\ncolumns CATEGORY_CODE WORD_CODE ORDER_NUM\n"_s;
    for (int l = 100; l < 200; ++l)
        for (int w = 0; w < 10; ++w)
            d += u"row \"C%1\" \"%2\" %3\n"_s.arg(l).arg(1000 + (l - 100) * 10 + w).arg(w + 1);
    folder.install(u"XY"_s, d);
}

// Ratio: the browser's load and one rebuild of the page against one plain screenful.
void runBrowser(benchmark::State &state, const QString &route, const QString &moduleCode,
                const std::function<void(bench::DataFolder &)> &fill)
{
    bench::DataFolder folder;
    VirtualScheduler &scheduler = installVirtualScheduler();
    fill(folder);
    const double baseline = plainScreenfulSeconds();
    MyAppMainPanel main;
    main.start();
    main.window().resize(windowSize);
    main.window().show();
    auto arguments = std::make_shared<MyHashMap<QString, Value>>();
    arguments->put(u"module_code"_s, moduleCode);
    main.navigator().pushNamed(route, arguments);
    scheduler.runDue();
    settle();
    const auto page = std::dynamic_pointer_cast<MyCategorySubPanel>(main.getLastStackSubPanel());
    if (!page || !page->expandableAdapter || page->expandableAdapter->getGroupCount() == 0) {
        state.SkipWithError("the browser did not show the lists");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        page->loadCategorySubPanel(moduleCode);
        page->state().setState();
        settle();
        total += secondsSince(start);
    }
    const double perRun = total / double(state.iterations());
    state.counters["ratio"] = perRun / baseline;
    state.counters["ms"] = perRun * 1e3;
    state.counters["screenful_ms"] = baseline * 1e3;
}

void BM_OwnListsLoadAndRebuild(benchmark::State &state)
{
    runBrowser(state, u"/category"_s, u"CUSTOM"_s,
               [n = state.range(0)](bench::DataFolder &folder) { ownLists(folder.db(), n); });
}
BENCHMARK(BM_OwnListsLoadAndRebuild)->ArgsProduct({bench::sizes({50, 500, 2000}, 50)})->Unit(benchmark::kMillisecond);

void BM_ModuleListsLoadAndRebuild(benchmark::State &state)
{
    runBrowser(state, u"/module_category"_s, u"XY"_s, moduleOfHundredLists);
}
BENCHMARK(BM_ModuleListsLoadAndRebuild)->Unit(benchmark::kMillisecond);

// n learning rows spread over the six built-in modules, each held by one list, a third known.
void learningRows(MySysDataDbSQL &db, int64_t n)
{
    static const QByteArray modules[] = {"A1", "A2", "B1", "B2", "ECON", "TOUR"};
    insertRows(db, "INSERT INTO learnword (word_code, module_code, displayed, known_datetime, checked_count) "
                   "VALUES (?, ?, 1, ?, 0)",
               n, [](sqlite3_stmt *stmt, int64_t i) {
                   bindText(stmt, 1, QByteArray::number(i));
                   bindText(stmt, 2, modules[i % 6]);
                   if (i % 3 == 0)
                       bindText(stmt, 3, "2024-01-01 10:00:00");
                   else
                       sqlite3_bind_null(stmt, 3);
               });
    insertRows(db, "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num) "
                   "VALUES (?, 'L1', ?, 1)",
               n, [](sqlite3_stmt *stmt, int64_t i) {
                   bindText(stmt, 1, modules[i % 6]);
                   bindText(stmt, 2, QByteArray::number(i));
               });
}

// The twelve counts of the six cards run bare: each module's known words among its lists' words
// and its learning rows.
double twelveBareCountsSeconds(sqlite3 *db)
{
    double seconds = 0;
    for (const char *module : {"A1", "A2", "B1", "B2", "ECON", "TOUR"}) {
        const QByteArray code = QByteArray("'") + module + "'";
        const QByteArray known = "SELECT count(*) FROM learnword WHERE (word_code IN (SELECT word_code FROM "
                                 "learncategory_detail WHERE module_code=" + code + ")) AND known_datetime IS NOT NULL";
        const QByteArray rows = "SELECT count(*) FROM learnword WHERE module_code=" + code;
        seconds += bench::bareQuerySeconds(db, known.constData()) + bench::bareQuerySeconds(db, rows.constData());
    }
    return seconds;
}

// Ratio: the module list's load (six cards, a word count and a known count each) against the
// twelve counts of its cards run bare.
void BM_ModuleListLoad(benchmark::State &state)
{
    bench::DataFolder folder;
    installVirtualScheduler();
    learningRows(folder.db(), state.range(0));
    MyAppMainPanel main;
    MyModuleSubPanel page(main);
    page.loadModuleSubPanel();
    const double counts = twelveBareCountsSeconds(folder.db().handle());
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        page.loadModuleSubPanel();
        total += secondsSince(start);
    }
    const double perRun = total / double(state.iterations());
    state.counters["ratio"] = perRun / counts;
    state.counters["ms"] = perRun * 1e3;
    state.counters["twelve_counts_ms"] = counts * 1e3;
}
BENCHMARK(BM_ModuleListLoad)->ArgsProduct({bench::sizes({200000}, 2000)})->Unit(benchmark::kMillisecond);

} // namespace
