#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyLanguageUtil.h"

#include "support/FixedEnvironment.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class MyHomePageUtilTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        MyLanguageUtil::setLanguageSettingReader(nullptr);
        MyLanguageUtil::resetCurLanguageCode();
    }
    static void useLanguage(const QString &code)
    {
        MyLanguageUtil::setLanguageSettingReader([code] { return code; });
        MyLanguageUtil::resetCurLanguageCode();
    }
};

TEST_F(MyHomePageUtilTest, BuiltInAddressesUseHttpsInEveryLanguage)
{
    installFixedEnvironment();
    for (const QString &code : {u"hu"_qs, u"en"_qs, u""_qs}) {
        useLanguage(code);
        EXPECT_EQ(MyHomePageUtil::getMyHomePage(), u"https://www.lexora.example");
        EXPECT_EQ(MyHomePageUtil::getMyHomePage2(code, true), MyHomePageUtil::getMyHomePage());
        EXPECT_EQ(MyHomePageUtil::getMyRegHomePage(), MyHomePageUtil::getMyHomePage());
        EXPECT_EQ(MyHomePageUtil::getMyWWWHomePage(), u"www.lexora.example");
        EXPECT_EQ(MyHomePageUtil::getMyShortHomePage(code), u"lexora.example");
        EXPECT_EQ(MyHomePageUtil::getMyShortHomePage(std::nullopt), u"lexora.example");
    }
    EXPECT_EQ(MyHomePageUtil::getMyHomePagePrivacyPolicy(), u"https://www.lexora.example/index.php/privacy-policy");
    EXPECT_TRUE(MyHomePageUtil::getMyFacebook().startsWith(u"https://"_qs));
    EXPECT_EQ(MyHomePageUtil::getSyncServerAddress(), u"https://sync.lexora.example/");
}

TEST_F(MyHomePageUtilTest, TheEnvironmentPointsTheAddressesElsewhere)
{
    FixedEnvironment &environment = installFixedEnvironment();
    environment.setVariable(QString::fromLatin1(MyHomePageUtil::siteAddressVariable), u"http://127.0.0.1:8080/"_qs);
    environment.setVariable(QString::fromLatin1(MyHomePageUtil::syncServerAddressVariable), u"http://127.0.0.1:9090"_qs);
    EXPECT_EQ(MyHomePageUtil::getMyHomePage(), u"http://127.0.0.1:8080");
    EXPECT_EQ(MyHomePageUtil::getMyWWWHomePage(), u"127.0.0.1:8080");
    EXPECT_EQ(MyHomePageUtil::getMyHomePagePrivacyPolicy(), u"http://127.0.0.1:8080/index.php/privacy-policy");
    EXPECT_EQ(MyHomePageUtil::getSyncServerAddress(), u"http://127.0.0.1:9090/");
}

} // namespace
