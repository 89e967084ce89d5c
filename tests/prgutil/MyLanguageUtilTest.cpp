#include "prgutil/MyLanguageUtil.h"
#include "util/MyException.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class MyLanguageUtilTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        MyLanguageUtil::setLanguageSettingReader(nullptr);
        MyLanguageUtil::resetCurLanguageCode();
    }
};

TEST_F(MyLanguageUtilTest, EnglishAndNothingHeldBeforeTheDatabaseOpens)
{
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"en");
    int reads = 0;
    MyLanguageUtil::setLanguageSettingReader([&reads] {
        ++reads;
        return u"hu"_qs;
    });
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"hu");
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"hu");
    EXPECT_EQ(reads, 1);
}

TEST_F(MyLanguageUtilTest, ResetTakesTheNewlyStoredCode)
{
    QString stored = u"hu"_qs;
    MyLanguageUtil::setLanguageSettingReader([&stored] { return stored; });
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"hu");
    stored = u"en"_qs;
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"hu");
    MyLanguageUtil::resetCurLanguageCode();
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"en");
    stored = u""_qs;  // an empty stored value is taken as it is
    MyLanguageUtil::resetCurLanguageCode();
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"");
}

TEST_F(MyLanguageUtilTest, AFailingReadGivesAndHoldsHungarian)
{
    int reads = 0;
    MyLanguageUtil::setLanguageSettingReader([&reads]() -> QString {
        ++reads;
        throw MySqliteError(u"disk I/O error"_qs);
    });
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"hu");
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"hu");
    EXPECT_EQ(reads, 1);
}

} // namespace
