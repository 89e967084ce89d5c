#include "learn/MyLearnChooseBoxSize.h"
#include "learn/MyLearnPairBoxSize.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

namespace {

struct ChooseCase {
    const char *name;
    MyLearnChooseBoxSize::Screen screen;
    MyLearnChooseBoxSize::Page page;
    int64_t width, height;
};

class ChooseBoxSizeTest : public ::testing::TestWithParam<ChooseCase> {};

TEST_P(ChooseBoxSizeTest, SizesTheFourBoxes)
{
    const ChooseCase &c = GetParam();
    const auto size = MyLearnChooseBoxSize::changeBoxSize(c.screen, c.page);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChooseBoxSizeTest,
    ::testing::Values(ChooseCase{"portrait meanings", {720, 1280, 56}, {true, false, true, 0}, 304, 289},
                      ChooseCase{"portrait English words", {720, 1280, 56}, {true, false, false, 0}, 304, 182},
                      ChooseCase{"portrait under a picture", {720, 1280, 56}, {true, false, true, 100}, 304, 239},
                      ChooseCase{"landscape meanings", {720, 1280, 56}, {false, false, true, 0}, 297, 297},
                      ChooseCase{"landscape English words", {720, 1280, 56}, {false, false, false, 0}, 297, 267},
                      ChooseCase{"landscape game", {720, 1280, 56}, {false, true, true, 0}, 277, 277},
                      ChooseCase{"landscape game English words", {720, 1280, 56}, {false, true, false, 0}, 277, 249}),
    [](const auto &info) { return testName(info.param.name); });

TEST(ChooseBoxSizeGameTest, TheGameLeavesRoomForTheCountdownRow)
{
    // h1 = (720 - 36 - 56 - 40) div 2 = 294 bounds the box when the width allows more.
    const auto size = MyLearnChooseBoxSize::changeBoxSize({720, 2000, 56}, {false, true, true, 0});
    EXPECT_EQ(size.height, 294);
}

struct PairCase {
    const char *name;
    bool portrait, game, pictureMode;
    int64_t boxHeight, boxWidth, imageSize;
    double textSize;
};

class PairBoxSizeTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairBoxSizeTest, SizesBoxesPicturesAndTexts)
{
    const PairCase &c = GetParam();
    auto size = MyLearnPairBoxSize::changeOrientation({600, 1000, 50}, c.portrait, c.game);
    size.updateSizes(c.pictureMode);
    EXPECT_EQ(size.boxHeight, c.boxHeight);
    EXPECT_EQ(size.boxWidth, c.boxWidth);
    EXPECT_EQ(size.imageSize, c.imageSize);
    EXPECT_DOUBLE_EQ(size.textSize, c.textSize);
}

INSTANTIATE_TEST_SUITE_P(Screens, PairBoxSizeTest,
                         ::testing::Values(PairCase{"portrait", true, false, false, 154, 281, 61, 148.0 / 6},
                                           PairCase{"portrait game", true, true, false, 147, 281, 58, 141.0 / 6},
                                           PairCase{"portrait pictures", true, false, true, 154, 281, 107, 148.0 / 6},
                                           PairCase{"landscape", false, false, false, 151, 239, 60, 145.0 / 6}),
                         [](const auto &info) { return testName(info.param.name); });

TEST(PairBoxSizeRatioTest, ANearlySquareBoxGetsASmallerPictureThanAWideOne)
{
    MyLearnPairBoxSize square{110, 100, 0, 0};
    square.updateSizes(false);
    EXPECT_EQ(square.imageSize, 33);
    EXPECT_DOUBLE_EQ(square.textSize, 104.0 / 5);
    MyLearnPairBoxSize tall{130, 100, 0, 0};
    tall.updateSizes(false);
    EXPECT_EQ(tall.imageSize, 65);
    EXPECT_DOUBLE_EQ(tall.textSize, 124.0 / 4);
}

} // namespace
