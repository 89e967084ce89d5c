// The add-to-own-list page as a person sees it at the two window sizes.

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "downloadimage/LookChecks.h"
#include "learn/MyCategoryChooserInterface.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/ProgramState.h"
#include "search/MySearchAddToCustomCategorySubPanel.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"

#include "support/SysDataDbFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct NoReceiver : MyCategoryChooserInterface {
    void categoryChooserInterface(const Text &, const Text &, const Text &, const Text &, const Text &, const Text &,
                                  const Text &, const Value &) override
    {
    }
};

class AddToOwnListLook : public SysDataDbFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(AddToOwnListLook, TextsBoxesAndButtonsAreWhole)
{
    VirtualScheduler &scheduler = installVirtualScheduler();
    AppUtil::getSysDataDb().setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
    AppUtil::getSysDataDb().updateLearnCategoryName(u"CUSTOM"_s, u"L"_s, u"Animals of the forest"_s, {});
    ProgramState::setProgramStarted(true);
    MyAppMainPanel main;
    main.start();
    QMainWindow &window = main.window();
    showForLook(window, GetParam(), scheduler);
    const auto settle = [&] { settleLook(scheduler); };
    AppUIUtil::openSearchAddToCustomCategorySubPanel(std::make_shared<NoReceiver>(), u"L"_s, u"W==owl==bagoly"_s,
                                                     u"owl"_s,
                                                     u"1. bagoly 2. kuvik, fülesbagoly 3. éjszakai ember 4. okos ember"_s);
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<MySearchAddToCustomCategorySubPanel>(
        main.navigator().pageRoutes().back()->page()));
    expectTextsWhole(&window);
    keepScreenshot(&window, u"addtoownlist"_s, GetParam());
    ProgramState::setProgramStarted(false);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, AddToOwnListLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)), windowSizeName);

} // namespace
