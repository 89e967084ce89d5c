#include "db/LearnerDbFixture.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPanelResults.h"
#include "learn/MyLearnPlayExerciseLaunch.h"
#include "learn/MyLearnProperties.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Exercise = MyLearnPlayExerciseLaunch::Exercise;

struct LaunchCase {
    const char *name;
    const char16_t *token;
    Exercise exercise;
    const char16_t *mode;
    bool enHuMode, hideEn, hideHu;
};

class PlayExerciseLaunch : public LearnerDbFixture, public ::testing::WithParamInterface<LaunchCase> {
protected:
    MyLearnProperties play;
    MyVector<std::shared_ptr<MyLearnPanelResults>> round;
};

TEST_P(PlayExerciseLaunch, TakesItsModesSettingsWithTheTokensChanges)
{
    const LaunchCase &c = GetParam();
    play.moduleCategorySubCategory = MyModuleCategorySubCategory(u"CUSTOM"_s, u"L1"_s, u"Animals"_s, {});
    const auto launch = MyLearnPlayExerciseLaunch::prepare(QString::fromUtf16(c.token), play, {u"a"_s, u"b"_s}, {}, round);
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->exercise, c.exercise);
    EXPECT_EQ(launch->properties->learnMode, QString::fromUtf16(c.mode));
    EXPECT_EQ(launch->properties->dizeWordMode, c.enHuMode);
    EXPECT_EQ(launch->properties->hideEnText, c.hideEn);
    EXPECT_EQ(launch->properties->hideHuText, c.hideHu);
    EXPECT_EQ(launch->inputs->wordCodeV->toString(), u"[a, b]"_s);
    ASSERT_EQ(round.size(), 1);
    EXPECT_EQ(round.get(0), launch->results);
    EXPECT_EQ(launch->results->learnMode, QString::fromUtf16(c.token));
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, PlayExerciseLaunch,
    ::testing::Values(
        LaunchCase{"choose meaning first", u"REPEAT_LEARNCHOOSE_HUEN", Exercise::Choose, u"LEARNCHOOSE", false, false, false},
        LaunchCase{"choose without meanings", u"REPEAT_LEARNCHOOSE_DIZE_HIDEHUTEXT", Exercise::Choose, u"LEARNCHOOSE",
                   true, false, true},
        LaunchCase{"choose without English", u"REPEAT_LEARNCHOOSE_DIZE_HIDEENTEXT", Exercise::Choose, u"LEARNCHOOSE",
                   true, true, false},
        LaunchCase{"pair without meanings", u"REPEAT_LEARNPAIR_HIDEHUTEXT", Exercise::Pair, u"LEARNPAIR", true, false,
                   true},
        LaunchCase{"write from the meaning", u"REPEAT_LEARNWRITE_HUEN", Exercise::Write, u"LEARNWRITE", false, false,
                   false},
        LaunchCase{"tell", u"REPEAT_LEARNTELL", Exercise::Tell, u"LEARNTELL", true, false, false}),
    [](const auto &info) { return testName(info.param.name); });

class PlayExerciseRecords : public LearnerDbFixture {};

TEST_F(PlayExerciseRecords, ASilentSessionGivesASilentExerciseAndTheGameFlagsFollow)
{
    MyVector<std::shared_ptr<MyLearnPanelResults>> round;
    MyLearnProperties play;
    play.repeatEnWordCount = play.repeatHuWordCount = 0;
    play.repeatEnExampleCount = 3;
    play.gameMode = play.practiceMode = true;
    const auto launch = MyLearnPlayExerciseLaunch::prepare(u"REPEAT_LEARNPAIR"_s, play, {}, {}, round);
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->properties->repeatEnWordCount, 0);
    EXPECT_EQ(launch->properties->repeatHuWordCount, 0);
    EXPECT_EQ(launch->properties->repeatEnExampleCount, 3);
    EXPECT_TRUE(launch->properties->gameMode && launch->properties->practiceMode);
    EXPECT_FALSE(launch->properties->againstComputerOpponents);
    play.repeatEnWordCount = 1;
    EXPECT_NE(MyLearnPlayExerciseLaunch::prepare(u"REPEAT_LEARNPAIR"_s, play, {}, {}, round)->properties->repeatEnWordCount, 0)
        << "a voiced session leaves the exercise its own counts";
    EXPECT_FALSE(MyLearnPlayExerciseLaunch::prepare(u"CLEAR"_s, play, {}, {}, round));
    EXPECT_FALSE(MyLearnPlayExerciseLaunch::prepare(u"REPEAT_LEARNREC"_s, play, {}, {}, round));
    EXPECT_EQ(round.size(), 2);
}

} // namespace
