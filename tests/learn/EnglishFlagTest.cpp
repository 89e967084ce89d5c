// The English flag is the one its name says: thirteen red and white stripes with a blue canton.

#include "prgutil/AppUtil.h"
#include "uiutilandroid/ImageSource.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool isBlue(QColor c) { return c.blue() > 80 && c.red() < 100 && c.green() < 100; }
bool isRed(QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 90; }
bool isWhite(QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() > 220; }

TEST(EnglishFlag, HasABlueCantonAndRedAndWhiteStripes)
{
    ImageSource::registerAssets();
    // The flag's field is 28 x 20 of the 32 x 32 drawing, from (2, 6); drawn at 8 times that.
    const QImage flag = AppUtil::getFlagImageResource(u"en"_s).render(QSize(256, 256), false);
    ASSERT_FALSE(flag.isNull());
    const auto at = [&](double x, double y) { return flag.pixelColor(int(x * 8), int(y * 8)); };
    EXPECT_TRUE(isBlue(at(4, 10))) << "canton";
    EXPECT_TRUE(isRed(at(28, 6.6))) << "the top stripe is red";
    EXPECT_TRUE(isRed(at(28, 25.4))) << "the bottom stripe is red";
    int changes = 0;
    bool wasRed = true;
    for (double y = 6.4; y < 25.6; y += 0.1) {
        const QColor c = at(28, y);
        ASSERT_FALSE(isBlue(c)) << "no blue stripe, at " << y;
        if ((isRed(c) || isWhite(c)) && isRed(c) != wasRed) {
            ++changes;
            wasRed = isRed(c);
        }
    }
    EXPECT_EQ(changes, 12) << "thirteen stripes";
}

} // namespace
