// The whole road of a new user who wants to synchronise, from the drawer, against the stand-in:
// the sync menu, the login data with a new account, "Yes" on the start page, the base lists
// fetched through the chooser, the run and its last toast.

#include "SyncRunFixture.h"

#include "download/MyDownloadModuleChooserDialog.h"
#include "lexora-demo/DemoCatalogue.h"
#include "sync/MySyncStartDialog.h"

#include "support/DrawerDriver.h"
#include "support/ModuleArchiveFixture.h"

#include <QAbstractButton>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

class SyncWholeRoad : public SyncRunFixture {
protected:
    // The stand-in serves one base word list, A1.
    void serveTheBaseLists()
    {
        QDir().mkpath(serverPath(u"catalogue"_s));
        QDir().mkpath(serverPath(u"modules"_s));
        writeModuleArchive(serverPath(u"modules/A1.zip"_s), {{u"A1.wl"_s, moduleFileBytes(u"A1"_s, {u"A1-1"_s, u"A1-2"_s})}});
        CatalogueRecord a1;
        a1.code = a1.groupCode = u"A1"_s;
        a1.title = u"A1 words"_s;
        a1.type = u"wl"_s;
        a1.downloadUrl = u"modules/A1.zip"_s;
        a1.downloadBytes = 3 << 20;
        a1.moduleDate = QDateTime::currentDateTime().addDays(-3);
        QFile part(serverPath(u"catalogue/part1.xml"_s));
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write(DemoCatalogue::xml({a1}).toUtf8());
    }
    void chooseInTheSyncMenu(const QString &entry)
    {
        ASSERT_TRUE(DrawerDriver::pressEntry(window(), u".SYNC_MENU"_s, [this] { settle(); }));
        QDialog *menu = waitForBox();
        ASSERT_TRUE(menu);
        ASSERT_TRUE(AlertDriver::title(menu).startsWith(tr(u"Please_select_an_operation"_s)));
        AlertDriver::press(menu, tr(entry));
        settle();
    }
    QAbstractButton *shownButton(const QString &text)
    {
        for (QAbstractButton *button : window().findChildren<QAbstractButton *>())
            if (button->isVisible() && button->text().trimmed() == text)
                return button;
        return nullptr;
    }
};

TEST_F(SyncWholeRoad, ANewUserMakesAnAccountStartsFetchesTheBaseListsAndSynchronises)
{
    serveTheBaseLists();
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
    tap(shownButton(tr(u"Download"_s)));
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
