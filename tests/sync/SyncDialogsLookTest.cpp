// The five synchronisation pages as a person sees them at the window sizes the program supports:
// no text cut off, on top of another, or outside the window. With LEXORA_SCREENSHOT_DIR set,
// each page is saved there for a look.

#include "sync/MySyncAskStartDialog.h"
#include "sync/MySyncDeleteLocalDialog.h"
#include "sync/MySyncDeleteServerDialog.h"
#include "sync/MySyncSettingsDialog.h"
#include "sync/MySyncStartDialog.h"

#include "SyncDialogsFixture.h"
#include "downloadimage/LookChecks.h"

using namespace Qt::StringLiterals;

namespace {

class SyncDialogsLook : public SyncDialogsFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        SyncDialogsFixture::SetUp();
        ASSERT_TRUE(UserInput::resizeShown(window(), GetParam()));
        store(u"USEREMAIL"_s, u"anna.bergstrom@example.org"_s);
    }
    void look(const QString &name)
    {
        settle();
        expectTextsWhole(&window());
        keepScreenshot(&window(), name, GetParam());
    }
};

TEST_P(SyncDialogsLook, EveryPageShowsItsTextsWhole)
{
    const auto start = open(std::make_shared<MySyncStartDialog>(true));
    ASSERT_TRUE(start);
    look(u"sync-start"_s);
    press(start->cancelButton);
    ASSERT_TRUE(waitForClose(start));

    const auto ask = open(std::make_shared<MySyncAskStartDialog>());
    ASSERT_TRUE(ask);
    press(ask->deleteRadio);
    look(u"sync-ask"_s);
    press(ask->cancelButton);
    ASSERT_TRUE(waitForClose(ask));

    const auto settings = open(std::make_shared<MySyncSettingsDialog>());
    ASSERT_TRUE(settings);
    press(settings->specialOperationsButton);
    look(u"sync-settings"_s);
    press(settings->deleteLocalButton);
    ASSERT_TRUE(waitForClose(settings));

    const auto local = waitForTop<MySyncDeleteLocalDialog>();
    ASSERT_TRUE(local);
    look(u"sync-delete-local"_s);
    press(local->cancelButton);
    ASSERT_TRUE(waitForClose(local));

    const auto cloud = open(std::make_shared<MySyncDeleteServerDialog>());
    ASSERT_TRUE(cloud);
    look(u"sync-delete-cloud"_s);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SyncDialogsLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         windowSizeName);

} // namespace
