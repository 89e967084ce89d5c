#include "prgutil/FontProperty.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Setting {
    const char16_t *name;
    const char16_t *value;
};

struct ColorCase {
    const char *name;
    std::vector<Setting> settings;
    int64_t background;
    int64_t foreground;
};

class FontPropertyColors : public SysDataDbFixture, public ::testing::WithParamInterface<ColorCase> {
protected:
    void TearDown() override
    {
        FontProperty::clearProgramColors();
        SysDataDbFixture::TearDown();
    }
};

TEST_P(FontPropertyColors, ReadsTheColourGroupsFromSettings)
{
    for (const Setting &setting : GetParam().settings)
        AppUtil::getSysDataDb().setProperty(QString::fromUtf16(setting.name), QString::fromUtf16(setting.value));
    AppUtil::getSysDataDb();  // open also without settings, so they are read
    EXPECT_EQ(FontProperty::getProgramBackground(), GetParam().background);
    EXPECT_EQ(FontProperty::getProgramForeground(), GetParam().foreground);
}

INSTANTIATE_TEST_SUITE_P(Settings, FontPropertyColors, ::testing::Values(
    ColorCase{"no settings give the defaults", {}, 0xFFFFFFFF, 0xFF000000},
    ColorCase{"red alone gives a colour without alpha", {{u"PROGRAMFOREGROUND_FOREGROUND_RED", u"255"}},
              0xFFFFFFFF, 0x00FF0000},
    ColorCase{"components keep their low 8 bits",
              {{u"PROGRAMBACKGROUND_BACKGROUND_RED", u"300"}, {u"PROGRAMBACKGROUND_BACKGROUND_GREEN", u"0"},
               {u"PROGRAMBACKGROUND_BACKGROUND_BLUE", u"0"}},
              0x002C0000, 0xFF000000},
    ColorCase{"without red the default",
              {{u"PROGRAMBACKGROUND_BACKGROUND_GREEN", u"10"}, {u"PROGRAMBACKGROUND_BACKGROUND_BLUE", u"20"}},
              0xFFFFFFFF, 0xFF000000},
    ColorCase{"not numbers count as 0",
              {{u"PROGRAMBACKGROUND_BACKGROUND_RED", u"x"}, {u"PROGRAMBACKGROUND_BACKGROUND_GREEN", u"128"},
               {u"PROGRAMBACKGROUND_BACKGROUND_BLUE", u"1.5"}},
              0x00008000, 0xFF000000},
    ColorCase{"the other group's keys do not count", {{u"PROGRAMBACKGROUND_FOREGROUND_RED", u"255"}},
              0xFFFFFFFF, 0xFF000000}),
    [](const auto &info) { return testName(info.param.name); });

class FontPropertyTest : public SysDataDbFixture {
protected:
    void TearDown() override
    {
        FontProperty::clearProgramColors();
        SysDataDbFixture::TearDown();
    }
};

TEST_F(FontPropertyTest, BeforeTheDatabaseOpensTheDefaultIsKeptOnlyUntilTheCacheIsEmptied)
{
    EXPECT_EQ(FontProperty::getProgramBackground(), 0xFFFFFFFF);
    EXPECT_FALSE(AppUtil::isSysDataDbOpen()) << "asking never opens the database";
    EXPECT_FALSE(QFile::exists(sysDataDbPath()));

    AppUtil::getSysDataDb().setProperty(u"PROGRAMBACKGROUND_BACKGROUND_RED"_s, u"1"_s);
    EXPECT_EQ(FontProperty::getProgramBackground(), 0xFFFFFFFF) << "kept until emptied";
    FontProperty::clearProgramColors();
    EXPECT_EQ(FontProperty::getProgramBackground(), 0x00010000);
}

TEST_F(FontPropertyTest, FontOfAGroupIsSetUpWhenItsNameSettingExists)
{
    EXPECT_FALSE(FontProperty::isInitializedFont(u"PROGRAMBACKGROUND"_s)) << "closed database";
    AppUtil::getSysDataDb();
    EXPECT_FALSE(FontProperty::isInitializedFont(u"PROGRAMBACKGROUND"_s));
    AppUtil::getSysDataDb().setProperty(u"PROGRAMBACKGROUND_FONT_NAME"_s, u""_s);
    EXPECT_TRUE(FontProperty::isInitializedFont(u"PROGRAMBACKGROUND"_s)) << "any text, also an empty one";
    AppUtil::getSysDataDb().setProperty(u"PROGRAMFOREGROUND_FONT_NAME"_s, u"DejaVu Sans"_s);
    EXPECT_EQ(FontProperty::getPropertyFontName(u"PROGRAMFOREGROUND"_s), u"DejaVu Sans"_s);
}

} // namespace
