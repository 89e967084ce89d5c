#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ListViewA.h"
#include "uiutilandroid/ListViewWidget.h"
#include "uiutilandroid/MyExpandableListView.h"
#include "uiutilandroid/MyExpandableListViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "uiutilandroid/ViewHost.h"

#include "BenchSizes.h"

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

// Opens the page, then pages down to the end of its list.
int64_t openAndScroll(ViewHost &host, bool scroll)
{
    showPage(host);
    auto *area = qobject_cast<LazyRowArea *>(host.rootFrame()->elementWidget());
    QScrollBar *bar = area->verticalScrollBar();
    while (scroll && bar->value() < bar->maximum())
        bar->setValue(bar->value() + bar->pageStep());
    return area->itemsRealised();
}

// Rows a list realises when it opens: one screenful and the margin it keeps ready.
int64_t rowsRealisedOnOpen()
{
    ListViewA list;
    list.adapter = std::make_shared<WordAdapter>(10000);
    ViewHost host([&list](WidgetState &s) { return ListViewWidget(list, &s).layout_width(MATCH); });
    return openAndScroll(host, false);
}

// The baseline, timed like the lists: building a host and showing a plain column of as many of
// the same rows as a list realises on opening, mean of several warm runs.
double plainColumnOfOpenRows()
{
    const int64_t rows = rowsRealisedOnOpen();
    flushDeletes();
    const int runs = 10;
    double seconds = 0;
    for (int r = 0; r < runs; ++r) {
        seconds += secondsOf([rows] {
            ViewHost host([rows](WidgetState &s) {
                std::vector<Twin> column;
                for (int64_t i = 0; i < rows; ++i)
                    column.push_back(wordRow(i, &s));
                return LinearLayoutWidget(&s).isColumn(true).layout_width(MATCH).children(std::move(column));
            });
            showPage(host);
        });
        flushDeletes();
    }
    return seconds / runs;
}

void report(benchmark::State &state, double seconds, int64_t realised, double baseline)
{
    const double perRun = seconds / double(state.iterations());
    state.counters["ratio"] = perRun / baseline;
    state.counters["ms"] = perRun * 1000;
    state.counters["rows_realised"] = double(realised);
}

// Ratio: opening (and, with scrolling, paging to the end of) a list of n rows against showing the
// rows a list realises on opening in a plain column.
void runList(benchmark::State &state, bool scroll)
{
    const double baseline = plainColumnOfOpenRows();
    const auto adapter = std::make_shared<WordAdapter>(state.range(0));
    double seconds = 0;
    int64_t realised = 0;
    for (auto _ : state) {
        ListViewA list;  // a new scroll position: every run starts at the top
        list.adapter = adapter;
        seconds += secondsOf([&] {
            ViewHost host([&list](WidgetState &s) { return ListViewWidget(list, &s).layout_width(MATCH); });
            realised = openAndScroll(host, scroll);
        });
        flushDeletes();
    }
    report(state, seconds, realised, baseline);
}

void BM_ListOpen(benchmark::State &state) { runList(state, false); }
void BM_ListScrollToEnd(benchmark::State &state) { runList(state, true); }

// The same for a two-level list of n closed groups of 100 children, and with every group open
// (each header and child is a row of its own, made only in view).
void runExpandable(benchmark::State &state, bool open)
{
    const double baseline = plainColumnOfOpenRows();
    const auto adapter = std::make_shared<MyExpandableListAdapter>();
    for (int64_t g = 0; g < state.range(0); ++g) {
        adapter->addGroup(QStringLiteral("Group %1").arg(g));
        for (int c = 0; c < childrenPerGroup; ++c)
            adapter->addChild(g, QStringLiteral("Word %1").arg(c), c, {});
    }
    double seconds = 0;
    int64_t realised = 0;
    for (auto _ : state) {
        MyExpandableListView list;  // a new scroll position: every run starts at the top
        list.setAdapter(adapter);
        if (open)
            list.expandAllGroups();
        seconds += secondsOf([&] {
            ViewHost host([&list](WidgetState &s) { return MyExpandableListViewWidget(list, &s).layout_width(MATCH); });
            realised = openAndScroll(host, true);
        });
        flushDeletes();
    }
    report(state, seconds, realised, baseline);
}

void BM_ExpandableClosedScrollToEnd(benchmark::State &state) { runExpandable(state, false); }
void BM_ExpandableOpenScrollToEnd(benchmark::State &state) { runExpandable(state, true); }

} // namespace

BENCHMARK(BM_ListOpen)->ArgsProduct({bench::sizes({100, 1000, 10000}, 100)})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListScrollToEnd)->ArgsProduct({bench::sizes({100, 1000, 10000}, 100)})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandableClosedScrollToEnd)->ArgsProduct({bench::sizes({100}, 5)})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandableOpenScrollToEnd)->ArgsProduct({bench::sizes({100}, 5)})->Unit(benchmark::kMillisecond);
