#include "prgutil/MyRegUtil.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(MyRegUtilTest, VersionTextsAreDottedWholeNumbers)
{
    for (const QString &text : {u"10.0.0"_qs, u"9"_qs, u"010.01"_qs})
        EXPECT_TRUE(MyRegUtil::isVersion(text)) << text.toStdString();
    for (const QString &text : {u""_qs, u"10.0.beta"_qs, u"10..0"_qs, u"-1.0"_qs, u"ten"_qs, u"10.0."_qs})
        EXPECT_FALSE(MyRegUtil::isVersion(text)) << text.toStdString();
}

TEST(MyRegUtilTest, ProgramVersions)
{
    EXPECT_EQ(MyRegUtil::getProgramFullVersion(), u"10.0.0");
    EXPECT_EQ(MyRegUtil::getProgramVersion(), u"10.0");
    EXPECT_EQ(MyRegUtil::getProgramVersionToCompare(u"9.8.0"_qs), u"09.8.0");
    EXPECT_EQ(MyRegUtil::getProgramVersionToCompare(u"10.0.0"_qs), u"10.0.0");
}

} // namespace
