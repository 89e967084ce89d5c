#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"

#include "support/QtPrinters.h"
#include "support/SysDataDbFixture.h"
#include "support/UiLanguage.h"

#include <gtest/gtest.h>

namespace {

class MyHomePageUtilTest : public SysDataDbFixture {
protected:
    void TearDown() override
    {
        forgetUiLanguage();
        SysDataDbFixture::TearDown();
    }
};

TEST_F(MyHomePageUtilTest, BuiltInAddressesUseHttpsInEveryLanguage)
{
    for (const QString &code : {u"hu"_qs, u"en"_qs, u""_qs}) {
        useUiLanguage(code);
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

TEST_F(MyHomePageUtilTest, TheSettingsPointTheAddressesElsewhere)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    // Unset and empty settings give the defaults.
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting), u""_qs);
    EXPECT_EQ(MyHomePageUtil::getMyHomePage(), MyHomePageUtil::defaultSiteAddress());
    EXPECT_EQ(MyHomePageUtil::getSyncServerAddress(), MyHomePageUtil::defaultSyncServerAddress());
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting), u"http://127.0.0.1:8080/"_qs);
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting), u"http://127.0.0.1:9090"_qs);
    EXPECT_EQ(MyHomePageUtil::getMyHomePage(), u"http://127.0.0.1:8080");
    EXPECT_EQ(MyHomePageUtil::getMyWWWHomePage(), u"127.0.0.1:8080");
    EXPECT_EQ(MyHomePageUtil::getMyHomePagePrivacyPolicy(), u"http://127.0.0.1:8080/index.php/privacy-policy");
    EXPECT_EQ(MyHomePageUtil::getSyncServerAddress(), u"http://127.0.0.1:9090/");
    // Before the database opens, and after it closes, the defaults serve.
    AppUtil::closeSysDataDb();
    EXPECT_EQ(MyHomePageUtil::getMyHomePage(), MyHomePageUtil::defaultSiteAddress());
}

TEST_F(MyHomePageUtilTest, TheServerOfARunServesInPlaceOfTheSettingsAndIsStoredNowhere)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting), u"http://127.0.0.1:8080"_qs);
    MyHomePageUtil::setRunServerAddress(u"http://127.0.0.1:4711"_qs);
    EXPECT_EQ(MyHomePageUtil::getMyHomePage(), u"http://127.0.0.1:4711");
    EXPECT_EQ(MyHomePageUtil::getMyRegHomePage(), u"http://127.0.0.1:4711");
    EXPECT_EQ(MyHomePageUtil::getSyncServerAddress(), u"http://127.0.0.1:4711/");
    EXPECT_EQ(storedProperty(QString::fromLatin1(MyHomePageUtil::siteAddressSetting)), u"http://127.0.0.1:8080"_qs);
    EXPECT_EQ(storedProperty(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting)), std::nullopt);
    MyHomePageUtil::setRunServerAddress(QString());
    EXPECT_EQ(MyHomePageUtil::getMyHomePage(), u"http://127.0.0.1:8080");
    EXPECT_EQ(MyHomePageUtil::getSyncServerAddress(), MyHomePageUtil::defaultSyncServerAddress());
}

} // namespace
