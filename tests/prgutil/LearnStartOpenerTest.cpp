// The learning start screen's openers: the route arguments they hand over, the refusal of a module
// without a file, and own lists opening without a server.

#include "prgutil/AppUIUtil.h"

#include "MyAppMainPanel.h"
#include "download/MyDownloadSite.h"
#include "learn/LearnModuleFixture.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyModuleCategorySubCategory.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "util/MyObjectBox.h"
#include "util/MyRunnable.h"
#include "util/MyUtil.h"

#include "support/DownloadPagesDriver.h"
#include "support/AlertDriver.h"
#include "support/UserInput.h"

#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LearnStartOpenerTest : public LearnModuleFixture {
protected:
    void SetUp() override
    {
        LearnModuleFixture::SetUp();
        DownloadPagesDriver::pointTheSiteAtNoServer();
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        scheduler->advance(200);
    }
    void TearDown() override
    {
        main.reset();
        MyDownloadSite::forgetSites();
        MyDbUtil::resetRegistry();
        LearnModuleFixture::TearDown();
    }
    const MyPageRoute &top() const { return *main->navigator().pageRoutes().back(); }
    Value argument(const char16_t *key) const { return top().arguments()->get(QString::fromUtf16(key)); }

    std::unique_ptr<MyAppMainPanel> main;
};

TEST_F(LearnStartOpenerTest, TheSecondOpenerHandsOverEveryArgument)
{
    MyModuleCategorySubCategory selection(u"A1"_s, u"C1"_s, u"Animals"_s, std::nullopt);
    selection.add(u"A1"_s, u"C2"_s, u"Food"_s, u"2"_s);
    const auto properties = std::make_shared<MyLearnProperties>();
    int saved = 0;
    AppUIUtil::startLearnStartSubPanel2(selection, properties, [&saved] { ++saved; }, true);
    scheduler->advance(200);

    ASSERT_EQ(top().name(), u"/learn_start"_s);
    const auto handed = MyObjectBox<MyModuleCategorySubCategory>::from(argument(u"moduleCategorySubCategory"));
    ASSERT_TRUE(handed);
    ASSERT_EQ(handed->size(), 2);
    EXPECT_EQ(handed->categoryCodeV().get(1), u"C2"_s);
    EXPECT_EQ(MyObjectBox<MyLearnProperties>::from(argument(u"learnProperties")), properties) << "the caller's object";
    MyRunnable::from(argument(u"goToParametersPanelSaveRunnable"))();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(argument(u"guidedMode"), Value(true));
}

TEST_F(LearnStartOpenerTest, AnInstalledModuleOpensWithNewSettingsAndNoFunction)
{
    install({u"A1"_s, u"1.0"_s, {u"W1"_s}, {{u"C1"_s, u"Animals"_s}}, {{u"C1"_s, u"W1"_s, 1}}});
    AppUIUtil::startLearnStartSubPanel({u"A1"_s, u"C1"_s, u"Animals"_s, std::nullopt});
    scheduler->advance(200);

    ASSERT_EQ(top().name(), u"/learn_start"_s);
    EXPECT_TRUE(MyObjectBox<MyLearnProperties>::from(argument(u"learnProperties")));
    EXPECT_TRUE(argument(u"goToParametersPanelSaveRunnable").isNull());
    EXPECT_EQ(argument(u"guidedMode"), Value(false));
}

TEST_F(LearnStartOpenerTest, AModuleWithoutAFileIsRefusedAndNothingOpens)
{
    AppUIUtil::startLearnStartSubPanel({u"B2"_s, u"C1"_s, u"Animals"_s, std::nullopt});
    scheduler->advance(1000);
    EXPECT_EQ(top().name(), u"/module"_s);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), MyUtil::fordit2(u"No_files_are_downloaded_for_the_selected_module_"_s) + u" B2"_s);
}

// No server was ever reached: the base-data catalogue cannot be refreshed, and giving the refresh
// up still opens the own list with what is installed.
TEST_F(LearnStartOpenerTest, OwnListsOpenWhenTheBaseDataCannotBeFetched)
{
    main->window().resize(800, 600);
    main->window().show();
    AppUIUtil::startLearnStartSubPanel({u"CUSTOM"_s, u"L1"_s, u"Mine"_s, std::nullopt});
    const auto step = [this] {
        scheduler->advance(100);
        UserInput::settle();
    };
    ASSERT_TRUE(DownloadPagesDriver::awaitShowing(*main, step)) << "the refresh page, or its error box, shows first";
    ASSERT_TRUE(DownloadPagesDriver::giveUp(*main, step));
    scheduler->advance(200);
    UserInput::settle();
    ASSERT_EQ(top().name(), u"/learn_start"_s);
    EXPECT_EQ(MyObjectBox<MyModuleCategorySubCategory>::from(argument(u"moduleCategorySubCategory"))->categoryCode(),
              u"L1"_s);
}

} // namespace
