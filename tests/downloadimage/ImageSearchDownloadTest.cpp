// The preview cache of the picture search: request numbers on views, the queue order, one
// download per address, and a worker that ends on a failure and is replaced by the next request.

#include "downloadimage/MyImageSearchDownload.h"
#include "downloadimage/MyImageSearchDownloadRefreshThread.h"

#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/WidgetState.h"

#include "downloadimage/PictureBytes.h"
#include "lexora-server/LoopbackHttpServer.h"
#include "support/SpinUntil.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

bool shows(const ImageView &view, const QByteArray &bytes)
{
    return view.image && view.image->bytes() && *view.image->bytes() == bytes;
}

struct CountingState : WidgetState {
    void markNeedsBuild() override { ++builds; }
    int builds = 0;
};

bool workerEnded()
{
    return spinUntil([] { return !MyImageSearchDownloadRefreshThread::isRunning(); });
}

class ImageSearchDownload : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(workerEnded()); }
    QString url(int n) const { return server.url(u"/p/%1.png"_s.arg(n)); }
    QStringList queuedAddresses() const
    {
        QStringList addresses;
        for (const auto &request : MyImageSearchDownloadRefreshThread::toDownloadVV())
            addresses << request.webAddress;
        return addresses;
    }

    LoopbackHttpServer server;
    CountingState state;
};

TEST_F(ImageSearchDownload, FromFifteenWaitingANewRequestGoesFirst)
{
    // A server that never answers keeps the first request in the worker and the rest waiting.
    server.setDefaultReply(Reply::silent());
    std::array<ImageView, 17> views;
    MyImageSearchDownload::downloadAndFillImage(&views[0], url(0), SpecUtil::getEmptyIcon(), &state);
    ASSERT_TRUE(spinUntil([this] { return server.requests().size() == 1; }));
    for (int i = 1; i <= 14; ++i)
        MyImageSearchDownload::downloadAndFillImage(&views[size_t(i)], url(i), SpecUtil::getEmptyIcon(), &state);
    ASSERT_EQ(queuedAddresses().size(), 14);
    MyImageSearchDownload::downloadAndFillImage(&views[15], url(15), SpecUtil::getEmptyIcon(), &state);
    EXPECT_EQ(queuedAddresses().back(), url(15)) << "14 waiting: a new one goes last";
    MyImageSearchDownload::downloadAndFillImage(&views[16], url(16), SpecUtil::getEmptyIcon(), &state);
    EXPECT_EQ(queuedAddresses().front(), url(16)) << "15 waiting: a new one goes first";
    EXPECT_EQ(queuedAddresses().size(), 16);
    EXPECT_TRUE(views[16].image == SpecUtil::getEmptyIcon()) << "the placeholder while it waits";

    // Closing the search drops the queue; the answer that never came is nobody's now.
    MyImageSearchDownload::clearCache();
    EXPECT_TRUE(queuedAddresses().isEmpty());
    EXPECT_FALSE(MyImageSearchDownloadRefreshThread::isRunning());
}

TEST_F(ImageSearchDownload, OneAddressInTwoCellsIsDownloadedOnceAndARebuiltCellShowsOnlyItsOwnRequest)
{
    const QByteArray green = pngBytes(QSize(6, 4), QColor(qRgb(0, 200, 0)));
    server.setDefaultReply(Reply::ok(green));
    ImageView first, second;
    MyImageSearchDownload::downloadAndFillImage(&first, url(1), SpecUtil::getEmptyIcon(), &state);
    MyImageSearchDownload::downloadAndFillImage(&second, url(1), SpecUtil::getEmptyIcon(), &state);
    // The first cell is rebuilt before its preview arrived: the old request must not show.
    MyImageSearchDownload::downloadAndFillImage(&first, url(2), SpecUtil::getEmptyIcon(), &state);
    ASSERT_TRUE(workerEnded());
    EXPECT_EQ(server.requests().size(), 2) << "one download for the address of two cells";
    EXPECT_TRUE(shows(second, green));
    EXPECT_TRUE(shows(first, green)) << "its own (second) request";
    EXPECT_EQ(*first.pictureRequest, MyImageSearchDownload::requestCounter());
    EXPECT_TRUE(MyImageSearchDownload::downloadedUrlHashMap().contains(url(1)));

    // From the cache at once, without a redraw: the cell is being built.
    ImageView third;
    const int builds = state.builds;
    MyImageSearchDownload::downloadAndFillImage(&third, url(1), SpecUtil::getEmptyIcon(), &state);
    EXPECT_TRUE(shows(third, green));
    EXPECT_EQ(state.builds, builds);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ImageSearchDownload, AfterAnIoFailureTheNextRequestsWorkerServesTheRest)
{
    const QByteArray blue = pngBytes(QSize(6, 4), QColor(qRgb(0, 0, 200)));
    server.script({Reply::drop(), Reply::drop(), Reply::drop()});
    server.setDefaultReply(Reply::ok(blue));
    ImageView a, b, c;
    MyImageSearchDownload::downloadAndFillImage(&a, url(1), SpecUtil::getEmptyIcon(), &state);
    MyImageSearchDownload::downloadAndFillImage(&b, url(2), SpecUtil::getEmptyIcon(), &state);
    ASSERT_TRUE(workerEnded());
    EXPECT_EQ(queuedAddresses(), QStringList{url(2)}) << "the rest waits";
    EXPECT_FALSE(shows(a, blue));

    MyImageSearchDownload::downloadAndFillImage(&c, url(3), SpecUtil::getEmptyIcon(), &state);
    ASSERT_TRUE(workerEnded());
    EXPECT_TRUE(shows(b, blue));
    EXPECT_TRUE(shows(c, blue));
    EXPECT_TRUE(a.image == SpecUtil::getEmptyIcon()) << "the failed one keeps its placeholder";
}

TEST_F(ImageSearchDownload, OnlyWebAddressesAreFetchedAndLateOnesLandNowhere)
{
    server.setDefaultReply(Reply::ok(pngBytes(QSize(6, 4), QColor(qRgb(9, 9, 9)))));
    ImageView local, late;
    MyImageSearchDownload::downloadAndFillImage(&local, u"file:///etc/passwd"_s, SpecUtil::getEmptyIcon(), &state);
    ASSERT_TRUE(workerEnded());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(MyImageSearchDownload::downloadedUrlHashMap().isEmpty());

    server.setDefaultReply(Reply::drip(pngBytes(QSize(6, 4), QColor(qRgb(9, 9, 9))), 5));
    MyImageSearchDownload::downloadAndFillImage(&late, url(1), SpecUtil::getEmptyIcon(), &state);
    ASSERT_TRUE(spinUntil([this] { return server.requests().size() == 1; }));
    const int64_t before = MyImageSearchDownloadRefreshThread::downloadCount();
    MyImageSearchDownload::clearCache();
    ASSERT_TRUE(spinUntil([before] { return MyImageSearchDownloadRefreshThread::downloadCount() > before; }));
    EXPECT_TRUE(MyImageSearchDownload::downloadedUrlHashMap().isEmpty()) << "not cached for the next search";
    EXPECT_TRUE(late.image == SpecUtil::getEmptyIcon());
}

} // namespace
