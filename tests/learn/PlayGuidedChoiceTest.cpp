#include "learn/MyLearnPlayLoader.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

namespace {

using Candidate = MyLearnPlayLoader::Candidate;
using Today = MyLearnPlayLoader::TodayCounts;

// n candidates of the box, overdue unless said otherwise.
std::vector<Candidate> rows(int n, int64_t box, bool overdue = true) { return std::vector<Candidate>(n, {box, overdue}); }

std::vector<Candidate> operator+(std::vector<Candidate> a, const std::vector<Candidate> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ChoiceCase {
    const char *name;
    int64_t all, koc;
    std::optional<Today> today;
    std::vector<Candidate> candidates;
    bool check, learnNew;
    int kept;
    bool candidatesRead = true;
};

class GuidedChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(GuidedChoice, PicksTheModeAndTheWordsToCheck)
{
    const ChoiceCase &c = GetParam();
    bool read = false;
    const auto choice = MyLearnPlayLoader::choose(c.all, c.koc, c.today, [&] {
        read = true;
        return c.candidates;
    });
    EXPECT_EQ(choice.check, c.check);
    EXPECT_EQ(choice.learnNew, c.learnNew);
    EXPECT_EQ(qsizetype(choice.kept.size()), c.kept);
    EXPECT_EQ(read, c.candidatesRead);
}

const Today busyDay{3, 12, 200};

INSTANTIATE_TEST_SUITE_P(
    Cases, GuidedChoice,
    ::testing::Values(
        ChoiceCase{"learn new after a busy day of checking", 40, 15, busyDay, {}, false, true, 0, false},
        ChoiceCase{"four known is not below a third of twelve", 40, 15, Today{4, 12, 200}, rows(30, 3), true, false,
                   30},
        ChoiceCase{"no statistics row", 40, 15, std::nullopt, rows(30, 2), true, false, 30},
        ChoiceCase{"180 seconds are too few", 40, 15, Today{3, 12, 180}, rows(30, 2), true, false, 30},
        ChoiceCase{"koc 8 and unknown 8 learn", 16, 8, std::nullopt, {}, false, false, 0, false},
        ChoiceCase{"koc 8 and unknown 7 ask the candidates", 15, 8, std::nullopt, rows(12, 2), true, false, 12},
        ChoiceCase{"koc 11 asks the candidates", 100, 11, std::nullopt, rows(11, 2), true, false, 11},
        ChoiceCase{"15 of 26 above box 4 are removed", 40, 30, std::nullopt, rows(15, 5) + rows(11, 2), true, false,
                   11},
        ChoiceCase{"16 of 26 above box 4 stay", 40, 30, std::nullopt, rows(16, 6) + rows(10, 2), true, false, 26},
        ChoiceCase{"boxes 4 and 3 go in turn", 60, 40, std::nullopt, rows(5, 4) + rows(5, 3) + rows(11, 2), true, false,
                   11},
        ChoiceCase{"words not due go last", 60, 40, std::nullopt, rows(11, 2) + rows(6, 2, false), true, false, 11},
        ChoiceCase{"9 left and koc below unknown learn", 40, 15, std::nullopt, rows(9, 2), false, false, 0},
        ChoiceCase{"9 left and koc not below unknown check", 30, 15, std::nullopt, rows(9, 2), true, false, 9},
        ChoiceCase{"nothing left learns", 30, 20, std::nullopt, {}, false, false, 0}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
