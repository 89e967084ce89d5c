#include "uiutilandroid/ExpandableRows.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ListViewA.h"
#include "uiutilandroid/ListViewWidget.h"
#include "uiutilandroid/MyExpandableListView.h"
#include "uiutilandroid/MyExpandableListViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewHost.h"

#include "BenchSizes.h"
#include "support/ResidentFrames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

constexpr int64_t MATCH = View::MATCH_PARENT;
constexpr QSize pageSize(800, 600);
constexpr int childrenPerGroup = 100;

Twin wordRow(int64_t i, WidgetState *state)
{
    return TextViewWidget(state).text(QStringLiteral("Word %1").arg(i)).padding(6).layout_width(MATCH);
}

class WordAdapter : public ListViewAdapter {
public:
    explicit WordAdapter(int64_t rows) : m_rows(rows) {}
    int64_t getCount() const override { return m_rows; }
    Twin getView(int64_t position, WidgetState *state) override { return wordRow(position, state); }

private:
    int64_t m_rows;
};

double secondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Shown and laid out, as after the first frame.
void showPage(ViewHost &host)
{
    host.resize(pageSize);
    host.show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

LazyRowArea *areaOf(ViewHost &host) { return qobject_cast<LazyRowArea *>(host.rootFrame()->elementWidget()); }

// Rows a list realises when it opens: one screenful and the margin it keeps ready.
int64_t rowsRealisedOnOpen()
{
    ListViewA list;
    list.adapter = std::make_shared<WordAdapter>(10000);
    ViewHost host([&list](WidgetState &s) { return ListViewWidget(list, &s).layout_width(MATCH); });
    showPage(host);
    return areaOf(host)->itemsRealised();
}

using RowTwin = std::function<Twin(int64_t row, WidgetState *state)>;

// The baseline, timed like the lists: building a host and showing a plain column of the first
// rows, mean of several warm runs.
double plainColumnOf(int64_t rows, const RowTwin &row)
{
    flushDeletes();
    const int runs = 10;
    double seconds = 0;
    for (int r = 0; r < runs; ++r) {
        seconds += secondsOf([rows, &row] {
            ViewHost host([rows, &row](WidgetState &s) {
                std::vector<Twin> column;
                for (int64_t i = 0; i < rows; ++i)
                    column.push_back(row(i, &s));
                return LinearLayoutWidget(&s).isColumn(true).layout_width(MATCH).children(std::move(column));
            });
            showPage(host);
        });
        flushDeletes();
    }
    return seconds / runs;
}

// As many word rows as a list realises on opening.
double plainColumnOfOpenRows() { return plainColumnOf(rowsRealisedOnOpen(), wordRow); }

struct Scrolled {
    double seconds = 0;
    int64_t screenfuls = 0;
    int residentMost = 0;
};

// Pages down to the end of the list, a screenful at a time.
Scrolled scrollToEnd(LazyRowArea *area)
{
    QScrollBar *bar = area->verticalScrollBar();
    Scrolled run;
    run.residentMost = residentRowFrames(area);
    while (bar->value() < bar->maximum()) {
        run.seconds += secondsOf([bar] {
            bar->setValue(bar->value() + bar->pageStep());
            flushDeletes();
        });
        ++run.screenfuls;
        run.residentMost = std::max(run.residentMost, residentRowFrames(area));
    }
    return run;
}

// Rows of one screenful at the end of the list, as the rows there measured.
double rowsPerScreen(LazyRowArea *area)
{
    const int64_t last = area->rowCount() - 1;
    const TwinFrame *row = area->rowFrame(last);
    return row ? double(area->viewport()->height()) / row->height() : 0;
}

// Ratio: opening a page with a list of n rows against showing the rows a list realises on
// opening in a plain column.
void BM_ListOpen(benchmark::State &state)
{
    const double baseline = plainColumnOfOpenRows();
    const auto adapter = std::make_shared<WordAdapter>(state.range(0));
    double seconds = 0;
    int64_t realised = 0;
    for (auto _ : state) {
        ListViewA list;
        list.adapter = adapter;
        seconds += secondsOf([&] {
            ViewHost host([&list](WidgetState &s) { return ListViewWidget(list, &s).layout_width(MATCH); });
            showPage(host);
            realised = areaOf(host)->itemsRealised();
        });
        flushDeletes();
    }
    const double perRun = seconds / double(state.iterations());
    state.counters["ratio"] = perRun / baseline;
    state.counters["ms"] = perRun * 1000;
    state.counters["rows_realised"] = double(realised);
}

// Ratio: the time of one screenful scrolled, paging a list of n rows to its end, against showing
// the rows a list realises on opening in a plain column; with the most row frames the list held
// meanwhile beside the rows of one screenful.
void reportScroll(benchmark::State &state, const Scrolled &total, double baseline, double screenRows)
{
    const double perScreenful = total.seconds / double(std::max<int64_t>(total.screenfuls, 1));
    state.counters["ratio"] = perScreenful / baseline;
    state.counters["ms_per_screenful"] = perScreenful * 1000;
    state.counters["screenfuls"] = double(total.screenfuls) / double(state.iterations());
    state.counters["resident_rows"] = total.residentMost;
    state.counters["rows_per_screen"] = screenRows;
}

template <typename Page> void runScroll(benchmark::State &state, Page &&openPage)
{
    const double baseline = plainColumnOfOpenRows();
    Scrolled total;
    double screenRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = openPage();  // a new scroll position: every run starts at the top
        showPage(*page->host);
        state.ResumeTiming();
        LazyRowArea *area = areaOf(*page->host);
        const Scrolled run = scrollToEnd(area);
        total.seconds += run.seconds;
        total.screenfuls += run.screenfuls;
        total.residentMost = std::max(total.residentMost, run.residentMost);
        screenRows = rowsPerScreen(area);
        state.PauseTiming();
        page.reset();
        flushDeletes();
        state.ResumeTiming();
    }
    reportScroll(state, total, baseline, screenRows);
}

struct ListPage {
    ListViewA list;
    std::unique_ptr<ViewHost> host;
    explicit ListPage(std::shared_ptr<ListViewAdapter> adapter)
    {
        list.adapter = std::move(adapter);
        host = std::make_unique<ViewHost>([this](WidgetState &s) { return ListViewWidget(list, &s).layout_width(MATCH); });
    }
};

void BM_ListScrollToEnd(benchmark::State &state)
{
    const auto adapter = std::make_shared<WordAdapter>(state.range(0));
    runScroll(state, [&adapter] { return std::make_unique<ListPage>(adapter); });
}

// A two-level list of n groups of 100 children.
std::shared_ptr<MyExpandableListAdapter> groupsOfWords(int64_t groups)
{
    const auto adapter = std::make_shared<MyExpandableListAdapter>();
    for (int64_t g = 0; g < groups; ++g) {
        adapter->addGroup(QStringLiteral("Group %1").arg(g));
        for (int c = 0; c < childrenPerGroup; ++c)
            adapter->addChild(g, QStringLiteral("Word %1").arg(c), c, {});
    }
    return adapter;
}

struct ExpandablePage {
    MyExpandableListView list;
    std::unique_ptr<ViewHost> host;
    ExpandablePage(std::shared_ptr<MyExpandableListAdapter> adapter, bool open)
    {
        list.setAdapter(std::move(adapter));
        if (open)
            list.expandAllGroups();
        host = std::make_unique<ViewHost>(
            [this](WidgetState &s) { return MyExpandableListViewWidget(list, &s).layout_width(MATCH); });
    }
};

// The list's first rows as its adapter makes them: the headers, and the children of open groups.
RowTwin adapterRows(std::shared_ptr<MyExpandableListAdapter> adapter)
{
    auto rows = std::make_shared<const ExpandableRows>(*adapter);
    return [adapter, rows](int64_t i, WidgetState *state) {
        const auto [g, c] = rows->at(i);
        return c < 0 ? adapter->getGroupView(g, state) : adapter->getChildView(g, c, state);
    };
}

// Ratio: opening a page with a two-level list of n groups of 100, all closed (0) or all open
// (1), against showing one screenful of its rows in a plain column: as many of the rows its
// adapter makes as the list realises on opening (ratio), and as many word rows as a plain list
// realises (ratio_word_rows).
void BM_ExpandableOpen(benchmark::State &state)
{
    const double wordRows = plainColumnOfOpenRows();
    const auto adapter = groupsOfWords(state.range(0));
    const bool open = state.range(1) != 0;
    double seconds = 0;
    int64_t realised = 0;
    for (auto _ : state) {
        seconds += secondsOf([&] {
            ExpandablePage page(adapter, open);
            showPage(*page.host);
            realised = areaOf(*page.host)->itemsRealised();
        });
        flushDeletes();
    }
    for (int64_t g = 0; g < adapter->getGroupCount(); ++g)
        adapter->setGroupExpanded(g, open);
    const double ownRows = plainColumnOf(realised, adapterRows(adapter));
    const double perRun = seconds / double(state.iterations());
    state.counters["ratio"] = perRun / ownRows;
    state.counters["ratio_word_rows"] = perRun / wordRows;
    state.counters["ms"] = perRun * 1000;
    state.counters["rows_realised"] = double(realised);
}

// The same paging as a plain list, through n groups of 100, all closed (0) or all open (1):
// each header and each child of an open group is a row of its own.
void BM_ExpandableScrollToEnd(benchmark::State &state)
{
    const auto adapter = groupsOfWords(state.range(0));
    const bool open = state.range(1) != 0;
    runScroll(state, [&adapter, open] { return std::make_unique<ExpandablePage>(adapter, open); });
}

} // namespace

BENCHMARK(BM_ListOpen)->ArgsProduct({bench::sizes({100, 1000, 10000}, 100)})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListScrollToEnd)->ArgsProduct({bench::sizes({100, 1000, 10000}, 100)})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandableOpen)->ArgsProduct({bench::sizes({100}, 5), {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandableScrollToEnd)->ArgsProduct({bench::sizes({100}, 5), {0, 1}})->Unit(benchmark::kMillisecond);
