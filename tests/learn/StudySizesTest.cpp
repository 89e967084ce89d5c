// The exercise pages' sizes and indicators: text sizes by TEXTSIZE and base, the picture box by
// IMAGESIZE and orientation, the known icons and the progress bar.

#include "learn/MyLearnExerciseSizes.h"

#include "StudyPageFixture.h"

#include "db/MyWordData.h"
#include "prgutil/SpecUtil.h"
#include "support/TestName.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/TextView.h"
#include "util/MyColor.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TextCase {
    const char *name;
    const char16_t *textSize;
    double tell;        // base 20
    double recognizer;  // base 16
};

class TextSizes : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextSizes, AreTheBaseTimesTheFactorOfTheSetting)
{
    TextView tellText, recognizerText;
    MyLearnExerciseSizes tell({{{&tellText}}});
    MyLearnExerciseSizes recognizer({{{&recognizerText}}, nullptr, nullptr, false, false, std::nullopt});
    MyLearnProperties session;
    session.textSize = QString::fromUtf16(GetParam().textSize);
    tell.setImageAndTextSize(session, nullptr);
    recognizer.setImageAndTextSize(session, nullptr);
    EXPECT_NEAR(tellText.textSize, GetParam().tell, 1e-9);
    EXPECT_NEAR(recognizerText.textSize, GetParam().recognizer, 1e-9);
    EXPECT_EQ(recognizer.baseTextSize(), 16) << "its meaning view had no size yet";
}

INSTANTIATE_TEST_SUITE_P(Settings, TextSizes,
                         ::testing::Values(TextCase{"XS", u"XS", 14, 11.2}, TextCase{"S", u"S", 20, 16},
                                           TextCase{"M", u"M", 26, 20.8}, TextCase{"L", u"L", 32, 25.6},
                                           TextCase{"XL", u"XL", 38, 30.4},
                                           TextCase{"unknown value as S", u"XXL", 20, 16}),
                         [](const auto &info) { return testName(info.param.name); });

TEST(TextSizes, TheBaseIsTakenOnceAndExtraFactorsMultiply)
{
    TextView word, typed;
    MyLearnExerciseSizes sizes({{{&word}, {&typed, [] { return 1.6; }}}});
    MyLearnProperties session;
    session.textSize = u"M"_s;
    sizes.setImageAndTextSize(session, nullptr);
    EXPECT_NEAR(typed.textSize, 20 * 1.3 * 1.6, 1e-9);
    session.textSize = u"S"_s;
    sizes.setImageAndTextSize(session, nullptr);
    EXPECT_NEAR(word.textSize, 20, 1e-9);
}

struct PictureCase {
    const char *name;
    const char16_t *imageSize;
    bool portrait;
    bool landscapeRule;
    int64_t width, height;
};

class PictureSizes : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureSizes, TakeAShareOfTheShorterSide)
{
    const PictureCase &c = GetParam();
    EXPECT_EQ(MyLearnExerciseSizes::pictureSize(QString::fromUtf16(c.imageSize), 800, c.portrait, c.landscapeRule),
              std::make_pair(c.width, c.height));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PictureSizes,
    ::testing::Values(PictureCase{"M portrait", u"M", true, false, 480, 320},
                      PictureCase{"M landscape without the rule", u"M", false, false, 480, 320},
                      PictureCase{"M landscape with the rule", u"M", false, true, 320, 213},
                      PictureCase{"XS", u"XS", true, false, 320, 213}, PictureCase{"XL", u"XL", true, false, 640, 426},
                      PictureCase{"unknown value the whole side", u"big", true, false, 800, 533},
                      PictureCase{"unknown value in landscape", u"big", false, true, 533, 355}),
    [](const auto &info) { return testName(info.param.name); });

class StudyIndicators : public StudyPageFixture {
protected:
    TextView text;
    ImageView picture, knownIcon;
    LinearLayout holder;
    ProgressBar bar;
    MyLearnExerciseSizes sizes{{{{&text}}, &picture, &holder, true, false, 20, {&knownIcon}, &bar}};
};

TEST_F(StudyIndicators, SizeZeroHidesThePictureEvenWhenTheWordHasOne)
{
    putModule({{u"1"_s, u"red"_s, u"piros"_s, QString(), QString(), false, false, 1}});
    MyWordData word(u"1"_s);
    word.initFull();
    ASSERT_TRUE(word.hasImage(0));
    MyLearnProperties session;
    session.imageSize = u"0"_s;
    sizes.setImageAndTextSize(session, nullptr);
    sizes.fillImage(session, &word, 0, nullptr);
    EXPECT_EQ(picture.visibility, View::GONE);
    EXPECT_EQ(holder.visibility, View::GONE);

    session.imageSize = u"M"_s;
    sizes.setImageAndTextSize(session, nullptr);
    sizes.fillImage(session, &word, 0, nullptr);
    EXPECT_EQ(picture.visibility, View::VISIBLE);
    EXPECT_EQ(holder.visibility, View::VISIBLE);
    EXPECT_EQ(picture.layout_width, 360) << "0.6 of the shorter side of 800 x 600, before any window";
    EXPECT_EQ(holder.layout_height, 240);
    sizes.fillImage(session, &word, 1, nullptr);
    EXPECT_EQ(holder.visibility, View::GONE) << "no picture at that meaning";
}

TEST_F(StudyIndicators, AKnownWordShowsItsCheckedLevelAndAnUnknownOneNoIcon)
{
    addWord(u"W==a==b"_s, {u"CUSTOM/L"_s});
    db->setLearnWordKnownAndChecked(u"W==a==b"_s, true, std::nullopt);
    db->execSQL(u"UPDATE learnword SET checked_count=7 WHERE word_code='W==a==b'"_s, {});
    sizes.updateWordKnownImageView(u"W==a==b"_s);
    EXPECT_EQ(knownIcon.visibility, View::VISIBLE);
    ASSERT_TRUE(knownIcon.image);
    EXPECT_EQ(*knownIcon.image, SpecUtil::getAssetImage(u"icon_learn_known_5"_s));

    addWord(u"W==c==d"_s, {u"CUSTOM/L"_s});
    db->execSQL(u"UPDATE learnword SET checked_count=7 WHERE word_code='W==c==d'"_s, {});
    sizes.updateWordKnownImageView(u"W==c==d"_s);
    EXPECT_EQ(knownIcon.visibility, View::GONE) << "whatever its checked count";
}

TEST_F(StudyIndicators, TheBarRunsFromEmptyToFullAndIsBrownWhenEmbedded)
{
    sizes.fillCurProgressBar(0, 0, false);
    EXPECT_EQ(bar.value, 0.0);
    EXPECT_EQ(bar.valueColor, MyColor::MyGreen4.rgba());
    EXPECT_EQ(bar.backgroundColor, MyColor::MyWhite1.rgba());
    sizes.fillCurProgressBar(25, 25, true);
    EXPECT_EQ(bar.value, 1.0);
    EXPECT_EQ(bar.valueColor, MyColor::MyBrown6.rgba());
}

} // namespace
