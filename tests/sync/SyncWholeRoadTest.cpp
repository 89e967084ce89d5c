// The whole road of a new user who wants to synchronise, from the drawer, against the stand-in:
// the sync menu, the login data with a new account, "Yes" on the start page, the base lists
// fetched through the chooser, the run and its last toast.

#include "SyncRunFixture.h"

#include "sync/MySyncStartDialog.h"

#include "support/DrawerDriver.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

class SyncWholeRoad : public SyncRunFixture {
protected:
    // Opens the drawer, its synchronisation row, and presses the menu's entry.
    void chooseInTheSyncMenu(const QString &entry)
    {
        ASSERT_TRUE(DrawerDriver::pressEntry(window(), u".SYNC_MENU"_s, [this] { settle(); }));
        QDialog *menu = waitForBox();
        ASSERT_TRUE(menu);
        ASSERT_TRUE(AlertDriver::title(menu).startsWith(tr(u"Please_select_an_operation"_s)));
        AlertDriver::press(menu, tr(entry));
        settle();
    }
};

TEST_F(SyncWholeRoad, ANewUserMakesAnAccountStartsFetchesTheBaseListsAndSynchronises)
{
    archive(u"A1.zip"_s, u"A1.wl"_s, {u"A1-1"_s, u"A1-2"_s});
    catalogue({record(u"A1"_s, u"wl"_s, u"modules/A1.zip"_s, 3, u"A1"_s)});
    chooseInTheSyncMenu(u"Login_data"_s);
    ASSERT_TRUE(waitFor([this] { return std::dynamic_pointer_cast<MyRegCodeLoginDialog>(topPage()) != nullptr; }));
    makeTheAccountOnTheLoginPage();
    ASSERT_TRUE(waitFor([this] { return !std::dynamic_pointer_cast<MyRegCodeLoginDialog>(topPage()); }));
    EXPECT_EQ(db().getProperty(u"USEREMAIL"_s), email);

    ASSERT_TRUE(waitFor([this] { return std::dynamic_pointer_cast<MySyncStartDialog>(topPage()) != nullptr; }))
        << "the login from the menu offers the start";
    tap(ShownWidgets::frameOf(window(), std::dynamic_pointer_cast<MySyncStartDialog>(topPage())->yesButton));
    ASSERT_TRUE(waitFor([this] { return std::dynamic_pointer_cast<MyDownloadModuleChooserDialog>(topPage()) != nullptr; }))
        << "the catalogue came and the base lists are missing";
    tap(button(tr(u"Download"_s)));
    ASSERT_TRUE(waitFor([this] { return toasts.contains(tr(u"Synchronization_is_finished"_s)); }, 30'000))
        << toasts.join(u" | "_s).toStdString();

    EXPECT_TRUE(QFile::exists(MyDbUtil::getDatabasePath() + u"/A1.wl"_s));
    EXPECT_EQ(requests(u"CONNECT"_s), 1u);
    EXPECT_EQ(server().recorded({StandInRoute{u"/index.php"_s, u"prgsync"_s, u"CONNECT"_s}}).back().value(u"email"_s),
              email);
    EXPECT_GT(MyUtil::stringToInt(db().getProperty(u"DEV_UP_ID"_s)), 0);
    EXPECT_FALSE(db().getProperty(u"LAST_SYNC_DATETIME"_s).value_or(QString()).isEmpty());
    EXPECT_FALSE(MySyncDisplayThread::runningThread);
    EXPECT_TRUE(takeBoxes().isEmpty());
}

} // namespace
