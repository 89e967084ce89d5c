// The account login page as a person uses it, with real keys and clicks, against the stand-in.

#include "account/MyRegCodeLoginDialog.h"
#include "account/MyRegWeb.h"

#include "MyAppMainPanel.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "db/MySysDataDbSQL.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"

#include "edit/ShownWidgets.h"
#include "support/AlertDriver.h"
#include "support/AwaitTask.h"
#include "support/SpinUntil.h"
#include "support/StandInFixture.h"
#include "support/TestName.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString anna = u"anna@example.org"_s;
const QString carl = u"carl@example.org"_s;
const QString newcomer = u"new@example.org"_s;
const StandInRoute checkRoute{u"/index.php"_s, u"prgreg"_s, u"REG_CHECK_EMAIL"_s};
const StandInRoute userRoute{u"/index.php"_s, u"prgreg"_s, u"REG_USER"_s};

class LoginPage : public StandInFixture {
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
    MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }
    QString setting(const QString &key) { return db().getProperty(key).value_or(u"<none>"_s); }

    // An account on the server with a password; its hash is returned.
    QString makeAccount(const QString &email, const QString &password)
    {
        MyRegWeb request;
        request.email = email;
        request.fullName = u"Someone"_s;
        EXPECT_TRUE(awaitTask(request.registerUser(QString(), password)).done);
        EXPECT_FALSE(request.isError()) << request.getErrors().toStdString();
        return request.passwordHash;
    }
    void storeAccount(const QString &email, const QString &hash)
    {
        db().setDbParameter(u"USEREMAIL"_s, email);
        db().setDbParameter(u"USERNAME"_s, u"Anna"_s);
        db().setDbParameter(u"USERPWBC"_s, hash);
    }
    void open()
    {
        callbacks = 0;
        AppUIUtil::showLoginPage([this] { ++callbacks; });
        settle();
        page = std::dynamic_pointer_cast<MyRegCodeLoginDialog>(top());
        ASSERT_TRUE(page);
        waitForChecks(server().recorded(checkRoute).size());
    }
    std::shared_ptr<MyStackSubPanel> top() { return main->navigator().pageRoutes().back()->page(); }
    QWidget &window() { return main->window(); }
    bool shown(const View &model) { return ShownWidgets::frameOf(window(), model) != nullptr; }
    // Replaces the field's text by typing, as a person who selects all and types over it.
    void typeInto(EditText &model, const QString &text)
    {
        QLineEdit *line = ShownWidgets::fieldOf(window(), model);
        ASSERT_TRUE(line);
        UserInput::tap(line);
        UserInput::key(line, Qt::Key_A, Qt::ControlModifier);
        UserInput::key(line, Qt::Key_Delete);
        if (!text.isEmpty())
            UserInput::type(line, text);
    }
    void press(const Button &button)
    {
        QWidget *frame = ShownWidgets::frameOf(window(), button);
        ASSERT_TRUE(frame);
        UserInput::tap(frame);
        settle();
    }
    // Leaves the e-mail field for the name field. When a check is due, waits for the server to
    // get it and for the page to show the layout of its answer.
    void leaveEmail(std::optional<bool> newAccountLayout)
    {
        const size_t before = server().recorded(checkRoute).size();
        QLineEdit *name = ShownWidgets::fieldOf(window(), page->nameEdit);
        ASSERT_TRUE(name);
        UserInput::tap(name);
        if (newAccountLayout) {
            waitForChecks(before + 1);
            spinUntil([&] {
                scheduler.advance(50);
                UserInput::settle();
                return page->isNewAccountLayout() == *newAccountLayout
                       && shown(page->newPasswordEdit) == *newAccountLayout;
            });
        }
        settle();
    }
    void waitForChecks(size_t count)
    {
        spinUntil([&] {
            scheduler.advance(50);
            UserInput::settle();
            return server().recorded(checkRoute).size() >= count;
        });
        settle();
    }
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
    bool waitForClose()
    {
        return spinUntil([&] {
            scheduler.advance(50);
            UserInput::settle();
            return top() != page;
        });
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    std::unique_ptr<MyAppMainPanel> main;
    std::shared_ptr<MyRegCodeLoginDialog> page;
    int callbacks = 0;
};

TEST_F(LoginPage, TheLayoutFollowsTheServersAnswerAndTheSameEmailIsAskedOnce)
{
    makeAccount(anna, u"secret"_s);
    open();
    EXPECT_TRUE(server().recorded(checkRoute).empty()) << "no stored e-mail: nothing to ask";
    EXPECT_TRUE(shown(page->passwordEdit));
    EXPECT_TRUE(shown(page->newPasswordButton));
    EXPECT_FALSE(shown(page->newPasswordEdit));

    typeInto(page->emailEdit, newcomer);
    leaveEmail(true);
    ASSERT_EQ(server().recorded(checkRoute).size(), 1u);
    EXPECT_EQ(server().recorded(checkRoute).back().value(u"email"_s), newcomer);
    EXPECT_TRUE(page->isNewAccountLayout());
    EXPECT_FALSE(shown(page->passwordEdit));
    EXPECT_FALSE(shown(page->newPasswordButton));
    EXPECT_TRUE(shown(page->newPasswordEdit));
    EXPECT_TRUE(shown(page->repeatEdit));

    UserInput::tap(ShownWidgets::fieldOf(window(), page->emailEdit));
    leaveEmail(std::nullopt);
    EXPECT_EQ(server().recorded(checkRoute).size(), 1u) << "the same e-mail again";

    typeInto(page->newPasswordEdit, u"abc"_s);
    typeInto(page->emailEdit, anna);
    leaveEmail(false);
    EXPECT_FALSE(page->isNewAccountLayout());
    EXPECT_TRUE(shown(page->passwordEdit));
    EXPECT_FALSE(shown(page->newPasswordEdit));
    EXPECT_EQ(page->newPasswordEdit.getText(), QString()) << "the hidden section is emptied";

    press(page->newPasswordButton);
    EXPECT_TRUE(shown(page->newPasswordEdit)) << "the button opens the section";
}

struct RefusedCase {
    const char *name;
    const char16_t *email;
    const char16_t *newPassword;
    const char16_t *repeat;
    const char16_t *message;
};

class RefusedSave : public LoginPage, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSave, ShowsItsMessageKeepsThePageAndSendsNothing)
{
    const RefusedCase &c = GetParam();
    open();
    typeInto(page->emailEdit, QString::fromUtf16(c.email));
    leaveEmail(true);
    typeInto(page->nameEdit, u"Anna"_s);
    if (shown(page->newPasswordEdit)) {
        typeInto(page->newPasswordEdit, QString::fromUtf16(c.newPassword));
        typeInto(page->repeatEdit, QString::fromUtf16(c.repeat));
    }
    press(page->saveButton);
    QDialog *box = waitForAlert(QString::fromUtf16(c.message));
    ASSERT_TRUE(box) << "expected: " << QString::fromUtf16(c.message).toStdString();
    EXPECT_EQ(setting(u"USEREMAIL"_s), QString::fromUtf16(c.email)) << "the typed e-mail is stored before the checks";
    EXPECT_TRUE(server().recorded(userRoute).empty());
    EXPECT_EQ(top(), page);
    EXPECT_EQ(callbacks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSave,
    ::testing::Values(
        RefusedCase{"no at sign", u"anna.example.org", u"", u"", u"The_email_field_must_contain_a_AT_character_"},
        RefusedCase{"a mismatched repetition", u"new@example.org", u"abc", u"abd",
                    u"Passwords_do_not_match__please_retype_"},
        // Two empty fields match, but would make an account that opens without a password.
        RefusedCase{"a new account without a password", u"new@example.org", u"", u"",
                    u"You_must_fill_in_this_field_ - New_password"}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(LoginPage, ANewAccountIsMadeStoredAndTheCallbackRunsAfterTheClose)
{
    open();
    typeInto(page->emailEdit, newcomer);
    leaveEmail(true);
    ASSERT_TRUE(page->isNewAccountLayout());
    typeInto(page->nameEdit, u"Nell"_s);
    typeInto(page->newPasswordEdit, u"letmein"_s);
    typeInto(page->repeatEdit, u"letmein"_s);
    press(page->saveButton);
    ASSERT_TRUE(waitForClose());
    EXPECT_TRUE(spinUntil([&] { return callbacks == 1; }));
    EXPECT_EQ(setting(u"USEREMAIL"_s), newcomer);
    EXPECT_EQ(setting(u"USERNAME"_s), u"Nell"_s);
    EXPECT_TRUE(setting(u"USERPWBC"_s).startsWith(u"$2"_s)) << "a bcrypt hash";
    EXPECT_EQ(server().state().rows(u"SELECT fullname FROM account WHERE email = ?"_s, {newcomer}).size(), 1u);
}

TEST_F(LoginPage, SavingTheSameEmailKeepsTheUploadNumber)
{
    storeAccount(anna, makeAccount(anna, u"secret"_s));
    db().setDbParameter(u"DEV_UP_ID"_s, u"7"_s);
    open();
    EXPECT_EQ(page->passwordEdit.hint.value_or(QString()), QString(25, u'*'));
    typeInto(page->nameEdit, u"Anna B"_s);
    press(page->saveButton);
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"7"_s);
    EXPECT_EQ(setting(u"USERNAME"_s), u"Anna B"_s);
    EXPECT_TRUE(spinUntil([&] { return callbacks == 1; }));
}

// Changing to another account forgets the old hash before asking the server, and the upload number
// goes back to 0 at once: a refused save leaves the other e-mail stored, and the page reopens with it.
TEST_F(LoginPage, AnotherAccountForgetsTheHashAndTheUploadNumberEvenWhenRefused)
{
    const QString annasHash = makeAccount(anna, u"secret"_s);
    storeAccount(anna, annasHash);
    makeAccount(carl, u"carlpass"_s);
    db().setDbParameter(u"DEV_UP_ID"_s, u"7"_s);
    const size_t sent = server().recorded(userRoute).size();
    open();
    typeInto(page->emailEdit, carl);
    leaveEmail(false);
    typeInto(page->passwordEdit, u"wrong"_s);
    press(page->saveButton);
    QDialog *ask = waitForAlert(u"Incorrect_password"_s);
    ASSERT_TRUE(ask);
    EXPECT_EQ(AlertDriver::buttons(ask), (QStringList{u"Cancel"_s, u"Forgotten_password"_s}));
    ASSERT_EQ(server().recorded(userRoute).size(), sent + 1);
    EXPECT_NE(server().recorded(userRoute).back().value(u"pwbc"_s).value_or(QString()), annasHash)
        << "anna's hash is not sent for carl";
    EXPECT_EQ(setting(u"USERPWBC"_s), u"<none>"_s);
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"0"_s);
    AlertDriver::press(ask, u"Cancel"_s);
    press(page->cancelButton);
    ASSERT_TRUE(waitForClose());

    db().setDbParameter(u"DEV_UP_ID"_s, u"3"_s);  // a run of carl's in between
    open();
    EXPECT_EQ(page->emailEdit.getText(), carl);
    typeInto(page->passwordEdit, u"carlpass"_s);
    press(page->saveButton);
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"3"_s) << "the same account keeps its number";
    EXPECT_TRUE(setting(u"USERPWBC"_s).startsWith(u"$2"_s));
}

TEST_F(LoginPage, IncorrectPasswordOffersTheForgottenPasswordMail)
{
    storeAccount(anna, QString());
    makeAccount(anna, u"secret"_s);
    open();
    typeInto(page->passwordEdit, u"wrong"_s);
    press(page->saveButton);
    QDialog *ask = waitForAlert(u"Incorrect_password"_s);
    ASSERT_TRUE(ask);
    AlertDriver::press(ask, u"Forgotten_password"_s);
    QDialog *send = waitForAlert(u"Forgotten_password\n\nEmail: "_s + anna);
    EXPECT_TRUE(send);
    EXPECT_EQ(top(), page) << "the page stays open with its input";
}

TEST_F(LoginPage, CancelStoresNothingButTheOpeningEmail)
{
    storeAccount(anna, makeAccount(anna, u"secret"_s));
    const size_t sent = server().recorded(userRoute).size();
    open();
    typeInto(page->emailEdit, newcomer);
    leaveEmail(true);
    typeInto(page->nameEdit, u"Other"_s);
    press(page->cancelButton);
    ASSERT_TRUE(waitForClose());
    settle();
    EXPECT_EQ(setting(u"USEREMAIL"_s), anna);
    EXPECT_EQ(setting(u"OLD_USEREMAIL"_s), anna);
    EXPECT_EQ(setting(u"USERNAME"_s), u"Anna"_s);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(server().recorded(userRoute).size(), sent);
}

} // namespace
