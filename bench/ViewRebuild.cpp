#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/SpaceWidget.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/TextViewWidget.h"
#include "uiutilandroid/ViewHost.h"

#include "BenchSizes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int64_t MATCH = View::MATCH_PARENT;
constexpr int twinsPerRow = 3;  // the row, its text and a gap

// A page of n twins: a column of rows, each a text with its model and a gap.
struct Page {
    std::vector<std::unique_ptr<TextView>> texts;
    int changed = 0;

    explicit Page(int64_t twins)
    {
        for (int64_t i = 0; i < twins / twinsPerRow; ++i) {
            texts.push_back(std::make_unique<TextView>());
            texts.back()->setText(QStringLiteral("Word %1").arg(i));
        }
    }
    Twin build(WidgetState &s)
    {
        std::vector<Twin> rows;
        rows.reserve(texts.size());
        for (const auto &text : texts)
            rows.push_back(LinearLayoutWidget(&s).layout_width(MATCH).padding(4).children(
                {TextViewWidget(&s).textView(*text).fontSize(16), SpaceWidget(0, &s).layout_width(MATCH)}));
        return LinearLayoutWidget(&s).isColumn(true).layout_width(MATCH).children(std::move(rows));
    }
};

// The same widgets made once from scratch, as a page without reuse would at every change.
void buildPlainTree(const Page &page)
{
    QWidget root;
    auto *column = new QVBoxLayout(&root);
    for (const auto &text : page.texts) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(4, 4, 4, 4);
        line->addWidget(new QLabel(*text->text));
        line->addStretch(1);
        column->addWidget(row);
    }
    benchmark::DoNotOptimize(root.layout());
}

double secondsOf(const std::function<void()> &work, int times)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
}

// Ratio: one rebuild (build, resolve, reconcile) of a shown page against making the same widget
// tree once from scratch.
void BM_ViewRebuild(benchmark::State &state)
{
    Page page(state.range(0));
    ViewHost host([&page](WidgetState &s) { return page.build(s); });
    host.resize(800, 600);
    host.show();
    const double plain = secondsOf([&page] { buildPlainTree(page); }, 5);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        page.texts[size_t(page.changed++) % page.texts.size()]->setText(QStringLiteral("changed"));
        host.rebuild();
    }
    const double perRebuild = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
        / double(state.iterations());
    state.counters["ratio"] = perRebuild / plain;
    state.counters["rebuild_ms"] = perRebuild * 1000;
    state.counters["twins"] = double(page.texts.size() * twinsPerRow + 1);
}

} // namespace

BENCHMARK(BM_ViewRebuild)->ArgsProduct({bench::sizes({50, 200, 1000}, 50)})->Unit(benchmark::kMillisecond);
