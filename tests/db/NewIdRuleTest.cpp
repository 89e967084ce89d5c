// Every record kind of the system database takes its id by one rule: -1 or 0 takes the next id
// (the largest so far plus one), any other id is kept.

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "util/MyUtilDate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

QString nth(const char16_t *prefix, int n) { return QString::fromUtf16(prefix) + QString::number(n); }

struct IdCase {
    const char *name;
    int64_t (*insert)(int64_t id, int n);  // the n-th record of the kind, under id
    int64_t (*nextId)();
};

class NewIdRule : public SysDataDbFixture, public ::testing::WithParamInterface<IdCase> {};

TEST_P(NewIdRule, MinusOneOrZeroTakeTheNextIdAndAnyOtherIdIsKept)
{
    const IdCase &c = GetParam();
    EXPECT_EQ(c.insert(-1, 1), 1);
    EXPECT_EQ(c.insert(0, 2), 2);
    EXPECT_EQ(c.insert(7, 3), 7);
    EXPECT_EQ(c.insert(-1, 4), 8) << "after the largest id";
    EXPECT_EQ(c.nextId(), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Records, NewIdRule,
    ::testing::Values(
        IdCase{"download lists",
               [](int64_t id, int n) {
                   return db().setDownload(id, nth(u"https://example.org/", n), u"<s/>"_s, std::nullopt);
               },
               [] { return db().getDownloadNextId(); }},
        IdCase{"download entries",
               [](int64_t id, int n) {
                   MySysDataDbSQL::DownloadDetailValues values;
                   values.moduleCode = nth(u"M", n);
                   values.lang = u"en"_s;
                   values.moduleDate = *MyUtilDate::getInstallDateTime(u"2024-03-01 08:00:00"_s);
                   return db().setDownloadDetail2(3, id, values);
               },
               [] { return db().getDownloadDetailNextId(); }},
        IdCase{"recommendations",
               [](int64_t id, int n) {
                   MySysDataDbSQL::RecommValues values;
                   values.groupName = u"Travel"_s;
                   values.name = nth(u"Airport ", n);
                   return db().setRecomm(id, values);
               },
               [] { return db().getRecommNextId(); }},
        IdCase{"news messages",
               [](int64_t id, int n) {
                   MySysDataDbSQL::BlogValues values;
                   values.code = nth(u"N", n);
                   values.receivedDate = *MyUtilDate::getInstallDateTime(u"2024-05-01 10:00:00"_s);
                   return db().setBlog(id, values);
               },
               [] { return db().getBlogNextId(); }}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
