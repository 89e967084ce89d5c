// The login page in its two layouts as a person sees them at the window sizes the program
// supports: no text cut off, on top of another, or outside the window. With LEXORA_SCREENSHOT_DIR
// set, each layout is saved there for a look.

#include "account/MyRegCodeLoginDialog.h"
#include "account/MyRegWeb.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "lexora-server/StandInServer.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/ProgramState.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"

#include "downloadimage/LookChecks.h"
#include "edit/ShownWidgets.h"
#include "support/AwaitTask.h"
#include "support/SpinUntil.h"
#include "support/StandInFixture.h"
#include "support/UiLanguage.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

class LoginPageLook : public StandInFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        StandInFixture::SetUp();
        ProgramState::setProgramStarted(true);
        useUiLanguage(u"en"_s);
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        ASSERT_TRUE(UserInput::showActive(main->window(), GetParam()));
        settleLook(scheduler);
    }
    void TearDown() override
    {
        main.reset();
        forgetUiLanguage();
        ProgramState::setProgramStarted(false);
        StandInFixture::TearDown();
    }
    // Waits until the page shows the layout (after the server's answer about the e-mail).
    bool waitForLayout(bool newAccount)
    {
        return spinUntil([&] {
            scheduler.advance(50);
            UserInput::settle();
            return page->isNewAccountLayout() == newAccount
                   && (ShownWidgets::frameOf(main->window(), page->repeatEdit) != nullptr) == newAccount;
        });
    }
    void look(const QString &name)
    {
        settleLook(scheduler);
        expectTextsWhole(&main->window());
        keepScreenshot(&main->window(), name, GetParam());
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    std::unique_ptr<MyAppMainPanel> main;
    std::shared_ptr<MyRegCodeLoginDialog> page;
};

TEST_P(LoginPageLook, BothLayoutsShowTheirTextsWhole)
{
    MyRegWeb account;
    account.email = u"anna.bergstrom@example.org"_s;
    account.fullName = u"Anna Bergström"_s;
    ASSERT_TRUE(awaitTask(account.registerUser(QString(), u"secret"_s)).done);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setDbParameter(u"USEREMAIL"_s, account.email);
    db.setDbParameter(u"USERNAME"_s, account.fullName);
    db.setDbParameter(u"USERPWBC"_s, account.passwordHash);

    AppUIUtil::showLoginPage();
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(50);
        UserInput::settle();
        page = std::dynamic_pointer_cast<MyRegCodeLoginDialog>(main->navigator().pageRoutes().back()->page());
        return page != nullptr;
    }));
    ASSERT_TRUE(waitForLayout(false));
    look(u"login-existing"_s);

    QLineEdit *email = ShownWidgets::fieldOf(main->window(), page->emailEdit);
    ASSERT_TRUE(email);
    UserInput::tap(email);
    UserInput::key(email, Qt::Key_A, Qt::ControlModifier);
    UserInput::type(email, u"newcomer@example.org"_s);
    UserInput::tap(ShownWidgets::fieldOf(main->window(), page->nameEdit));
    ASSERT_TRUE(waitForLayout(true));
    look(u"login-new"_s);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LoginPageLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         windowSizeName);

} // namespace
