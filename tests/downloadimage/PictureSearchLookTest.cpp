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
#include "uiutilandroid/PictureElement.h"
#include "util/MyUtilBase64.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "support/AlertDriver.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QBuffer>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

// The loopback server answers on the real clock; a machine busy with a parallel test run needs
// more than the usual ten seconds.
constexpr int loopbackPatienceMs = 30'000;

// Every fourth preview is upright, unlike the cells.
QByteArray preview(int n)
{
    const bool upright = n % 4 == 0;
    QImage picture(upright ? 100 : 150, upright ? 150 : 100, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((n * 37) % 360, 120, 220));
    QPainter painter(&picture);
    painter.setBrush(QColor::fromHsv((n * 37 + 180) % 360, 160, 150));
    painter.drawEllipse(picture.rect().center(), 30, 30);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The first drawn column of a rendered picture's middle row.
int drawnLeft(const QImage &picture)
{
    for (int x = 0; x < picture.width(); ++x)
        if (qAlpha(picture.pixel(x, picture.height() / 2)) > 0)
            return x;
    return -1;
}

// The drawn part of a rendered picture along its middle row and down the middle of that part.
QSize drawnExtent(const QImage &picture)
{
    const int left = drawnLeft(picture);
    if (left < 0)
        return {};
    int right = left;
    for (int x = left; x < picture.width(); ++x)
        if (qAlpha(picture.pixel(x, picture.height() / 2)) > 0)
            right = x;
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y)
        rows += qAlpha(picture.pixel((left + right) / 2, y)) > 0;
    return {right - left + 1, rows};
}

// Every preview in view is drawn whole (its picture no larger than its place), inside its cell,
// and the first row holds the given number of cells. An upright preview keeps its shape: as high
// as its place and narrower than it, not cut to fill it.
void expectPreviewsWholeInTheirCells(LazyRowArea *grid, int columns)
{
    QSet<int> firstRow;
    int shown = 0, upright = 0;
    for (PictureElement *picture : grid->viewport()->findChildren<PictureElement *>()) {
        if (!picture->isVisible() || picture->visibleRegion().boundingRect() != picture->rect())
            continue;
        ++shown;
        const QRect place(picture->mapTo(grid->viewport(), QPoint()), picture->size());
        EXPECT_GE(picture->width(), picture->picture().width()) << "cut at the right";
        EXPECT_GE(picture->height(), picture->picture().height()) << "cut at the bottom";
        const QWidget *tile = picture->parentWidget();
        while (tile->parentWidget() && tile->parentWidget()->parentWidget() != grid->viewport())
            tile = tile->parentWidget();
        EXPECT_TRUE(QRect(tile->mapTo(grid->viewport(), QPoint()), tile->size()).contains(place));
        if (place.top() < picture->height())
            firstRow.insert(tile->x());
        const QSize drawn = drawnExtent(picture->picture());
        if (drawn.width() < picture->width() * 3 / 4) {
            ++upright;
            EXPECT_EQ(drawn.height(), picture->height());
            EXPECT_NEAR(drawn.width(), drawn.height() * 2 / 3, 2);
            EXPECT_NEAR(drawnLeft(picture->picture()) * 2 + drawn.width(), picture->width(), 2) << "in the middle";
        }
    }
    EXPECT_GT(upright, 0) << "the fixture shows upright previews";
    EXPECT_GE(shown, columns);
    EXPECT_EQ(firstRow.size(), columns);
}

// Every preview wholly in view shows a drawn picture, and at least one is in view.
bool previewsInViewDrawn(LazyRowArea *grid)
{
    int inView = 0;
    for (PictureElement *picture : grid->viewport()->findChildren<PictureElement *>()) {
        if (!picture->isVisible() || picture->visibleRegion().boundingRect() != picture->rect())
            continue;
        ++inView;
        if (drawnLeft(picture->picture()) < 0)
            return false;
    }
    return inView > 0;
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
    // Virtual time stands while the search is asked: on a loaded machine the reply's real wait would
    // otherwise run past the request's virtual time-out.
    ASSERT_TRUE(spinUntil([&] {
        if (!search->isRequestRunning())
            scheduler.advance(20);
        return search->adapter->getCount() == 40 && !search->isRequestRunning();
    }, loopbackPatienceMs));
    auto *grid = window.findChild<LazyRowArea *>();
    ASSERT_TRUE(grid);
    // Looked at once every preview in view has come and is drawn, as a person waits for them.
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(20);
        UserInput::settle();
        return pictures.requests().size() >= 12 && previewsInViewDrawn(grid);
    }, loopbackPatienceMs));
    settle();

    expectTextsWhole(&window);
    EXPECT_GE(grid->mapTo(&window, QPoint()).y(), 100) << "the grid starts below the search bar";
    EXPECT_EQ(grid->mapTo(&window, QPoint(grid->width(), 0)).x(), window.width()) << "the grid fills the width";
    expectPreviewsWholeInTheirCells(grid, window.width() <= window.height() ? 2 : 3);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    keepScreenshot(&window, u"picturesearch"_s, GetParam());
    ProgramState::setProgramStarted(false);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PictureSearchLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080), QSize(600, 1000)),
                         windowSizeName);

} // namespace
