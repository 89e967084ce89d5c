// Choose's prompt: smaller for a text over 100 characters, and smaller again under the picture
// that stands above it when the meaning is asked.

#include "QuizPageFixture.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct PromptCase {
    const char *name;
    int englishLength;
    bool englishFirst;  // ENHUMODE
    double size;        // the base 20 at text size "S"
};

class ChoosePromptSize : public QuizPageFixture, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(ChoosePromptSize, FollowsTheTextAndThePicture)
{
    const PromptCase &c = GetParam();
    const QString english = u"a"_s + QString(c.englishLength - 1, u'b');
    putModule({{u"100"_s, english, u"szo"_s},
               {u"101"_s, u"dog"_s, u"kutya"_s},
               {u"102"_s, u"cat"_s, u"macska"_s},
               {u"103"_s, u"bird"_s, u"madar"_s}});
    showWindow();
    auto s = session(u"LEARNCHOOSE"_s);
    s->dizeWordMode = c.englishFirst;
    const auto page = openChoose(s, quizInputs({u"100"_s}, {u"101"_s, u"102"_s, u"103"_s}));
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->enWordTextView.textSize, c.size, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, ChoosePromptSize,
    ::testing::Values(PromptCase{"100 characters English first", 100, true, 20.0},
                      PromptCase{"101 characters English first", 101, true, 16.0},
                      PromptCase{"101 characters meaning first under the picture", 101, false, 12.8},
                      PromptCase{"short meaning first under the picture", 5, false, 16.0}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
