#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "util/MyColor.h"
#include "util/MyException.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QByteArray encoded(const QImage &picture, const char *format, const QByteArray &comment = {})
{
    QImage copy = picture;
    if (!comment.isEmpty())
        copy.setText(QStringLiteral("Comment"), QString::fromLatin1(comment));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    copy.save(&buffer, format);
    return bytes;
}

// Noise does not compress, so even small pictures make long files.
QImage noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate() | 0xFF000000u);
    return picture;
}

TEST(SpecUtilImage, AWidePictureComesBackAtTheWidthLimitAsJpegWithinTheSizeLimit)
{
    QImage picture(3000, 2000, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QByteArray result = SpecUtil::convertBigImage(encoded(picture, "PNG"));
    EXPECT_TRUE(result.startsWith("\xFF\xD8"));
    EXPECT_LE(result.size(), SpecUtil::bigImageMaxBytes);
    EXPECT_EQ(QImage::fromData(result).size(), QSize(1500, 1000));
}

TEST(SpecUtilImage, ASmallPictureIsEncodedAnewWithoutWhatItsFileCarried)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray original = encoded(picture, "PNG", "taken at 47.49N 19.04E");
    const QByteArray result = SpecUtil::convertBigImage(original);
    EXPECT_NE(result, original);
    EXPECT_FALSE(result.contains("47.49N"));
    EXPECT_EQ(QImage::fromData(result).size(), QSize(200, 100));
}

TEST(SpecUtilImage, ALongFileIsEncodedAtLowerQualityUntilItFits)
{
    const QByteArray result = SpecUtil::convertBigImage(encoded(noise(700, 500), "PNG"));
    EXPECT_LE(result.size(), SpecUtil::bigImageMaxBytes);
    EXPECT_EQ(QImage::fromData(result).size(), QSize(700, 500));
}

TEST(SpecUtilImage, BytesThatAreNoPictureFailClearly)
{
    EXPECT_THROW(SpecUtil::convertBigImage(QByteArray("not a picture")), MyFormatError);
    EXPECT_THROW(SpecUtil::convertBigImage(QByteArray()), MyFormatError);
}

TEST(SpecUtilImage, ScalingFollowsTheAspectRatioAndCroppingKeepsTheTopLeft)
{
    QImage picture(1600, 1000, QImage::Format_RGB32);
    EXPECT_EQ(SpecUtil::getScaledResourceDrawable(picture, 1500, -1).size(), QSize(1500, 937));
    EXPECT_EQ(SpecUtil::getScaledResourceDrawable(picture, 0, 500).size(), QSize(800, 500));
    QImage small(100, 80, QImage::Format_RGB32);
    small.fill(Qt::blue);
    small.setPixel(0, 0, qRgb(1, 2, 3));
    const QImage cropped = SpecUtil::cropImage(small, 200, 50);
    EXPECT_EQ(cropped.size(), QSize(100, 50));
    EXPECT_EQ(cropped.pixel(0, 0), qRgb(1, 2, 3));
}

TEST(SpecUtilImage, ColoursGoRoundBySeven)
{
    EXPECT_EQ(SpecUtil::getColorForIndex(0), SpecUtil::getColorForIndex(7));
    EXPECT_EQ(SpecUtil::getColorForIndex(14), MyColor::MyBlue4);
    EXPECT_EQ(SpecUtil::getColorForIndex(6), MyColor::MyRed4);
    EXPECT_EQ(SpecUtil::getColorForIndex(-1), MyColor::MyRed4);
}

struct PictureCase {
    const char *testName;
    QString (*name)();  // the call under test, made inside the test
    const char *expected;
};

class PictureTable : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTable, NamesThePicture) { EXPECT_EQ(GetParam().name(), QString::fromLatin1(GetParam().expected)); }

INSTANTIATE_TEST_SUITE_P(
    Codes, PictureTable,
    ::testing::Values(
        PictureCase{"FlagOfUpperCaseEnglish", [] { return QString(AppUtil::getFlagImageName(QStringLiteral("EN"))); },
                    "flag_en_us"},
        PictureCase{"FlagOfUnknownCode", [] { return QString(AppUtil::getFlagImageName(QStringLiteral("xx"))); },
                    "icon_empty"},
        PictureCase{"FlagOfNoCode", [] { return QString(AppUtil::getFlagImageName(std::nullopt)); }, "icon_empty"},
        PictureCase{"HuFlagOfEmpty", [] { return QString(*AppUtil::getHuFlagImageResource(QString()).assetKey()); },
                    "images/flag_hu.png"},
        PictureCase{"EnFlagOfNull", [] { return QString(*AppUtil::getEnFlagImageResource(std::nullopt).assetKey()); },
                    "images/flag_en_us.png"},
        PictureCase{"CategoryExactCaseOnly",
                    [] { return QString(AppUIUtil::getCategoryImageName(QStringLiteral("family"))); },
                    "category_other.jpg"},
        PictureCase{"CategoryOwnName",
                    [] { return QString(AppUIUtil::getCategoryImageName(QStringLiteral("FAMILY"))); },
                    "category_family.jpg"},
        PictureCase{"CategoryWithSpace",
                    [] { return QString(AppUIUtil::getCategoryImageName(QStringLiteral("VALLALKOZASI FORMAK"))); },
                    "category_businessforms.jpg"},
        PictureCase{"CategoryAll", [] { return QString(*AppUIUtil::getCategoryResId(QString()).assetKey()); },
                    "images/category_all.jpg"},
        PictureCase{"KnownAboveTop", [] { return QString(AppUIUtil::getKnownCheckedImageName(9)); },
                    "icon_learn_known_5"},
        PictureCase{"KnownZero", [] { return QString(AppUIUtil::getKnownCheckedImageName(0)); }, "icon_learn_known"},
        PictureCase{"KnownNegative", [] { return QString(AppUIUtil::getKnownCheckedImageName(-1)); }, "icon_empty"}),
    [](const auto &info) { return std::string(info.param.testName); });

} // namespace
