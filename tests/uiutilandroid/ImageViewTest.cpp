// Image views: picture sizes, the empty picture, and tint against background.

#include "PageFixture.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/PictureElement.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageViewWidget, PictureIsThirtyTwoSquareUnlessGivenPixels)
{
    EXPECT_EQ(ImageViewWidget().pictureSize(), QSize(32, 32));
    EXPECT_EQ(ImageViewWidget().layout_width(26).layout_height(26).pictureSize(), QSize(26, 26));
    EXPECT_EQ(ImageViewWidget().shownImage().assetKey(), QStringLiteral("images/icon_empty.png"));
}

TEST(ImageViewWidget, OnlyATintPaintsThePictureAndTheModelsTintWins)
{
    ImageView model;
    model.backgroundColor = 0xFF00FF00;
    ImageViewWidget twin;
    twin.imageView(model).backgroundColor(0xFF0000FF);
    EXPECT_FALSE(twin.paintColor());
    twin.tint(0xFF111111);
    EXPECT_EQ(twin.paintColor(), 0xFF111111u);
    model.setTint(0xFF222222);
    EXPECT_EQ(twin.paintColor(), 0xFF222222u);
}

TEST(ImageViewWidget, ABackgroundColourGoesBehindThePictureNotIntoIt)
{
    ImageView model;
    model.image = SpecUtil::getAboutIcon();
    model.backgroundColor = 0xFFFF0000;
    PageFixture page([&](WidgetState &s) {
        return LinearLayoutWidget(&s).isColumn(true).children({ImageViewWidget(&s).imageView(model)});
    });
    const QImage shown = qobject_cast<PictureElement *>(page.child(0)->elementWidget())->picture();
    EXPECT_EQ(QColor(shown.pixel(16, 3)).rgb(), QColor(Qt::white).rgb());  // the drawing's own white
    EXPECT_EQ(qAlpha(shown.pixel(1, 1)), 0);  // transparent where the drawing is empty
    EXPECT_EQ(page.child(0)->plan().container->color, 0xFFFF0000u);
    const QImage painted = page.child(0)->grab().toImage();
    EXPECT_EQ(QColor(painted.pixel(1, 1)).rgb(), QColor(Qt::red).rgb());
}

TEST(ImageViewWidget, AFullWidthViewTwoHighWithAColourIsALine)
{
    ImageView line;
    line.backgroundColor = 0xFF333333;
    PageFixture page([&](WidgetState &s) {
        return LinearLayoutWidget(&s).isColumn(true).layout_width(View::MATCH_PARENT).children(
            {ImageViewWidget(&s).imageView(line).layout_width(View::MATCH_PARENT).layout_height(2)});
    });
    EXPECT_EQ(page.child(0)->size(), QSize(page.host->width(), 2));
}

} // namespace
