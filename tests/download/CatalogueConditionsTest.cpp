#include "blog/MyDownloadBlog.h"
#include "db/MySysDataDbSQL.h"
#include "download/MyDownloadSite.h"
#include "prgutil/AppUtil.h"
#include "util/MyHTMLParser.h"

#include "prgutil/MyDbUtil.h"
#include "support/FixedEnvironment.h"
#include "support/SysDataDbFixture.h"
#include "support/TableFileFixture.h"
#include "support/TestName.h"
#include "support/UiLanguage.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Text = std::optional<QString>;

Text text(const char *value) { return value ? Text(QString::fromUtf8(value)) : std::nullopt; }

struct ListCase {
    const char *name;
    const char *allowed, *excluded, *values;
    bool ok;
};

class ListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListTest, DecidesAsTheListsSay)
{
    const ListCase &c = GetParam();
    EXPECT_EQ(MyDownloadSite::isOk(text(c.allowed), text(c.excluded), text(c.values)), c.ok);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListTest, ::testing::Values(
    ListCase{"allowed piece matches ignoring case", "hu|de", nullptr, "HU", true},
    ListCase{"allowed list without the value", "en", nullptr, "hu", false},
    ListCase{"allowed list decides alone", "en", "hu", "hu", false},
    ListCase{"excluded list not looked at beside an allowed one", "hu", "hu", "hu", true},
    ListCase{"excluded list names the value", nullptr, "hu|de", "de", false},
    ListCase{"excluded list without the value", nullptr, "hu|de", "en", true},
    ListCase{"nothing asked of absent values", nullptr, nullptr, nullptr, true},
    ListCase{"allowed list against absent values", "hu", nullptr, nullptr, false},
    ListCase{"excluded list against absent values", nullptr, "hu", nullptr, false},
    ListCase{"no lists", nullptr, nullptr, "hu", true},
    ListCase{"empty allowed list has no pieces", "", nullptr, "hu", false},
    ListCase{"values hold several pieces", "B1", nullptr, "A1|b1", true},
    ListCase{"all-mode met with the empty piece", "A1|||B1", nullptr, "A1||B1", true},
    ListCase{"all-mode lacks the empty piece", "A1|||B1", nullptr, "A1|B1", false},
    ListCase{"all-mode lacks a code", "A1|||B1", nullptr, "A1||", false}),
    [](const auto &info) { return testName(info.param.name); });

struct PlatformCase {
    const char *name;
    const char *platforms, *excluded;
    bool ok;
};

class PlatformTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformTest, NamesThisPlatform)
{
    const PlatformCase &c = GetParam();
    EXPECT_EQ(MyDownloadSite::isPlatformOk(text(c.platforms), text(c.excluded)), c.ok);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformTest, ::testing::Values(
    PlatformCase{"pc", "PC", nullptr, true}, PlatformCase{"windows in lower case", "windows", nullptr, true},
    PlatformCase{"all", "All", nullptr, true}, PlatformCase{"android and ios", "Android|iOS", nullptr, false},
    PlatformCase{"mac", "Mac", nullptr, false}, PlatformCase{"linux is not this platform's name", "Linux", nullptr,
                                                             false},
    PlatformCase{"excluded linux", nullptr, "Linux", true}, PlatformCase{"excluded pc", nullptr, "PC", false},
    PlatformCase{"allowed and excluded", "all", "windows", false}, PlatformCase{"no lists", nullptr, nullptr, true}),
    [](const auto &info) { return testName(info.param.name); });

class InstallationConditionsTest : public SysDataDbFixture {
protected:
    void TearDown() override
    {
        forgetUiLanguage();
        SysDataDbFixture::TearDown();
    }
    static void signIn(const QString &email) { AppUtil::getSysDataDb().setProperty(u"USEREMAIL"_s, email); }
    // The first start tag of a text.
    static bool accepted(const QString &tag)
    {
        MyHTMLParser parser;
        parser.parse(tag);
        return MyDownloadBlog::isImportedElemOk(*parser.elements()->get(0));
    }
};

TEST_F(InstallationConditionsTest, FixedValuesOfThisPlatform)
{
    EXPECT_TRUE(MyDownloadSite::isLocaleOk(u"en_US"_s, std::nullopt));
    EXPECT_FALSE(MyDownloadSite::isLocaleOk(u"hu_HU"_s, std::nullopt));
    EXPECT_FALSE(MyDownloadSite::isCountry3Ok(u"HUN"_s, std::nullopt));
    EXPECT_TRUE(MyDownloadSite::isCountry3Ok(std::nullopt, u"HUN"_s));
    environment().setLocaleName(u"de_DE"_s);
    EXPECT_TRUE(MyDownloadSite::isCountryOk(u"AT|de"_s, std::nullopt));
    EXPECT_TRUE(MyDownloadSite::isHostLangOk(u"de"_s, std::nullopt));
    EXPECT_FALSE(MyDownloadSite::isLocaleOk(u"de_DE"_s, std::nullopt)) << "the locale test knows only en_US";
}

TEST_F(InstallationConditionsTest, TheEmailListsNeedAnAccount)
{
    EXPECT_FALSE(MyDownloadSite::isEmailOk(u"ann@example.org"_s, std::nullopt));
    EXPECT_FALSE(MyDownloadSite::isEmailOk(std::nullopt, u"ann@example.org"_s));
    signIn(u"Ann@Example.org"_s);
    EXPECT_TRUE(MyDownloadSite::isEmailOk(u"bob@example.org|ann@example.org"_s, std::nullopt));
    EXPECT_FALSE(MyDownloadSite::isEmailOk(std::nullopt, u"ann@example.org"_s));
}

TEST_F(InstallationConditionsTest, TheLanguageListsTakeTheirOwnLanguage)
{
    useUiLanguage(u"hu"_s);
    environment().setLocaleName(u"de_DE"_s);
    MyLanguageUtil::resetLocaleLanguage();
    EXPECT_TRUE(MyDownloadSite::isLangOk(u"de"_s, std::nullopt)) << "the main language is the locale's";
    EXPECT_TRUE(MyDownloadSite::isPrgLangOk(u"hu"_s, std::nullopt));
    EXPECT_FALSE(MyDownloadSite::isPrgLangOk(u"de"_s, std::nullopt));
    EXPECT_TRUE(MyDownloadSite::isLangOk(u"en"_s, std::nullopt, u"en"_s));
    MyLanguageUtil::resetLocaleLanguage();
}

TEST_F(InstallationConditionsTest, TheModuleListsTakeTheOpenModuleFiles)
{
    const QString folder = MyDbUtil::getDatabasePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    writeTableFile(folder + u"/A1.wl"_s, moduleDescription(u"A1"_s, {u"10001"_s}));
    writeTableFile(folder + u"/ENHU.wdic"_s, moduleDescription(u"ENHU"_s, {u"20001"_s}));
    MyDbUtil::resetRegistry();
    EXPECT_TRUE(MyDownloadSite::isModuleDownloadedOk(u"B2|enhu"_s, std::nullopt));
    EXPECT_FALSE(MyDownloadSite::isModuleDownloadedOk(u"B2"_s, std::nullopt));
    EXPECT_FALSE(MyDownloadSite::isModuleDownloadedOk(std::nullopt, u"a1"_s));
    MyDbUtil::resetRegistry();
}

struct ElementCase {
    const char *name;
    const char *tag;
    bool withAccount;
    bool accepted;
};

class ElementFilterTest : public InstallationConditionsTest, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(ElementFilterTest, AcceptsOnlyWhatIsMeantForThisInstallation)
{
    const ElementCase &c = GetParam();
    useUiLanguage(u"hu"_s);
    if (c.withAccount)
        signIn(u"ann@example.org"_s);
    EXPECT_EQ(accepted(QString::fromUtf8(c.tag)), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Elements, ElementFilterTest, ::testing::Values(
    ElementCase{"no conditions", "<item name=\"x\">", false, true},
    ElementCase{"empty attributes set no condition", R"(<item lang="" platform="" emailempty="">)", false, true},
    ElementCase{"main language", R"(<item lang="en|hu">)", false, true},
    ElementCase{"other language", R"(<item LANG="de">)", false, false},
    ElementCase{"main language excluded", R"(<item notlang="hu">)", false, false},
    ElementCase{"ui language excluded", R"(<item notprglang="HU">)", false, false},
    ElementCase{"host language", R"(<item hostlang="en">)", false, true},
    ElementCase{"locale", R"(<item notlocale="en_US">)", false, false},
    ElementCase{"platform android only", R"(<item platform="Android">)", false, false},
    ElementCase{"platform excluded", R"(<item notPlatform="Windows">)", false, false},
    ElementCase{"maximum 9.9.0 rejects", R"(<item maximumprogramversion="9.9.0">)", false, false},
    ElementCase{"minimum 9.9.0 accepts", R"(<item minimumprogramversion="9.9.0">)", false, true},
    ElementCase{"minimum 10.0.1 rejects", R"(<item minimumprogramversion="10.0.1">)", false, false},
    ElementCase{"maximum 10.0.0 accepts", R"(<item maximumprogramversion="10.0.0">)", false, true},
    ElementCase{"mobile version bounds have no effect", R"(<item minimumandroidprogramversion="99.0.0">)", false,
                true},
    ElementCase{"email without an account", R"(<item email="ann@example.org">)", false, false},
    ElementCase{"email of the account", R"(<item email="ann@example.org">)", true, true},
    ElementCase{"email excluded", R"(<item notemail="ann@example.org">)", true, false},
    ElementCase{"country of the locale", R"(<item country="US">)", false, true},
    ElementCase{"country excluded", R"(<item notcountry="us">)", false, false},
    ElementCase{"country3 unknown here", R"(<item country3="USA">)", false, false},
    ElementCase{"no module downloaded", R"(<item moduledownloaded="A1">)", false, false},
    ElementCase{"no module to exclude", R"(<item notmoduledownloaded="A1">)", false, true},
    ElementCase{"emailempty yes without account", R"(<item emailempty="YES">)", false, true},
    ElementCase{"emailempty yes with account", R"(<item emailempty="yes">)", true, false},
    ElementCase{"emailempty no without account", R"(<item emailempty="no">)", false, false},
    ElementCase{"emailempty no with account", R"(<item emailempty="No">)", true, true},
    ElementCase{"emailempty other value", R"(<item emailempty="maybe">)", false, true}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
