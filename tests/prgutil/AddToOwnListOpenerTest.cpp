#include "prgutil/AppUIUtil.h"

#include "MyAppMainPanel.h"
#include "db/LearnerDbFixture.h"
#include "learn/MyCategoryChooserInterface.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"

#include "support/AlertDriver.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct NoReceiver : MyCategoryChooserInterface {
    void categoryChooserInterface(const Text &, const Text &, const Text &, const Text &, const Text &, const Text &,
                                  const Text &, const Value &) override
    {
    }
};

class AddToOwnListOpenerTest : public LearnerDbFixture {
protected:
    void SetUp() override
    {
        LearnerDbFixture::SetUp();
        scheduler = &installVirtualScheduler();
        db->setLearnCategory(u"CUSTOM"_s, u"L"_s, nullptr);
        db->updateLearnCategoryName(u"CUSTOM"_s, u"L"_s, u"Animals"_s, {});
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        scheduler->advance(200);
    }
    QString topRoute() const { return main->navigator().pageRoutes().back()->name(); }
    void open(const std::optional<QString> &list)
    {
        AppUIUtil::openSearchAddToCustomCategorySubPanel(std::make_shared<NoReceiver>(), list, u"W==owl==bagoly"_s,
                                                         u"owl"_s, u"bagoly"_s);
    }

    VirtualScheduler *scheduler = nullptr;
    std::unique_ptr<MyAppMainPanel> main;
};

TEST_F(AddToOwnListOpenerTest, WithoutAListTheChosenListOpensThePage)
{
    const QString before = topRoute();
    open(std::nullopt);
    scheduler->advance(200);
    EXPECT_EQ(topRoute(), before) << "nothing opens before a list is chosen";
    AlertDriver::press(AlertDriver::top(), u"Animals"_s);
    scheduler->advance(200);
    EXPECT_EQ(topRoute(), u"/add_custom_category"_s);
}

TEST_F(AddToOwnListOpenerTest, CancellingTheChoiceOpensNothing)
{
    const QString before = topRoute();
    open(u""_s);
    AlertDriver::press(AlertDriver::top(), u"Cancel"_s);
    scheduler->advance(200);
    EXPECT_EQ(topRoute(), before);
}

TEST_F(AddToOwnListOpenerTest, WithAListThePageOpensAtOnce)
{
    open(u"L"_s);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    scheduler->advance(200);
    EXPECT_EQ(topRoute(), u"/add_custom_category"_s);
}

} // namespace
