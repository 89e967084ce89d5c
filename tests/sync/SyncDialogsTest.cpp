// The synchronisation's dialog pages as a person uses them, with real keys and clicks: the start
// page, the question before the first synchronisation, the settings and the two deletions.

#include "sync/MySyncAskStartDialog.h"
#include "sync/MySyncDeleteLocalDialog.h"
#include "sync/MySyncDeleteServerDialog.h"
#include "sync/MySyncSettingsDialog.h"
#include "sync/MySyncStartDialog.h"

#include "account/MyRegCodeLoginDialog.h"
#include "prgutil/AppUIUtil.h"
#include "sync/MySyncDisplayThread.h"

#include "SyncDialogsFixture.h"
#include "edit/ShownWidgets.h"
#include "support/AlertDriver.h"
#include "support/TestName.h"

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString anna = u"anna@example.org"_s;
// The first box of a synchronisation started without an account.
const QString noEmail = u"You must fill in the email field."_s;

class SyncDialogs : public SyncDialogsFixture {};

// --- the start page

enum class Tick { None, Auto, AskAgain, Both };

struct StartCase {
    const char *name;
    bool byScheduler;
    std::optional<QString> storedAuto, storedAsk;
    Tick tick;
    bool yes;
    bool autoShown, autoTicked, askShown, askTicked;
    QString autoAfter, askAfter;
};

class StartPage : public SyncDialogsFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartPage, ShowsTheBoxesOfTheSettingsAndStoresBothAfterClosing)
{
    const StartCase &c = GetParam();
    store(u"SYNC_AUTO"_s, c.storedAuto);
    store(u"SYNC_AUTO_ASK"_s, c.storedAsk);
    const auto page = open(std::make_shared<MySyncStartDialog>(c.byScheduler));
    ASSERT_TRUE(page);
    EXPECT_EQ(setting(u"SYNC_AUTO_ASK"_s), c.storedAsk.value_or(u"YES"_s)) << "the ask setting is stored as read";
    EXPECT_EQ(shown(page->autoCheckBox), c.autoShown);
    EXPECT_EQ(page->autoCheckBox.isChecked(), c.autoTicked);
    EXPECT_EQ(shown(page->askAgainCheckBox), c.askShown);
    EXPECT_EQ(page->askAgainCheckBox.isChecked(), c.askTicked);

    if (c.tick == Tick::Auto || c.tick == Tick::Both)
        press(page->autoCheckBox);
    if (c.tick == Tick::AskAgain || c.tick == Tick::Both)
        press(page->askAgainCheckBox);
    EXPECT_EQ(setting(u"SYNC_AUTO"_s), c.storedAuto.value_or(u"<none>"_s)) << "nothing is stored before a command";
    press(c.yes ? page->yesButton : page->cancelButton);
    ASSERT_TRUE(waitForClose(page));
    EXPECT_EQ(setting(u"SYNC_AUTO"_s), c.autoAfter);
    EXPECT_EQ(setting(u"SYNC_AUTO_ASK"_s), c.askAfter);
    // Yes starts a synchronisation, whose first step asks for the missing e-mail; Cancel starts
    // nothing and stops the scheduler's offers.
    EXPECT_EQ(boxShows(noEmail, c.yes), c.yes);
    EXPECT_EQ(MySyncDisplayThread::askDeclined, !c.yes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartPage,
    ::testing::Values(
        StartCase{"from the menu with ask NO, Yes", false, std::nullopt, u"NO"_s, Tick::None, true,
                  true, false, false, false, u"OFF"_s, u"NO"_s},
        StartCase{"from the menu with ask NO, Cancel", false, u"OFF"_s, u"NO"_s, Tick::None, false,
                  true, false, false, false, u"OFF"_s, u"NO"_s},
        StartCase{"from the menu, the auto box ticked", false, std::nullopt, std::nullopt, Tick::Auto, true,
                  true, false, false, true, u"ON"_s, u"YES"_s},
        StartCase{"auto ON: its box hidden and ticked", true, u"ON"_s, std::nullopt, Tick::None, true,
                  false, true, true, true, u"ON"_s, u"YES"_s},
        StartCase{"the scheduler's page, both boxes turned, Cancel", true, std::nullopt, u"YES"_s, Tick::Both, false,
                  true, false, true, true, u"ON"_s, u"NO"_s}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(SyncDialogs, TheAccountLineNamesTheStoredEmailAndHidesWithoutOne)
{
    auto page = open(std::make_shared<MySyncStartDialog>(false));
    EXPECT_FALSE(shown(page->accountLine.textView));
    press(page->cancelButton);
    ASSERT_TRUE(waitForClose(page));

    store(u"USEREMAIL"_s, anna);
    page = open(std::make_shared<MySyncStartDialog>(false));
    EXPECT_EQ(shownText(page->accountLine.textView), u"Email: "_s + anna);
}

TEST_F(SyncDialogs, ALoginFromTheMenuOpensTheStartPageWithoutTheAskAgainBox)
{
    AppUIUtil::syncChooser();
    QDialog *menu = AlertDriver::top();
    ASSERT_TRUE(menu);
    AlertDriver::press(menu, u"Login data"_s);
    const auto login = waitForTop<MyRegCodeLoginDialog>();
    ASSERT_TRUE(login);
    typeInto(login->emailEdit, anna);
    typeInto(login->nameEdit, u"Anna"_s);
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(50);
        UserInput::settle();
        return login->isNewAccountLayout() && shown(login->repeatEdit);
    })) << "the server knows no such account";
    typeInto(login->newPasswordEdit, u"owl and lark"_s);
    typeInto(login->repeatEdit, u"owl and lark"_s);
    press(login->saveButton);
    ASSERT_TRUE(waitForClose(login));
    const auto start = waitForTop<MySyncStartDialog>();
    ASSERT_TRUE(start);
    EXPECT_FALSE(shown(start->askAgainCheckBox));
    EXPECT_EQ(shownText(start->accountLine.textView), u"Email: "_s + anna);
}

// --- the question before the first synchronisation

enum class Answer { Keep, KeepAndRefresh, Delete, Cancel };

struct AskCase {
    const char *name;
    Answer answer;
    std::optional<QString> typed;  // into the number field; none leaves it as it is
    bool closes;
    QString askAfter, devUpIdAfter;
    bool rowsKept;
    bool starts;  // a synchronisation
};

class AskPage : public SyncDialogsFixture, public ::testing::WithParamInterface<AskCase> {};

TEST_P(AskPage, StoresWhatTheAnswerAsksAndOnlyAConfirmedDeleteDeletes)
{
    const AskCase &c = GetParam();
    fillSynchronisedTables();
    const int64_t rows = synchronisedRows();
    store(u"SYNC_ASK_FOR_DELETE"_s, u"ASK"_s);
    store(u"DEV_UP_ID"_s, u"7"_s);
    random.script({4321});  // the number 5321
    const auto page = open(std::make_shared<MySyncAskStartDialog>());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->keepRadio.isChecked()) << "keep is the answer at opening";
    EXPECT_FALSE(shown(page->confirmation.numberField));

    if (c.answer == Answer::KeepAndRefresh)
        press(page->keepAndRefreshRadio);
    if (c.answer == Answer::Delete) {
        press(page->deleteRadio);
        EXPECT_TRUE(shown(page->confirmation.numberField));
        EXPECT_TRUE(shown(page->confirmation.numberView));
    }
    if (c.typed)
        typeInto(page->confirmation.numberField, *c.typed);
    press(c.answer == Answer::Cancel ? page->cancelButton : page->okButton);

    if (c.closes) {
        EXPECT_TRUE(waitForClose(page));
    } else {
        QDialog *box = waitForAlert(u"Please enter the following characters: 5321"_s);
        ASSERT_TRUE(box);
        AlertDriver::press(box, u"Ok"_s);
        settle();
        EXPECT_EQ(top(), page) << "the page stays";
    }
    EXPECT_EQ(setting(u"SYNC_ASK_FOR_DELETE"_s), c.askAfter);
    EXPECT_EQ(setting(u"DEV_UP_ID"_s), c.devUpIdAfter);
    EXPECT_EQ(synchronisedRows(), c.rowsKept ? rows : 0);
    EXPECT_EQ(boxShows(noEmail, c.starts), c.starts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AskPage,
    ::testing::Values(
        AskCase{"keep", Answer::Keep, std::nullopt, true, u"NOT_ASK"_s, u"7"_s, true, true},
        AskCase{"keep and refresh", Answer::KeepAndRefresh, std::nullopt, true, u"NOT_ASK"_s, u"-2"_s, true, true},
        AskCase{"delete with the number", Answer::Delete, u"5321"_s, true, u"NOT_ASK"_s, u"0"_s, false, true},
        AskCase{"delete with a wrong number", Answer::Delete, u"5312"_s, false, u"ASK"_s, u"7"_s, true, false},
        AskCase{"delete with no number", Answer::Delete, std::nullopt, false, u"ASK"_s, u"7"_s, true, false},
        AskCase{"Cancel", Answer::Cancel, std::nullopt, true, u"ASK"_s, u"7"_s, true, false}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(SyncDialogs, TheNumberShowsOnlyWhileDeleteIsChosen)
{
    const auto page = open(std::make_shared<MySyncAskStartDialog>());
    press(page->deleteRadio);
    EXPECT_TRUE(shown(page->confirmation.promptView));
    press(page->keepAndRefreshRadio);
    EXPECT_FALSE(shown(page->confirmation.promptView));
    EXPECT_FALSE(shown(page->confirmation.numberField));
    press(page->deleteRadio);
    press(page->keepRadio);
    EXPECT_FALSE(shown(page->confirmation.numberView));
}

// --- the settings page

struct SettingsCase {
    const char *name;
    std::optional<QString> storedAuto;
    bool chooseOn;
    QString autoAfter;
    bool opensStartPage;
};

class SettingsPage : public SyncDialogsFixture, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsPage, SaveStoresTheModeAndOpensTheStartPageOnlyWhenSwitchedOn)
{
    const SettingsCase &c = GetParam();
    store(u"SYNC_AUTO"_s, c.storedAuto);
    store(u"SYNC_AUTO_ASK"_s, u"NO"_s);
    const auto page = open(std::make_shared<MySyncSettingsDialog>());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->onRadio.isChecked(), c.storedAuto == u"ON"_s);
    EXPECT_EQ(page->offRadio.isChecked(), c.storedAuto != u"ON"_s);
    press(c.chooseOn ? page->onRadio : page->offRadio);
    press(page->saveButton);
    ASSERT_TRUE(waitForClose(page));
    EXPECT_EQ(setting(u"SYNC_AUTO"_s), c.autoAfter);
    if (!c.opensStartPage) {
        for (int i = 0; i < 4; ++i)
            settle();
        EXPECT_FALSE(std::dynamic_pointer_cast<MySyncStartDialog>(top()));
        EXPECT_EQ(setting(u"SYNC_AUTO_ASK"_s), u"NO"_s);
        return;
    }
    const auto start = waitForTop<MySyncStartDialog>();
    ASSERT_TRUE(start);
    EXPECT_EQ(setting(u"SYNC_AUTO_ASK"_s), u"YES"_s);
    EXPECT_FALSE(shown(start->askAgainCheckBox)) << "opened without the ask-again box";
    EXPECT_TRUE(start->askAgainCheckBox.isChecked());
    EXPECT_FALSE(shown(start->autoCheckBox)) << "automatic synchronisation is on already";
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsPage,
                         ::testing::Values(SettingsCase{"off to on", std::nullopt, true, u"ON"_s, true},
                                           SettingsCase{"on to on", u"ON"_s, true, u"ON"_s, false},
                                           SettingsCase{"on to off", u"ON"_s, false, u"OFF"_s, false},
                                           SettingsCase{"off to off", u"OFF"_s, false, u"OFF"_s, false}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(SyncDialogs, SettingsLeftByTheBackCommandStoreNothing)
{
    const auto page = open(std::make_shared<MySyncSettingsDialog>());
    press(page->onRadio);
    UserInput::key(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitForClose(page));
    EXPECT_EQ(setting(u"SYNC_AUTO"_s), u"<none>"_s);
}

TEST_F(SyncDialogs, SpecialOperationsOpenTheDeletePagesAfterTheSettingsClose)
{
    auto page = open(std::make_shared<MySyncSettingsDialog>());
    EXPECT_FALSE(shown(page->deleteLocalButton));
    press(page->specialOperationsButton);
    EXPECT_TRUE(shown(page->deleteLocalButton));
    EXPECT_TRUE(shown(page->deleteCloudButton));
    press(page->specialOperationsButton);
    EXPECT_FALSE(shown(page->deleteCloudButton));
    press(page->specialOperationsButton);
    press(page->deleteLocalButton);
    ASSERT_TRUE(waitForClose(page));
    const auto local = waitForTop<MySyncDeleteLocalDialog>();
    ASSERT_TRUE(local);
    press(local->cancelButton);
    ASSERT_TRUE(waitForClose(local));

    page = open(std::make_shared<MySyncSettingsDialog>());
    press(page->specialOperationsButton);
    press(page->deleteCloudButton);
    ASSERT_TRUE(waitForClose(page));
    EXPECT_TRUE(waitForTop<MySyncDeleteServerDialog>());
}

TEST_F(SyncDialogs, TheMenuOpensTheSettingsPage)
{
    AppUIUtil::syncChooser();
    QDialog *menu = AlertDriver::top();
    ASSERT_TRUE(menu);
    AlertDriver::press(menu, u"Settings"_s);
    EXPECT_TRUE(waitForTop<MySyncSettingsDialog>());
}

// --- the two deletions

enum class DeletePage { Local, Cloud };

struct ConfirmCase {
    const char *name;
    DeletePage kind;
    int64_t draw;
    const char16_t *typed;
    bool confirms;
};

class Confirmation : public SyncDialogsFixture, public ::testing::WithParamInterface<ConfirmCase> {};

// The page shows the number that the draw gives; only exactly that number deletes.
TEST_P(Confirmation, OnlyTheExactNumberDeletes)
{
    const ConfirmCase &c = GetParam();
    const QString number = QString::number(c.draw + 1000);
    fillSynchronisedTables();
    store(u"DEV_UP_ID"_s, u"7"_s);
    store(u"SYNC_ASK_FOR_DELETE"_s, u"ASK"_s);
    const size_t requests = server().recorded().size();
    random.script({c.draw});
    std::shared_ptr<SyncDeletePage> page;
    if (c.kind == DeletePage::Local)
        page = open(std::make_shared<MySyncDeleteLocalDialog>());
    else
        page = open(std::make_shared<MySyncDeleteServerDialog>());
    ASSERT_TRUE(page);
    ASSERT_EQ(random.boundsAsked().size(), 1u);
    EXPECT_EQ(random.boundsAsked().front(), 8990);
    EXPECT_EQ(shownText(page->confirmation.numberView), number);

    typeInto(page->confirmation.numberField, QString::fromUtf16(c.typed));
    UserInput::key(ShownWidgets::fieldOf(window(), page->confirmation.numberField), Qt::Key_Return);
    settle();
    if (!c.confirms) {
        QDialog *box = waitForAlert(u"Please enter the following characters: "_s + number);
        ASSERT_TRUE(box);
        AlertDriver::press(box, u"Ok"_s);
        settle();
        EXPECT_EQ(top(), page);
        EXPECT_EQ(synchronisedRows(), 8);
        EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"7"_s);
        EXPECT_EQ(setting(u"SYNC_ASK_FOR_DELETE"_s), u"ASK"_s);
        return;
    }
    EXPECT_EQ(waitForToast(), u"Ok"_s);
    EXPECT_TRUE(waitForClose(page));
    if (c.kind == DeletePage::Local) {
        EXPECT_EQ(synchronisedRows(), 0);
        EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"0"_s);
    } else {
        EXPECT_EQ(synchronisedRows(), 8) << "the local data stays";
        EXPECT_EQ(setting(u"DEV_UP_ID"_s), u"-3"_s);
        EXPECT_EQ(setting(u"SYNC_ASK_FOR_DELETE"_s), QString());
        EXPECT_EQ(server().recorded().size(), requests) << "nothing is sent from the page";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Confirmation,
    ::testing::Values(ConfirmCase{"local, the lowest number", DeletePage::Local, 0, u"1000", true},
                      ConfirmCase{"local, the highest number", DeletePage::Local, 8989, u"9989", true},
                      ConfirmCase{"local, a leading space", DeletePage::Local, 0, u" 1000", false},
                      ConfirmCase{"local, nothing typed", DeletePage::Local, 0, u"", false},
                      ConfirmCase{"cloud, the number", DeletePage::Cloud, 8989, u"9989", true},
                      ConfirmCase{"cloud, a leading space", DeletePage::Cloud, 8989, u" 9989", false},
                      ConfirmCase{"cloud, a trailing space", DeletePage::Cloud, 4000, u"5000 ", false}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
