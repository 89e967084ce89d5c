#include "util/MyHTMLParser.h"

#include "BenchSizes.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A catalogue-like reply: elements with quoted attributes, texts with references, a comment and a
// CDATA section now and then.
QString reply(qsizetype bytes)
{
    QString text = QStringLiteral("<?xml version=\"1.0\"?><reply status='ok'>\n");
    for (int i = 0; text.size() * 2 < bytes; ++i) {
        text += QStringLiteral("<module code=\"M%1\" version='2.%1' free>\n  <name>Words &amp; phrases %1</name>\n"
                               "  <description>Learn &lt;%1&gt; caf&eacute; words</description>\n")
                    .arg(i);
        if (i % 10 == 0)
            text += QStringLiteral("  <!-- group %1 --><notes><![CDATA[a < b & c]]></notes>\n").arg(i);
        text += QStringLiteral("</module>\n");
    }
    return text + QStringLiteral("</reply>");
}

// Ratio: one tokenizer pass against one plain scan of the same characters.
void BM_HtmlTokenize(benchmark::State &state)
{
    const QString text = reply(state.range(0));
    const auto scanStart = std::chrono::steady_clock::now();
    qsizetype tags = 0;
    for (const QChar c : text)
        tags += c == u'<';
    benchmark::DoNotOptimize(tags);
    const double scan = std::chrono::duration<double>(std::chrono::steady_clock::now() - scanStart).count();

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        MyHTMLParser parser;
        parser.decodeAttributes = true;
        parser.parse(text);
        benchmark::DoNotOptimize(parser.elements()->size());
    }
    const double perCall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
        / double(state.iterations());
    state.counters["ratio"] = perCall / scan;
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}

} // namespace

BENCHMARK(BM_HtmlTokenize)->Arg(bench::sizes({10 * 1024 * 1024}, 64 * 1024)[0])->Unit(benchmark::kMillisecond);
