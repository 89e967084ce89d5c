// The learning start screen's costs that grow: the word count of a mode choice over the selected
// lists, and opening the parameters page with its controls. Each against a bare equivalent
// measured in the same run: one plain COUNT with the same join, and a plain page of as many
// widgets.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "MyAppMainPanel.h"
#include "db/MyLearnWordStates.h"
#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnStartSubPanel.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "prgutil/AppUIUtil.h"
#include "stackpanel/MyNavigator.h"
#include "support/VirtualScheduler.h"
#include "util/MyHashMap.h"
#include "util/MyObjectBox.h"
#include "util/MyRunnable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::bindText;
using bench::Clock;
using bench::insertRows;
using bench::secondsSince;

QByteArray wordCode(int64_t i) { return "W==" + QByteArray::number(i); }
QByteArray listCode(int64_t i) { return "L" + QByteArray::number(i); }

// The text of the statement the work ran last, as SQLite saw it, with its values bound.
QByteArray expandedSql(sqlite3 *db, const std::function<void()> &work)
{
    QByteArray sql;
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT,
        [](unsigned, void *context, void *statement, void *) {
            char *text = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
            *static_cast<QByteArray *>(context) = text;
            sqlite3_free(text);
            return 0;
        },
        &sql);
    work();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return sql;
}

void printQueryPlan(sqlite3 *db, const char *what, const QByteArray &sql)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "EXPLAIN QUERY PLAN " + sql, -1, &stmt, nullptr);
    std::fprintf(stderr, "query plan of %s:\n", what);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        std::fprintf(stderr, "  %s\n", reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3)));
    sqlite3_finalize(stmt);
}

int64_t countOf(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    int64_t count = -1;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return count;
}

// The word count of LEARN (unknown words only) for the first n of 5,000 lists, over 200,000
// learning rows and 1,000,000 list entries.
void BM_ModeChoiceWordCount(benchmark::State &state)
{
    QTemporaryDir dir;
    MySysDataDbSQL db(dir.filePath(u"bench.db"_s), true);
    db.createDb();
    const int64_t lists = state.range(0);
    const int64_t words = bench::smallRun() ? 2000 : 200000;
    const int64_t entries = words * 5;
    const int64_t listCount = 5000;
    insertRows(db,
               "INSERT INTO learnword (word_code, module_code, displayed, known_datetime, checked_count) "
               "VALUES (?, 'CUSTOM', 1, ?, 0)",
               words, [](sqlite3_stmt *stmt, int64_t i) {
                   bindText(stmt, 1, wordCode(i));
                   sqlite3_bind_text(stmt, 2, i % 3 ? nullptr : "2024-05-02 10:00:00", -1, SQLITE_STATIC);
               });
    insertRows(db,
               "INSERT INTO learncategory_detail (module_code, category_code, word_code, order_num) "
               "VALUES ('A1', ?, ?, 1)",
               entries, [&](sqlite3_stmt *stmt, int64_t i) {
                   bindText(stmt, 1, listCode(i % listCount));
                   bindText(stmt, 2, wordCode((i / listCount + (i % listCount) * 97) % words));
               });
    db.execSQL(u"ANALYZE"_s);
    MyModuleCategorySubCategory selection(u"A1"_s, listCode(0), {}, {});
    QByteArray listTexts = "'" + listCode(0) + "'";
    for (int64_t i = 1; i < lists; ++i) {
        selection.add(u"A1"_s, QString::fromLatin1(listCode(i)), {}, {});
        listTexts += ",'" + listCode(i) + "'";
    }
    MyLearnWordStates unknown;
    unknown.known = false;
    const QByteArray bare = "SELECT count(DISTINCT w.word_code) FROM learncategory_detail d JOIN learnword w ON "
                            "w.word_code=d.word_code WHERE d.module_code='A1' AND d.category_code IN ("
                            + listTexts + ") AND w.known_datetime IS NULL";
    const QByteArray program = expandedSql(db.handle(), [&] {
        db.getLearnWordCountFromModuleCategorySubCategory(selection, unknown);
    });
    if (lists == 1) {
        printQueryPlan(db.handle(), "the mode choice's count", program);
        printQueryPlan(db.handle(), "the bare count", bare);
    }
    const int64_t expected = countOf(db.handle(), bare);
    double baseline = 0;
    double total = 0;
    int64_t counted = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        counted = db.getLearnWordCountFromModuleCategorySubCategory(selection, unknown);
        total += secondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(countOf(db.handle(), bare));
        baseline += secondsSince(start);
    }
    if (counted != expected)
        state.SkipWithError("the counts differ");
    state.counters["words"] = double(counted);
    state.counters["bare_count_ms"] = baseline / double(state.iterations()) * 1e3;
    state.counters["ratio"] = total / baseline;
}
BENCHMARK(BM_ModeChoiceWordCount)->ArgsProduct({bench::sizes({1, 20, 100}, 20)})->Unit(benchmark::kMillisecond);

// Pumps the event loop and virtual time until nothing is left to do.
void settle(VirtualScheduler &time)
{
    for (int i = 0; i < 3; ++i) {
        time.runDue();
        QApplication::processEvents();
    }
}

// A plain page of as many widgets as the parameters page shows, made, laid out and painted from scratch.
double plainPageSeconds(QMainWindow &window, int widgets)
{
    const auto start = Clock::now();
    auto *area = new QScrollArea;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    for (int i = 0; i < widgets; ++i) {
        switch (i % 4) {
        case 0:
            column->addWidget(new QLabel(u"Setting %1"_s.arg(i)));
            break;
        case 1:
            column->addWidget(new QCheckBox(u"Option %1"_s.arg(i)));
            break;
        case 2:
            column->addWidget(new QRadioButton(u"Choice %1"_s.arg(i)));
            break;
        default: {
            auto *box = new QComboBox;
            for (int item = 0; item < 11; ++item)
                box->addItem(u"Item %1"_s.arg(item));
            column->addWidget(box);
        }
        }
    }
    column->addWidget(new QPushButton(u"Start"_s));
    area->setWidget(page);
    area->setWidgetResizable(true);
    window.setCentralWidget(area);
    // Pumped as often as settle pumps for the page, so both are timed until they are painted;
    // the plain page's paint comes only in the second pass.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return secondsSince(start);
}

// Opening the start screen on the parameters page of LEARN with the other settings open, as an
// exercise screen does, from the push to the shown page.
void BM_OpenParametersPage(benchmark::State &state)
{
    bench::DataFolder folder;
    VirtualScheduler &time = installVirtualScheduler();
    MyAppMainPanel main;
    main.start();
    settle(time);
    main.window().resize(800, 600);
    main.window().show();
    settle(time);
    QMainWindow plain;
    plain.resize(800, 600);
    plain.show();
    const auto selection = std::make_shared<MyModuleCategorySubCategory>(u"CUSTOM"_s, u"L1"_s, u"Colours"_s, std::nullopt);
    int controls = 0;
    double total = 0;
    double baseline = 0;
    for (auto _ : state) {
        auto session = std::make_shared<MyLearnProperties>();
        session->fillParametersFromSavedParameters(u"LEARN"_s);
        auto arguments = std::make_shared<MyHashMap<QString, Value>>();
        arguments->put(u"moduleCategorySubCategory"_s, MyObjectBox<MyModuleCategorySubCategory>::of(selection));
        arguments->put(u"learnProperties"_s, MyObjectBox<MyLearnProperties>::of(session));
        arguments->put(u"goToParametersPanelSaveRunnable"_s, MyRunnable::of([] {}));
        const auto start = Clock::now();
        main.navigator().pushNamed(u"/learn_start"_s, arguments);
        settle(time);
        total += secondsSince(start);
        controls = 0;
        for (View *view : AppUIUtil::myLearnStartSubPanel->parameters.allViews())
            controls += view->visibility.value_or(View::VISIBLE) != View::GONE;
        baseline += plainPageSeconds(plain, controls);
        main.goBack(false);
        settle(time);
    }
    state.counters["controls"] = controls;
    state.counters["plain_page_ms"] = baseline / double(state.iterations()) * 1e3;
    state.counters["ratio"] = total / baseline;
}
BENCHMARK(BM_OpenParametersPage)->Unit(benchmark::kMillisecond);

} // namespace
