#include "downloadimage/MyImageDownload.h"
#include "downloadimage/MyImageDownloadRefreshThread.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/WidgetState.h"
#include "util/File_.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "support/VirtualScheduler.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray png(QRgb colour)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

struct CountingState : WidgetState {
    void markNeedsBuild() override { ++builds; }
    int builds = 0;
};

class ImageDownloadTest : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        scheduler = &installVirtualScheduler();
        AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting),
                                               server.url(u"/"_s));
    }
    void TearDown() override
    {
        // The worker of a test must not reach into the next one.
        EXPECT_TRUE(spinUntil([] { return !MyImageDownloadRefreshThread::isRunning(); }));
        SysDataDbFixture::TearDown();
    }
    void put(const QString &reference, const QByteArray &bytes)
    {
        MyImageDownload::saveImage(reference, bytes);
    }
    static bool shows(const ImageView &view, const QByteArray &bytes)
    {
        return view.image && view.image->bytes() && *view.image->bytes() == bytes;
    }
    static bool showsPlaceholder(const ImageView &view) { return view.image == SpecUtil::getEmptyIcon(); }
    bool waitForWorker() { return spinUntil([] { return !MyImageDownloadRefreshThread::isRunning(); }); }

    LoopbackHttpServer server;
    VirtualScheduler *scheduler = nullptr;
};

struct ReferenceCase {
    const char *name;
    const char *reference;
    const char *file;   // under the data folder; null: none
    const char *webUrl; // after the server's base; a leading "=" for the reference itself; null: none
};

class ImageReferenceTest : public ImageDownloadTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ImageReferenceTest, MapsToAFileAndAnAddress)
{
    const auto &c = GetParam();
    const auto file = MyImageDownload::getImageFileName(QString::fromUtf8(c.reference));
    if (c.file)
        EXPECT_EQ(file, MyDbUtil::getDataDirModePath() + u'/' + QString::fromUtf8(c.file));
    else
        EXPECT_EQ(file, std::nullopt);
    const auto url = MyImageDownload::getImageWebUrl(QString::fromUtf8(c.reference));
    if (!c.webUrl)
        EXPECT_EQ(url, std::nullopt);
    else if (c.webUrl[0] == '=')
        EXPECT_EQ(url, QString::fromUtf8(c.webUrl + 1));
    else
        EXPECT_EQ(url, server.url(u"/"_s) + QString::fromUtf8(c.webUrl));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ImageReferenceTest,
    ::testing::Values(
        ReferenceCase{"module word picture", "IMG_100.png", "tmp/cache_images/IMG_100.png", "online_IMG/IMG_100.png"},
        ReferenceCase{"picture search", "Pixa-12.jpg", "images/Pixa-12.jpg", "syncimages/Pixa-12.jpg"},
        ReferenceCase{"waiting for upload", "@@Pixa-12.jpg", "images/Pixa-12.jpg", "syncimages/Pixa-12.jpg"},
        ReferenceCase{"web address", "https://x.org/a?b=1&c;d", "images/https___x.org_a_b=1_c_d",
                      "=https://x.org/a?b=1&c;d"},
        ReferenceCase{"user file", "mine.png", "images/mine.png", "=mine.png"},
        ReferenceCase{"climbing module picture", "IMG_../../x", nullptr, nullptr},
        ReferenceCase{"climbing search picture", "Pixa-..\\x", nullptr, nullptr},
        ReferenceCase{"climbing user file", "../x.png", nullptr, "=../x.png"},
        ReferenceCase{"web address with a backslash", "http://x/a\\..\\b", nullptr, "=http://x/a\\..\\b"}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(ImageDownloadTest, APictureOnDiskShowsAtOnceAndAMissingOneIsFetched)
{
    const QByteArray red = png(qRgb(255, 0, 0));
    put(u"IMG_1.png"_s, red);
    ImageView view;
    CountingState state;
    MyImageDownload::displayImage(Value(u"IMG_1.png"_s), &view, &state);
    EXPECT_TRUE(shows(view, red));
    EXPECT_EQ(state.builds, 0);

    const QByteArray blue = png(qRgb(0, 0, 255));
    server.script({LoopbackHttpServer::Reply::ok(blue)});
    MyImageDownload::displayImage(Value(u"@@Pixa-2.png"_s), &view, &state);
    EXPECT_TRUE(showsPlaceholder(view));
    ASSERT_TRUE(waitForWorker());
    EXPECT_TRUE(shows(view, blue));
    EXPECT_EQ(state.builds, 1);
    EXPECT_EQ(server.requests().value(0).path, u"/syncimages/Pixa-2.png"_s);
    EXPECT_TRUE(QFile::exists(*MyImageDownload::getImageFileName(u"Pixa-2.png"_s)));
}

TEST_F(ImageDownloadTest, OnlyTheLatestRequestOfAViewShows)
{
    const QByteArray late = png(qRgb(1, 2, 3));
    const QByteArray current = png(qRgb(4, 5, 6));
    server.script({LoopbackHttpServer::Reply::ok(late)});
    put(u"IMG_9.png"_s, current);
    ImageView view;
    MyImageDownload::displayImage(Value(u"IMG_8.png"_s), &view, nullptr);
    MyImageDownload::displayImage(Value(u"IMG_9.png"_s), &view, nullptr);
    ASSERT_TRUE(waitForWorker());
    EXPECT_TRUE(shows(view, current));
    EXPECT_TRUE(QFile::exists(*MyImageDownload::getImageFileName(u"IMG_8.png"_s))) << "kept for later";
}

TEST_F(ImageDownloadTest, AViewGoneBeforeItsPictureCameIsLeftAlone)
{
    server.script({LoopbackHttpServer::Reply::ok(png(qRgb(9, 9, 9)))});
    auto view = std::make_unique<ImageView>();
    auto state = std::make_unique<CountingState>();
    MyImageDownload::displayImage(Value(u"IMG_7.png"_s), view.get(), state.get());
    view.reset();
    state.reset();
    ASSERT_TRUE(waitForWorker());
    EXPECT_TRUE(QFile::exists(*MyImageDownload::getImageFileName(u"IMG_7.png"_s)));
}

TEST_F(ImageDownloadTest, FailedFetchesKeepThePlaceholderAndTheQueueGoesOn)
{
    const QByteArray good = png(qRgb(7, 7, 7));
    server.script({LoopbackHttpServer::Reply::withStatus(404, "<html>Not found</html>"),
                   LoopbackHttpServer::Reply::ok("not a picture"), LoopbackHttpServer::Reply::drop(),
                   LoopbackHttpServer::Reply::drop(), LoopbackHttpServer::Reply::drop(),
                   LoopbackHttpServer::Reply::silent(), LoopbackHttpServer::Reply::silent(),
                   LoopbackHttpServer::Reply::silent(), LoopbackHttpServer::Reply::ok(good)});
    ImageView notFound, errorPage, dropped, silent, last;
    MyImageDownload::displayImage(Value(u"IMG_1.png"_s), &notFound, nullptr);
    MyImageDownload::displayImage(Value(u"IMG_2.png"_s), &errorPage, nullptr);
    MyImageDownload::displayImage(Value(u"IMG_3.png"_s), &dropped, nullptr);
    MyImageDownload::displayImage(Value(u"IMG_4.png"_s), &silent, nullptr);
    MyImageDownload::displayImage(Value(u"IMG_5.png"_s), &last, nullptr);
    // A dropped connection is tried three times, and so is the silent server, each try given up
    // after the helper's time-out: requests 6 to 8.
    for (qsizetype tries = 6; tries <= 8; ++tries) {
        ASSERT_TRUE(spinUntil([&] { return server.requests().size() >= tries; }));
        scheduler->advance(60'000);
    }
    ASSERT_TRUE(waitForWorker());
    EXPECT_EQ(server.requests().size(), 9);
    for (const ImageView *view : {&notFound, &errorPage, &dropped, &silent})
        EXPECT_TRUE(showsPlaceholder(*view));
    EXPECT_TRUE(shows(last, good));
    EXPECT_FALSE(File_::existsCompat(*MyImageDownload::getImageFileName(u"IMG_1.png"_s))) << "an error page is no picture";
    EXPECT_FALSE(File_::existsCompat(*MyImageDownload::getImageFileName(u"IMG_2.png"_s)));
}

TEST_F(ImageDownloadTest, ReferencesThatNameNoPlainFileAreNeverFetched)
{
    ImageView view;
    MyImageDownload::displayImage(Value(u"IMG_../x.png"_s), &view, nullptr);
    MyImageDownload::displayImage(Value(u"http://127.0.0.1:1/a\\..\\b.png"_s), &view, nullptr);
    ASSERT_TRUE(waitForWorker());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(showsPlaceholder(view));
}

TEST(ImageQueueTest, FromFifteenWaitingTheNewestGoesFirst)
{
    std::deque<MyImageDownloadRefreshThread::Request> queue;
    for (int i = 0; i < 14; ++i)
        MyImageDownloadRefreshThread::enqueue(queue, {nullptr, {}, u"IMG_%1.png"_s.arg(i)});
    MyImageDownloadRefreshThread::enqueue(queue, {nullptr, {}, u"fifteenth"_s});
    EXPECT_EQ(queue.back().reference, u"fifteenth"_s);
    MyImageDownloadRefreshThread::enqueue(queue, {nullptr, {}, u"sixteenth"_s});
    EXPECT_EQ(queue.front().reference, u"sixteenth"_s);
    EXPECT_EQ(queue.size(), 16u);
}

} // namespace
