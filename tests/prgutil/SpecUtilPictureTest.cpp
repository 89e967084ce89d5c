// Pictures of the assets by name, and pictures in memory.

#include "prgutil/SpecUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(SpecUtilPictures, AssetNamesFollowTheNamingRule)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("icon_menu_exit"), QStringLiteral("images/icon_menu_exit.png")},
        {QStringLiteral("module_background.png"), QStringLiteral("images/module_background.png")},
        {QStringLiteral("category_family.jpg"), QStringLiteral("images/category_family.jpg")},
        {QStringLiteral("flags\\flag_hu"), QStringLiteral("flags/flag_hu.png")},
        {QStringLiteral("other/pic"), QStringLiteral("other/pic.png")},
    };
    for (const auto &[name, key] : cases)
        EXPECT_EQ(SpecUtil::getAssetImage(name).assetKey(), key) << name.toStdString();
}

TEST(SpecUtilPictures, TheProgramsDrawingsRenderAtTheSizeAskedFor)
{
    const QImage about = SpecUtil::getAboutIcon().render(QSize(48, 48));
    ASSERT_EQ(about.size(), QSize(48, 48));
    int painted = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            painted += qAlpha(about.pixel(x, y)) > 0;
    EXPECT_GT(painted, 100);
    const QImage tinted = SpecUtil::getAboutIcon().render(QSize(32, 32), true, QColor(Qt::red));
    EXPECT_EQ(QColor(tinted.pixel(16, 3)).rgb(), QColor(Qt::red).rgb());
}

TEST(SpecUtilPictures, PicturesInMemoryRoundTripThroughPng)
{
    EXPECT_FALSE(SpecUtil::convertImageToImageProvider(QImage()));
    QImage picture(5, 3, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const auto source = SpecUtil::convertImageToImageProvider(picture);
    ASSERT_TRUE(source && source->bytes());
    EXPECT_TRUE(source->bytes()->startsWith("\x89PNG"));
    const QImage back = SpecUtil::convertByteArrayToImageProvider(*source->bytes()).image();
    EXPECT_EQ(back.size(), QSize(5, 3));
    EXPECT_EQ(QColor(back.pixel(2, 1)), QColor(Qt::blue));
    EXPECT_TRUE(SpecUtil::convertByteArrayToImageProvider(QByteArray("not a picture")).image().isNull());
}

} // namespace
