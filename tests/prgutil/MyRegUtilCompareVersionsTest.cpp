#include "prgutil/MyRegUtil.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase {
    const char *name;
    const char *a;
    const char *b;
    int expected;
};

class CompareVersionsTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(CompareVersionsTest, ComparesNumbersPartByPart)
{
    const VersionCase &c = GetParam();
    EXPECT_EQ(MyRegUtil::compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected);
    EXPECT_EQ(MyRegUtil::compareVersions(QString::fromLatin1(c.b), QString::fromLatin1(c.a)), -c.expected);
}

INSTANTIATE_TEST_SUITE_P(Versions, CompareVersionsTest,
    ::testing::Values(VersionCase{"ten ten above ten nine", "10.10.0", "10.9.0", 1},
                      VersionCase{"one digit major below two digits", "9.8.0", "10.0.0", -1},
                      VersionCase{"a bare major", "9", "10.0.0", -1},
                      VersionCase{"missing parts count as zero", "10.0", "10.0.0", 0},
                      VersionCase{"a later patch", "10.0.1", "10.0.0", 1},
                      VersionCase{"surrounding spaces", " 10.1 ", "10.1", 0}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
