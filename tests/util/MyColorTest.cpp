#include "util/CompatExtensions.h"
#include "util/MyColor.h"
#include "util/MyException.h"

#include "support/QtPrinters.h"
#include "support/TestName.h"

#include <QColor>
#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(MyColorTest, NamedColoursAreTheCssOnesWithTheGrayExceptions)
{
    const QSet<QString> notInTable{u"darkgrey"_qs, u"darkslategrey"_qs, u"dimgrey"_qs, u"lightgray"_qs,
                                   u"lightslategrey"_qs, u"slategrey"_qs, u"rebeccapurple"_qs, u"transparent"_qs};
    int found = 0;
    for (const QString &name : QColor::colorNames()) {
        const std::optional<int64_t> color = MyColor::getColor(name);
        if (notInTable.contains(name)) {
            EXPECT_EQ(color, std::nullopt) << name.toStdString();
            continue;
        }
        int64_t expected = QColor(name).rgba();
        if (name == u"gray" || name == u"grey")
            expected = 0xFFA9A9A9;
        else if (name == u"darkgray")
            expected = 0xFF808080;
        EXPECT_EQ(color, expected) << name.toStdString();
        found += color.has_value();
    }
    EXPECT_EQ(found, 141);
}

struct ColorTextCase {
    const char *name;
    QString text;
    std::optional<int64_t> expected;
};

class ColorTextTest : public ::testing::TestWithParam<ColorTextCase> {};

TEST_P(ColorTextTest, GivesTheColourOrNothing)
{
    EXPECT_EQ(MyColor::getColor(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ColorTextTest,
    ::testing::Values(ColorTextCase{"lower-case name", u"red"_qs, 0xFFFF0000},
                      ColorTextCase{"capitalised name is no key", u"Red"_qs, std::nullopt},
                      ColorTextCase{"name with spaces", u"light sea green"_qs, 0xFF20B2AA},
                      ColorTextCase{"name without spaces", u"lightseagreen"_qs, 0xFF20B2AA},
                      ColorTextCase{"gray is lighter", u"gray"_qs, 0xFFA9A9A9},
                      ColorTextCase{"grey likewise", u"grey"_qs, 0xFFA9A9A9},
                      ColorTextCase{"dark gray is darker", u"dark gray"_qs, 0xFF808080},
                      ColorTextCase{"black is opaque", u"black"_qs, 0xFF000000},
                      ColorTextCase{"three digits doubled", u"#abc"_qs, 0xFFAABBCC},
                      ColorTextCase{"six digits either case", u"#1E8bdA"_qs, 0xFF1E8BDA},
                      ColorTextCase{"eight digits keep their alpha", u"#22007700"_qs, 0x22007700},
                      ColorTextCase{"five digits", u"#12345"_qs, std::nullopt},
                      ColorTextCase{"not hexadecimal", u"#ggg"_qs, std::nullopt},
                      ColorTextCase{"sign is no digit", u"#-12345"_qs, std::nullopt},
                      ColorTextCase{"hash alone", u"#"_qs, std::nullopt},
                      ColorTextCase{"empty", u""_qs, std::nullopt}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyColorTest, ParseColorNamesItsFailures)
{
    try {
        Color_::parseColor(u"red"_qs);
        FAIL();
    } catch (const MyException &e) {
        EXPECT_EQ(e.message(), u"Unknown color");
    }
    try {
        Color_::parseColor(u"#1234"_qs);
        FAIL();
    } catch (const MyFormatError &) {
        FAIL() << "a wrong length is no number error";
    } catch (const MyException &e) {
        EXPECT_EQ(e.message(), u"Unknown color");
    }
    EXPECT_THROW(Color_::parseColor(u"#12345z"_qs), MyFormatError);
}

TEST(MyColorTest, PackingAndToolkitColours)
{
    EXPECT_EQ(Color_::rgb(0x112, 0x34, -1), 0x1234FF);
    EXPECT_EQ(Color_::argb(0x80, 1, 2, 3), 0x80010203);
    EXPECT_EQ(Color_::red(0x80123456), 0x12);
    EXPECT_EQ(Color_::green(0x80123456), 0x34);
    EXPECT_EQ(Color_::blue(0x80123456), 0x56);
    EXPECT_EQ(int_::toColor(0x123456).rgba(), 0xFF123456);
    EXPECT_EQ(int_::toColor(0x80123456).rgba(), 0x80123456);
    EXPECT_EQ(int_::toColorWithAlpha(0x123456).alpha(), 0);
    EXPECT_EQ(MyColor::getColorHexString(255), u"#0000ff");
    EXPECT_EQ(MyColor::getColorHexString(0xFF1E8BDA), u"#1e8bda");
    EXPECT_EQ(MyColor::MyBlue4_darker_darker.rgba(), 0xFF1E8BDA);
    EXPECT_EQ(MyColor::MyGray1_transparent.rgba(), 0xAA333333);
}

TEST(MyColorTest, BrightnessThirdsMeetAtTheirBounds)
{
    const auto gray = [](int v) { return Color_::rgb(v, v, v); };
    EXPECT_EQ(MyColor::getColorAverage(Color_::rgb(10, 20, 32)), 20);
    EXPECT_TRUE(MyColor::isDarkColor(gray(127)));
    EXPECT_FALSE(MyColor::isDarkColor(gray(128)));
    EXPECT_TRUE(MyColor::isBrightColor(gray(128)));
    EXPECT_FALSE(MyColor::isMediumColor(gray(85)));
    EXPECT_TRUE(MyColor::isMediumColor(gray(86)));
    EXPECT_TRUE(MyColor::isMediumColor(gray(169)));
    EXPECT_FALSE(MyColor::isMediumColor(gray(170)));
}

struct PlusCase {
    const char *name;
    int64_t color;
    int change;
    int64_t expected;
};

class ColorPlusTest : public ::testing::TestWithParam<PlusCase> {};

TEST_P(ColorPlusTest, ScalesOnTheAverage)
{
    const auto &c = GetParam();
    EXPECT_EQ(MyColor::getColorPlus(c.color, c.change), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorPlusTest,
    ::testing::Values(PlusCase{"black brightens from one", 0x000000, 30, 0x1F1F1F},
                      PlusCase{"black stays black", 0x000000, -30, 0x000000},
                      PlusCase{"white stays white", 0xFFFFFF, 30, 0xFFFFFF},
                      PlusCase{"no change keeps the alpha", 0x80FF0000, 0, 0x80FF0000},
                      PlusCase{"alpha is dropped", 0x80646464, -30, 0x464646},
                      PlusCase{"capped component lifts the others", Color_::rgb(240, 200, 160), 50,
                               Color_::rgb(255, 255, 219)},
                      PlusCase{"products truncate in floating point", Color_::rgb(200, 200, 200), 30,
                               Color_::rgb(229, 229, 229)},
                      PlusCase{"two capped lift the third", Color_::rgb(250, 250, 100), 40,
                               Color_::rgb(255, 255, 168)},
                      PlusCase{"darker is minus thirty", Color_::rgb(90, 120, 150), -30,
                               Color_::rgb(67, 90, 112)}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyColorTest, ThirdsMoveInStepsOfThirty)
{
    EXPECT_EQ(MyColor::toDarkThird(Color_::rgb(200, 200, 200)), Color_::rgb(80, 80, 80)) << "four steps down";
    EXPECT_EQ(MyColor::toDarkThird(Color_::rgb(80, 80, 80)), Color_::rgb(80, 80, 80));
    EXPECT_EQ(MyColor::toDarkThird(Color_::rgb(238, 238, 238)), Color_::rgb(58, 58, 58)) << "at most six steps";
    EXPECT_EQ(MyColor::toBrightThird(Color_::rgb(60, 60, 60)), Color_::rgb(180, 180, 180)) << "four steps up";
    EXPECT_EQ(MyColor::toBrightThird(Color_::rgb(180, 180, 180)), Color_::rgb(180, 180, 180));
}

} // namespace
