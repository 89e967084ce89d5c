// The deletion of the account's data on the server as a learner asks for it and the next run
// carries it out, against the stand-in.

#include "SyncRunFixture.h"

#include "lexora-server/StandInState.h"
#include "sync/MySyncDeleteServerDialog.h"
#include "sync/MySyncSettingsDialog.h"
#include "util/MyDataStore.h"

#include "support/ScriptedRandom.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

class SyncDeleteCloudRun : public SyncRunFixture {
protected:
    int64_t serverRows()
    {
        const auto rows = server().state().rows(u"SELECT COUNT(*) FROM sync_row WHERE email = ?"_s, {email});
        return rows.at(0).at(0)->toLongLong();
    }
    static int64_t ownListEntries()
    {
        return db().query(u"SELECT COUNT(*) FROM learncategory_detail WHERE module_code = 'CUSTOM'"_s)
            ->getLongValueAt(0, 0)
            .value_or(-1);
    }
    size_t sent()
    {
        return requests(u"UPLOAD"_s) + requests(u"DELETE_UPLOAD"_s);
    }
    template <typename Page> std::shared_ptr<Page> waitForTop()
    {
        std::shared_ptr<Page> page;
        waitFor([&] {
            page = std::dynamic_pointer_cast<Page>(topPage());
            return page != nullptr;
        });
        return page;
    }
    void synchroniseFromTheMenu()
    {
        AppUIUtil::syncChooser();
        QDialog *menu = waitForBox();
        ASSERT_TRUE(menu);
        AlertDriver::press(menu, tr(u"Start_synchronization"_s));
        ASSERT_TRUE(waitFor([this] { return MySyncDisplayThread::runningThread != nullptr; }));
        ASSERT_TRUE(waitForRunEnd());
        EXPECT_EQ(toasts.last(), tr(u"Synchronization_is_finished"_s));
    }

    ScriptedRandom &random = installScriptedRandom();
};

TEST_F(SyncDeleteCloudRun, TheNextRunDeletesTheAccountsDataOnTheServerAndSendsNothingBack)
{
    ownList(u"Trip"_s, {u"sun"_s, u"sea"_s});
    installA1();
    signIn();
    synchroniseFromTheMenu();
    const int64_t uploaded = serverRows();
    ASSERT_GT(uploaded, 0) << "the first run took the own list to the server";
    const int64_t ownEntries = ownListEntries();
    ASSERT_EQ(ownEntries, 2);

    AppUIUtil::syncChooser();
    QDialog *menu = waitForBox();
    ASSERT_TRUE(menu);
    AlertDriver::press(menu, tr(u"Settings"_s));
    const auto settings = waitForTop<MySyncSettingsDialog>();
    ASSERT_TRUE(settings);
    tap(ShownWidgets::frameOf(window(), settings->specialOperationsButton));
    random.script({2345});
    tap(ShownWidgets::frameOf(window(), settings->deleteCloudButton));
    const auto page = waitForTop<MySyncDeleteServerDialog>();
    ASSERT_TRUE(page);
    typeInto(page->confirmation.numberField, u"3345"_s);
    tap(ShownWidgets::frameOf(window(), page->deleteButton));
    ASSERT_TRUE(waitFor([&] { return topPage() != page; }));
    EXPECT_EQ(db().getProperty(u"DEV_UP_ID"_s), u"-3"_s);
    EXPECT_EQ(serverRows(), uploaded) << "the page itself sends nothing";

    const size_t sentBefore = sent();
    ASSERT_GT(sentBefore, 0u) << "the first run sent its rows";
    synchroniseFromTheMenu();
    EXPECT_EQ(serverRows(), 0) << "the server deleted the account's data";
    EXPECT_EQ(sent(), sentBefore) << "nothing is sent back";
    EXPECT_GT(MyUtil::stringToInt(db().getProperty(u"DEV_UP_ID"_s)), 0);
    EXPECT_EQ(ownListEntries(), ownEntries) << "the local data stays";
    EXPECT_TRUE(takeBoxes().isEmpty());
}

} // namespace
