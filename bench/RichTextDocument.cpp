#include "textstyle/MyDocument.h"
#include "util/MyHTMLParser.h"

#include "BenchSizes.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>


namespace {

// Formatted text of about size characters: words with bold, links, fonts, breaks and paragraphs.
QString mixedText(int64_t size)
{
    static const QString pieces[] = {
        QStringLiteral("plain words and more words "), QStringLiteral("<b>bold <i>both</i></b> "),
        QStringLiteral("<a href=\"https://a.example/x\">a link</a> "), QStringLiteral("<br>"),
        QStringLiteral("<font color=red style=\"font-size:18px;font-weight:bold\">red</font> "),
        QStringLiteral("<p>a paragraph &amp; an entity</p>"), QStringLiteral("x<sup>2</sup> "),
    };
    QString text;
    for (size_t i = 0; text.size() < size; ++i)
        text += pieces[i % std::size(pieces)];
    return text;
}

// The same amount of text with every word inside depth open marks.
QString nestedText(int64_t size, int depth)
{
    static const QString open[] = {QStringLiteral("<b>"), QStringLiteral("<i>"), QStringLiteral("<u>"),
                                   QStringLiteral("<span style=\"color:blue\">"), QStringLiteral("<small>")};
    static const QString close[] = {QStringLiteral("</b>"), QStringLiteral("</i>"), QStringLiteral("</u>"),
                                    QStringLiteral("</span>"), QStringLiteral("</small>")};
    QString text;
    while (text.size() < size) {
        for (int d = 0; d < depth; ++d)
            text += open[d % 5] + QStringLiteral("w ");
        for (int d = depth; d-- > 0;)
            text += close[d % 5] + QStringLiteral("v ");
    }
    return text;
}

// Ratio: one conversion against tokenizing the same text alone.
void runFromHtml(benchmark::State &state, const QString &text)
{
    const double baseline = bench::secondsPerCall(
        [&] {
            MyHTMLParser parser;
            parser.plainText = true;
            parser.parse(text);
            benchmark::DoNotOptimize(parser.elements());
        },
        3);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(MyDocument::fromHtml(text));
    const double perCall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
        / double(state.iterations());
    state.counters["ratio"] = perCall / baseline;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()) * 2);
}

void BM_FromHtml_Mixed(benchmark::State &state) { runFromHtml(state, mixedText(state.range(0))); }
void BM_FromHtml_Depth50(benchmark::State &state) { runFromHtml(state, nestedText(state.range(0), 50)); }

void sizes(benchmark::internal::Benchmark *b)
{
    for (const int64_t n : bench::sizes({1024, 100 * 1024, 1024 * 1024}, 1024))
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_FromHtml_Mixed)->Apply(sizes);
BENCHMARK(BM_FromHtml_Depth50)->Apply(sizes);
