// The picture search: pages of 40 previews fetched through the preview cache from a loopback
// server until every view shows its picture, against plain GETs of the same bytes; and reading a
// search reply into its table, against tokenizing it alone.
#include "BenchSizes.h"

#include "lexora-server/LoopbackHttpServer.h"

#include "downloadimage/MyImageSearchDataStore.h"
#include "downloadimage/MyImageSearchDownload.h"
#include "downloadimage/MyImageSearchDownloadRefreshThread.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageView.h"
#include "util/MyHTMLParser.h"
#include "util/MyTask.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilHttp.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <deque>
#include <optional>
#include <memory>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

constexpr int pageSize = MyImageSearchSubPanel::pageSize;

QByteArray previewBytes(int n)
{
    QImage picture(150, 100, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((n * 37) % 360, 120, 220));
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 3)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QString reply(const LoopbackHttpServer &server, int hits, int first)
{
    QString xml = u"<result>"_s;
    for (int i = first; i < first + hits; ++i)
        xml += u"<previewimage id=\"%1\" preview_URL=\"%2\" image_URL=\"%3\" author=\"%4\"/>\n"_s.arg(i).arg(
            MyUtilBase64::officialStringToBase64(server.url(u"/p/%1.png"_s.arg(i))),
            MyUtilBase64::officialStringToBase64(server.url(u"/f/%1.jpg"_s.arg(i))),
            MyUtilBase64::officialStringToBase64(u"Author %1"_s.arg(i)));
    return xml + u"</result>"_s;
}

template <typename Done> void spin(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Every page is fetched and read, and every preview asked for through the cache, as the grid does.
QCoro::Task<> fillGrid(LoopbackHttpServer &server, int pages, std::deque<ImageView> &views)
{
    auto table = std::make_shared<MyImageSearchDataStore>();
    for (int page = 0; page < pages; ++page) {
        const QString text = co_await MyUtilHttp::getHttpUrlData(server.url(u"/sync/imagesearch.php"_s), u"UTF-8"_s,
                                                                 false);
        const auto rows = MyImageSearchSubPanel::importImageSearchXML(text);
        for (int64_t row = 0; row < rows->getRowCount(); ++row) {
            views.emplace_back();
            MyImageSearchDownload::downloadAndFillImage(
                &views.back(), rows->getStringValueAt2(row, MyImageSearchDataStore::PREVIEW_URL).value_or(QString()),
                SpecUtil::getEmptyIcon(), nullptr);
        }
        table->append(*rows);
    }
}

QCoro::Task<> plainGets(LoopbackHttpServer &server, int pages, int64_t &bytes)
{
    for (int page = 0; page < pages; ++page) {
        bytes += (co_await MyUtilHttp::getHttpUrlFile(server.url(u"/sync/imagesearch.php"_s), false, 2)).size();
        for (int i = 0; i < pageSize; ++i)
            bytes += (co_await MyUtilHttp::getHttpUrlFile(server.url(u"/p/%1.png"_s.arg(page * pageSize + i)), false, 2))
                         .size();
    }
}

bool allShown(const std::deque<ImageView> &views)
{
    for (const ImageView &view : views)
        if (!view.image || !view.image->bytes())
            return false;
    return true;
}

// The pages in request order; every preview from its own path.
void script(LoopbackHttpServer &server, int pages)
{
    for (int page = 0; page < pages; ++page)
        server.script({Reply::ok(reply(server, pageSize, page * pageSize + 1).toUtf8())});
}

void BM_PreviewGrid(benchmark::State &state)
{
    const int pages = int(state.range(0));
    LoopbackHttpServer server(1 << 30, 24 * 3600 * 1000);
    server.setResponder([preview = Reply::ok(previewBytes(1))](const LoopbackHttpServer::Request &request) {
        return request.path.startsWith(u"/p/"_s) ? std::optional<Reply>(preview) : std::nullopt;
    });
    double total = 0, baseline = 0;
    int64_t cached = 0, fetched = 0;
    for (auto _ : state) {
        MyImageSearchDownload::clearCache();
        script(server, pages);
        std::deque<ImageView> views;
        auto start = bench::Clock::now();
        bool filled = false;
        detach([](LoopbackHttpServer &s, int p, std::deque<ImageView> &v, bool &done) -> QCoro::Task<> {
            co_await fillGrid(s, p, v);
            done = true;
        }(server, pages, views, filled));
        spin([&] { return filled && !MyImageSearchDownloadRefreshThread::isRunning() && allShown(views); });
        total += bench::secondsSince(start);
        cached = MyImageSearchDownload::cacheBytes();

        script(server, pages);
        int64_t bytes = 0;
        bool done = false;
        start = bench::Clock::now();
        detach([](LoopbackHttpServer &s, int p, int64_t &b, bool &d) -> QCoro::Task<> {
            co_await plainGets(s, p, b);
            d = true;
        }(server, pages, bytes, done));
        spin([&] { return done; });
        baseline += bench::secondsSince(start);
        fetched = bytes;
    }
    MyImageSearchDownload::clearCache();
    state.counters["plain_gets_ms"] = baseline / double(state.iterations()) * 1e3;
    state.counters["ratio"] = total / baseline;
    state.counters["cache_bytes"] = double(cached);
    state.counters["fetched_bytes"] = double(fetched);
}
BENCHMARK(BM_PreviewGrid)
    ->ArgsProduct({bench::sizes({1, 10, 25}, 1)})
    ->Iterations(bench::smallRun() ? 1 : 3)
    ->Unit(benchmark::kMillisecond);

void BM_ReadSearchReply(benchmark::State &state)
{
    LoopbackHttpServer server(1, 1000);
    const QString text = reply(server, int(state.range(0)), 1);
    const double baseline = bench::secondsPerCall(
        [&] {
            MyHTMLParser parser;
            parser.decodeText = false;
            parser.parse(text);
            benchmark::DoNotOptimize(parser.elements()->size());
        },
        5);
    double total = 0;
    for (auto _ : state)
        total += bench::secondsPerCall(
            [&] { benchmark::DoNotOptimize(MyImageSearchSubPanel::importImageSearchXML(text)->getRowCount()); }, 1);
    state.counters["tokenize_ms"] = baseline * 1e3;
    state.counters["ratio"] = total / double(state.iterations()) / baseline;
}
BENCHMARK(BM_ReadSearchReply)->ArgsProduct({bench::sizes({40, 4000}, 40)})->Unit(benchmark::kMillisecond);

} // namespace
