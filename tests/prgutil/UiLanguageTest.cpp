#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyLanguageUtil.h"

#include "support/FixedEnvironment.h"
#include "support/QtPrinters.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "support/UiLanguage.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct StoredLanguageCase {
    const char *name;
    std::optional<QString> stored;
    QString expected;
};

class StartupLanguageCheckTest : public SysDataDbFixture,
                                 public ::testing::WithParamInterface<StoredLanguageCase> {};

TEST_P(StartupLanguageCheckTest, KeepsOfferedCodesAndOtherwiseStoresHungarian)
{
    const auto &c = GetParam();
    if (c.stored)
        AppUtil::getSysDataDb().setDbParameter(u"LANGUAGE"_qs, c.stored);
    MyLanguageUtil::initCurLocale();
    EXPECT_EQ(AppUtil::getSysDataDb().getProperty(u"LANGUAGE"_qs), c.expected);
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, StartupLanguageCheckTest,
    ::testing::Values(StoredLanguageCase{"missing", std::nullopt, u"hu"_qs},
                      StoredLanguageCase{"empty", u""_qs, u"hu"_qs},
                      StoredLanguageCase{"german is not offered", u"de"_qs, u"hu"_qs},
                      StoredLanguageCase{"codes are exact", u"EN"_qs, u"hu"_qs},
                      StoredLanguageCase{"english kept", u"en"_qs, u"en"_qs},
                      StoredLanguageCase{"hungarian kept", u"hu"_qs, u"hu"_qs}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(SysDataDbFixture, TheCheckLeavesAHeldCodeAlone)
{
    AppUtil::getSysDataDb().setDbParameter(u"LANGUAGE"_qs, u"de"_qs);
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"de");
    MyLanguageUtil::initCurLocale();
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"de");
    MyLanguageUtil::resetCurLanguageCode();
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"hu");
}

struct LocaleCase {
    const char *name;
    QString locale;
    QString uiCode;
    QString localeLanguage;
    QString mainLanguage;
};

class LocaleLanguageTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    void TearDown() override
    {
        MyLanguageUtil::resetLocaleLanguage();
        forgetUiLanguage();
    }
};

TEST_P(LocaleLanguageTest, ServerRepliesFollowTheLocaleUnlessItIsEnglish)
{
    const auto &c = GetParam();
    installFixedEnvironment().setLocaleName(c.locale);
    MyLanguageUtil::setLanguageSettingReader([code = c.uiCode] { return code; });
    EXPECT_EQ(MyLanguageUtil::getLocaleLanguage(), c.localeLanguage);
    EXPECT_EQ(MyLanguageUtil::getMainLanguage(), c.mainLanguage);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleLanguageTest,
    ::testing::Values(LocaleCase{"english locale gives the ui code", u"en_US"_qs, u"hu"_qs, u"en"_qs, u"hu"_qs},
                      LocaleCase{"german locale wins", u"de_AT"_qs, u"hu"_qs, u"de"_qs, u"de"_qs},
                      LocaleCase{"name without underscore is whole", u"sk"_qs, u"en"_qs, u"sk"_qs, u"sk"_qs},
                      LocaleCase{"cut at the first underscore", u"sr_Latn_RS"_qs, u"en"_qs, u"sr"_qs, u"sr"_qs}),
    [](const auto &info) { return testName(info.param.name); });

TEST(MyLanguageUtilCodesTest, OfferedCodesNamesAndTable)
{
    EXPECT_EQ(MyLanguageUtil::getLanguageCodes(), (QStringList{u"en"_qs, u"hu"_qs}));
    EXPECT_EQ(MyLanguageUtil::getLanguageCodePos(u"en"_qs), 0);
    EXPECT_EQ(MyLanguageUtil::getLanguageCodePos(u"hu"_qs), 1);
    EXPECT_EQ(MyLanguageUtil::getLanguageCodePos(u"de"_qs), -1);
    EXPECT_EQ(MyLanguageUtil::getLangName(u"iw"_qs), u"he");
    EXPECT_EQ(MyLanguageUtil::getLangName(u"in"_qs), u"id");
    EXPECT_EQ(MyLanguageUtil::getLangName(u"en"_qs), u"en");
    EXPECT_EQ(MyLanguageUtil::getDefStudyLanguage(), u"en");
    const auto languages = MyLanguageUtil::getLanguages();
    EXPECT_EQ(languages->size(), 37);
    EXPECT_EQ(languages->get(u"iw"_qs), u"Hebrew");
    EXPECT_EQ(languages->get(u"nb"_qs), u"Norwegian Bokmål");
}

} // namespace
