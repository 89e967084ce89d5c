// The icon text size from the "ICONSIZE" setting, and the action-bar helpers.

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "uiutilandroid/TwinFrame.h"

#include <QApplication>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

class IconSizeFixture : public SysDataDbFixture {
protected:
    void TearDown() override
    {
        SpecUtil::forgetIconSize();
        SysDataDbFixture::TearDown();
    }
    static void store(const QString &setting) { AppUtil::getSysDataDb().setDbParameter(u"ICONSIZE"_qs, setting); }
};

struct IconSizeCase {
    const char *name;
    QString setting;
    int level;
    int fontSize;
};

class IconSize : public IconSizeFixture, public ::testing::WithParamInterface<IconSizeCase> {};

TEST_P(IconSize, TheSettingGivesItsLevelAndTextSize)
{
    const IconSizeCase &c = GetParam();
    EXPECT_EQ(SpecUtil::getIconRelativeSize2(c.setting), c.level);
    store(c.setting);
    EXPECT_EQ(SpecUtil::getIconFontSize(), c.fontSize);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, IconSize,
    ::testing::Values(IconSizeCase{"default on the desktop", u"DEFAULT"_qs, -3, 12},
                      IconSizeCase{"smallest", u"-5"_qs, -5, 10}, IconSizeCase{"minus four", u"-4"_qs, -4, 11},
                      IconSizeCase{"minus three", u"-3"_qs, -3, 12}, IconSizeCase{"minus two", u"-2"_qs, -2, 12},
                      IconSizeCase{"minus one is 0.95", u"-1"_qs, -1, 15}, IconSizeCase{"plain", u"0"_qs, 0, 16},
                      IconSizeCase{"plus one", u"+1"_qs, 1, 17}, IconSizeCase{"plus two", u"+2"_qs, 2, 18},
                      IconSizeCase{"plus three", u"+3"_qs, 3, 19}, IconSizeCase{"plus four", u"+4"_qs, 4, 20},
                      IconSizeCase{"largest", u"+5"_qs, 5, 20},
                      IconSizeCase{"a level beyond the table keeps the plain size", u"7"_qs, 7, 16},
                      IconSizeCase{"no number is level 0", u"abc"_qs, 0, 16},
                      IconSizeCase{"the marker of an unread level is only a level", u"100"_qs, 100, 16}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(IconSizeFixture, WithoutTheSettingTheDesktopDefaultServes)
{
    EXPECT_EQ(SpecUtil::getIconFontSize(), 12);
}

TEST_F(IconSizeFixture, TheSettingIsReadOncePerRun)
{
    store(u"+5"_qs);
    EXPECT_EQ(SpecUtil::getIconFontSize(), 20);
    store(u"-5"_qs);
    EXPECT_EQ(SpecUtil::getIconFontSize(), 20);
    SpecUtil::initIconRelativeSize();
    EXPECT_EQ(SpecUtil::getIconFontSize(), 10);
}

TEST(SpecUtilActionBar, HelpersSetTheMainWindowsBarForItsNextBuild)
{
    MyAppMainPanel main;
    SpecUtil::hideActionBar();
    EXPECT_FALSE(main.actionBarVisible);
    SpecUtil::showActionBar();
    EXPECT_TRUE(main.actionBarVisible);
    SpecUtil::setActionBarColorResource(QColor(0xFF, 0x98, 0x00));
    EXPECT_EQ(main.actionBarColor, QColor(0xFF, 0x98, 0x00));
    SpecUtil::setActionBarColorResource();
    EXPECT_EQ(main.actionBarColor, MyColor::MyBlue3);
}

TEST(SpecUtilActionBar, TheHeightIsThatOfAPagesTopBar)
{
    MyAppMainPanel main;
    main.start();
    main.window().resize(800, 600);
    main.window().show();
    QApplication::processEvents();
    const TwinFrame *bar = nullptr;
    for (const TwinFrame *frame : main.window().findChildren<TwinFrame *>())
        if (frame->model() && frame->model()->id == u"topBar"_qs && frame->isVisible())
            bar = frame;
    ASSERT_TRUE(bar);
    EXPECT_EQ(SpecUtil::getActionBarHeightInPx(), bar->height());
}

TEST(SpecUtilDevice, TheHtmlDeviceIdIsTheEmptyIdentifier)
{
    EXPECT_EQ(SpecUtil::getHtmlDeviceId(), QString());
}

} // namespace
