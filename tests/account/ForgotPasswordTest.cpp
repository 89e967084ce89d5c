// The forgotten-password dialogue as a person goes through it, against the stand-in server.

#include "account/MyRegCodeLoginDialog.h"
#include "account/MyRegWeb.h"
#include "account/forgotPassword.h"

#include "MyAppMainPanel.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "db/MySysDataDbSQL.h"
#include "lexora-server/LoopbackHttpServer.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"

#include "support/AlertDriver.h"
#include "support/AwaitTask.h"
#include "support/SpinUntil.h"
#include "support/StandInFixture.h"
#include "support/TestName.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QDialog>
#include <QMainWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString anna = u"anna@example.org"_s;
const StandInRoute forgotten{u"/index.php"_s, u"prgreg"_s, u"REG_SEND_EMAIL_FORGOTTEN_PASSWORD"_s};

class ForgotPassword : public StandInFixture {
protected:
    void SetUp() override
    {
        StandInFixture::SetUp();
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        ASSERT_TRUE(UserInput::showActive(main->window(), QSize(800, 600)));
        settle();
    }
    void TearDown() override
    {
        for (QDialog *alert : AlertDriver::openAlerts())
            alert->reject();
        main.reset();
        StandInFixture::TearDown();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler.advance(250);
            UserInput::settle();
        }
    }
    // The newest alert once one whose message starts so is open; null when none came.
    QDialog *waitForAlert(const QString &messageStart)
    {
        QDialog *found = nullptr;
        spinUntil([&] {
            scheduler.advance(50);
            for (QDialog *alert : AlertDriver::openAlerts())
                if (AlertDriver::message(alert).startsWith(messageStart))
                    found = alert;
            return found != nullptr;
        });
        return found;
    }
    void storeAccount()
    {
        MyRegWeb first;
        first.email = anna;
        ASSERT_TRUE(awaitTask(first.registerUser(QString(), u"secret"_s)).done);
        ASSERT_FALSE(first.isError());
        AppUtil::getSysDataDb().setDbParameter(u"USEREMAIL"_s, anna);
        AppUtil::getSysDataDb().setDbParameter(u"USERPWBC"_s, first.passwordHash);
    }
    // Opens the dialogue and presses its send button.
    void send()
    {
        forgotPassword();
        settle();
        QDialog *confirm = waitForAlert(u"Forgotten_password"_s);
        ASSERT_TRUE(confirm);
        EXPECT_EQ(AlertDriver::message(confirm), u"Forgotten_password\n\nEmail: "_s + anna);
        EXPECT_EQ(AlertDriver::buttons(confirm), (QStringList{u"Send_in_email"_s, u"Cancel"_s}));
        AlertDriver::press(confirm, u"Send_in_email"_s);
        settle();
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    std::unique_ptr<MyAppMainPanel> main;
};

TEST_F(ForgotPassword, WithoutAnEmailItSendsNothingAndOpensTheLoginPage)
{
    forgotPassword();
    settle();
    EXPECT_TRUE(waitForAlert(u"You_must_fill_in_the_email_field_"_s));
    const auto top = std::dynamic_pointer_cast<MyRegCodeLoginDialog>(main->navigator().pageRoutes().back()->page());
    ASSERT_TRUE(top);
    EXPECT_TRUE(server().recorded().empty());
}

TEST_F(ForgotPassword, WithAnEmailOneRequestGoesAndTheSentToBoxShows)
{
    storeAccount();
    const size_t before = server().recorded().size();
    send();
    QDialog *sent = waitForAlert(u"An_email_has_been_sent_to_the_following_email_address_"_s);
    ASSERT_TRUE(sent);
    EXPECT_EQ(AlertDriver::message(sent), u"An_email_has_been_sent_to_the_following_email_address_"_s + anna);
    EXPECT_EQ(server().recorded().size(), before + 1);
    ASSERT_EQ(server().recorded(forgotten).size(), 1u);
    EXPECT_EQ(server().recorded(forgotten).front().value(u"email"_s), anna);
    EXPECT_EQ(server().state().rows(u"SELECT email FROM forgotten_password"_s).size(), 1u);
}

TEST_F(ForgotPassword, AnUnknownAccountShowsTheServersRefusal)
{
    AppUtil::getSysDataDb().setDbParameter(u"USEREMAIL"_s, anna);
    send();
    EXPECT_TRUE(waitForAlert(u"There is no account"_s));
}

struct BrokenCase {
    const char *name;
    bool closedPort;
};

class BrokenConnection : public ForgotPassword, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenConnection, ShowsTheConnectionMessageAfterThreeTries)
{
    storeAccount();
    if (GetParam().closedPort)
        AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::siteAddressSetting),
                                               u"http://127.0.0.1:%1"_s.arg(LoopbackHttpServer::closedPort()));
    else
        server().injectFault(forgotten, LoopbackHttpServer::Reply::drop());
    send();
    QDialog *box = waitForAlert(u"Please_check_your_internet_connection_and_try_it_again_\n\n"_s);
    ASSERT_TRUE(box);
    EXPECT_FALSE(AlertDriver::message(box).contains(anna)) << "no query value in the message";
    EXPECT_EQ(server().recorded(forgotten).size(), GetParam().closedPort ? 0u : 3u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenConnection,
                         ::testing::Values(BrokenCase{"three dropped connections", false},
                                           BrokenCase{"a closed port", true}),
                         [](const auto &info) { return testName(info.param.name); });

} // namespace
