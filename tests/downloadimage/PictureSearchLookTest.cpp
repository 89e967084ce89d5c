// The picture grid as a person sees it at the two window sizes.

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "downloadimage/LookChecks.h"
#include "downloadimage/MyImageSearchResultAdapter.h"
#include "downloadimage/MyImageSearchSubPanel.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/ProgramState.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "uiutilandroid/LazyRowArea.h"
#include "util/MyUtilBase64.h"

#include "support/AlertDriver.h"
#include "support/LoopbackHttpServer.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QBuffer>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

// The loopback server answers on the real clock; a machine busy with a parallel test run needs
// more than the usual ten seconds.
constexpr int loopbackPatienceMs = 30'000;

QByteArray preview(int n)
{
    QImage picture(150, 100, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((n * 37) % 360, 120, 220));
    QPainter painter(&picture);
    painter.setBrush(QColor::fromHsv((n * 37 + 180) % 360, 160, 150));
    painter.drawEllipse(QPoint(75, 55), 30, 30);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

class PictureSearchLook : public SysDataDbFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(PictureSearchLook, TheGridAndItsSearchBarAreWhole)
{
    VirtualScheduler &scheduler = installVirtualScheduler();
    LoopbackHttpServer sync, pictures(400);
    QString xml = u"<r>"_s;
    for (int i = 1; i <= 40; ++i) {
        xml += u"<previewimage id=\"%1\" preview_URL=\"%2\" image_URL=\"%2\"/>"_s.arg(i).arg(
            MyUtilBase64::officialStringToBase64(pictures.url(u"/p/%1.png"_s.arg(i % 12))));
    }
    sync.script({Reply::ok((xml + u"</r>"_s).toUtf8())});
    sync.setDefaultReply(Reply::ok("<r></r>"));
    QList<QByteArray> previews;
    for (int i = 0; i < 12; ++i)
        previews << preview(i);
    pictures.setDefaultReply(Reply::ok(previews[0]));
    for (int i = 0; i < 40; ++i)
        pictures.script({Reply::ok(previews[i % 12])});
    AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting),
                                           sync.url(u"/"_s));
    ProgramState::setProgramStarted(true);
    MyAppMainPanel main;
    main.start();
    QMainWindow &window = main.window();
    showForLook(window, GetParam(), scheduler);
    const auto settle = [&] { settleLook(scheduler); };
    AppUIUtil::openImageSearchSubPanel(u"owl"_s, nullptr);
    settle();
    const auto search = std::dynamic_pointer_cast<MyImageSearchSubPanel>(main.navigator().pageRoutes().back()->page());
    ASSERT_TRUE(search);
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(20);
        return search->adapter->getCount() == 40 && !search->isRequestRunning();
    }, loopbackPatienceMs));
    spinUntil([&] {
        UserInput::settle();
        return pictures.requests().size() >= 12;
    });
    // Both windows show a whole page, so the next one is asked for (and comes empty).
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(50);
        return sync.requests().size() == 2 && !search->isRequestRunning();
    }, loopbackPatienceMs));
    spinUntil([] { return false; }, 300);
    settle();

    expectTextsWhole(&window);
    auto *grid = window.findChild<LazyRowArea *>();
    ASSERT_TRUE(grid);
    EXPECT_GE(grid->mapTo(&window, QPoint()).y(), 100) << "the grid starts below the search bar";
    EXPECT_EQ(grid->mapTo(&window, QPoint(grid->width(), 0)).x(), window.width()) << "the grid fills the width";
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    keepScreenshot(&window, u"picturesearch"_s, GetParam());
    ProgramState::setProgramStarted(false);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PictureSearchLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)), windowSizeName);

} // namespace
