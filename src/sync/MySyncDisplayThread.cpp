#include "sync/MySyncDisplayThread.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "sync/MySync.h"
#include "sync/MySyncAskStartDialog.h"
#include "sync/MySyncStartDialog.h"
#include "sync/MySyncTables.h"
#include "sync/MySyncUploadAndEnd.h"
#include "util/Date.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

using namespace Qt::StringLiterals;

int64_t MySyncDisplayThread::getSyncUploadCount(bool learnedWordsOnly, bool knownOnly)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const int64_t uploaded = MyUtil::stringToInt(db.getProperty(u"DEV_UP_ID"_s, u"0"_s).value_or(u"0"_s));
    int64_t count = 0;
    for (const MySyncTable &table : MySyncTables().syncTableV) {
        const bool learnedWords = table.tableName == u"learnword"_s;
        if (learnedWordsOnly && !learnedWords)
            continue;
        const QString known = knownOnly && learnedWords ? u" AND known_datetime IS NOT NULL"_s : QString();
        // The table's own condition stands behind a unary plus, so that no index serves it and the
        // mod_up_id index leads: led by the module_code index, every own-list entry was looked up
        // to read its mark (a second at 500,000 entries), where few rows wait as a rule.
        const QString condition = table.whereCondition ? u" AND +("_s + *table.whereCondition + u')' : QString();
        const auto result = db.query(u"SELECT COUNT(*) FROM "_s + table.tableName + u" WHERE (mod_up_id=0 OR mod_up_id>?)"_s
                                         + condition + known,
                                     {}, {Value(static_cast<long long>(uploaded))});
        count += result->getLongValueAt(0, 0).value_or(0);
    }
    return count;
}

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

void reportError(std::exception_ptr error) { MyUtil::msgError2(tr(u"Synchronization"_s), std::nullopt, error); }

void refreshAll()
{
    if (myAppMainPanel)
        myAppMainPanel->mustRefreshAll();
}

// The rows that make a run due: without an earlier run every waiting row (learned words only
// when known); after one the known words, else the changed learned words once there are five.
int64_t dueRows(bool synchronisedBefore)
{
    if (!synchronisedBefore)
        return MySyncDisplayThread::getSyncUploadCount(false, true);
    if (const int64_t known = MySyncDisplayThread::getSyncUploadCount(true, true); known > 0)
        return known;
    const int64_t changed = MySyncDisplayThread::getSyncUploadCount(true, false);
    return changed >= 5 ? changed : 0;
}

} // namespace

void MySyncDisplayThread::checkSync()
{
    try {
        const Date now;
        const int64_t nowMillis = now.millisecondsSinceEpoch();
        if (nowMillis - lastAutoStartMillis <= 299'999)
            return;
        const QString lastText = db().getProperty(u"LAST_SYNC_DATETIME"_s).value_or(QString());
        const std::optional<Date> last =
            lastText.isEmpty() ? std::nullopt : MyUtilDate::getInstallDateTime(lastText);
        const bool due = dueRows(last.has_value()) >= 1 || (last && MyUtil::getDateDiffInMinute(last, now) > 179);
        if (!due)
            return;
        if (db().getProperty(u"SYNC_AUTO"_s, u"OFF"_s) == u"ON"_s) {
            lastAutoStartMillis = nowMillis;
            startSync(true);
        } else if (!askDeclined && db().getProperty(u"SYNC_AUTO_ASK"_s, u"YES"_s) == u"YES"_s) {
            lastAutoStartMillis = nowMillis;
            showSyncStartDialog();
        }
    } catch (...) {
        reportError(std::current_exception());
    }
}

void MySyncDisplayThread::startSync(bool isAuto) { startSync(isAuto, true); }

void MySyncDisplayThread::startSync(bool isAuto, bool checkModuleRows)
{
    try {
        if (db().getProperty(u"USEREMAIL"_s).value_or(QString()).isEmpty()) {
            MyUtil::msgError2(tr(u"Synchronization"_s), tr(u"You_must_fill_in_the_email_field_"_s));
            openLoginPage([isAuto] { startSync(isAuto); });
            return;
        }
        AppUIUtil::runWithDownloadCheck(
            [isAuto, checkModuleRows] { MyUtil::runReportingErrors([&] { startSync2(isAuto, checkModuleRows); }); },
            [] {
                MyUtil::runReportingErrors([] {
                    refreshAll();
                    AppUIUtil::openAndLoadModuleSubPanel();
                });
            },
            u"MIN"_s, false);
    } catch (...) {
        reportError(std::current_exception());
    }
}

void MySyncDisplayThread::startSync2(bool isAuto) { startSync2(isAuto, true); }

void MySyncDisplayThread::startSync2(bool isAuto, bool checkModuleRows)
{
    try {
        if (MyDbUtil::getDbs(false).empty()) {
            MyUtil::msgError2(tr(u"Synchronization_failed"_s));
            return;
        }
        recalculateWhenMarked();
        // After the update one more start goes through the checks; a module whose rows stay out
        // of line does not hold the run back for ever.
        if (checkModuleRows
            && AppUIUtil::updateLearningRowsWhenNeeded([isAuto] { startSync(isAuto, false); }))
            return;
        const auto display = std::make_shared<MySyncDisplayThread>(isAuto);
        detach(display->run());
    } catch (...) {
        reportError(std::current_exception());
    }
}

QCoro::Task<> MySyncDisplayThread::run()
{
    if (runningThread) {
        MyUtil::myToast(tr(u"Synchronization"_s));
        co_return;
    }
    const std::shared_ptr<MySyncDisplayThread> self = shared_from_this();
    runningThread = self;
    try {
        const bool picturesSent = co_await MySyncUploadAndEnd::syncImageUpload();
        if (picturesSent) {
            MySync sync(MySyncTables(), self);
            co_await sync.sync();
        }
    } catch (const MyIoException &) {
        MyUtil::post([] { MyUtil::myToast(tr(u"Synchronization_failed"_s)); });
        if (!isAuto)
            MyUtil::msgError2(tr(u"Please_check_your_internet_connection_and_try_it_again_"_s));
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    if (runningThread == self)
        runningThread = nullptr;
}

void MySyncDisplayThread::displayMessage(const QString & /*step*/, const QString &kind, const QString &detail)
{
    try {
        const auto progress = [](const QString &stage) { return tr(u"Synchronization"_s) + u'\n' + tr(stage); };
        QString text;
        if (kind == u"CONNECT"_s) {
            text = progress(u"Connect"_s);
        } else if (kind == u"DELETE"_s) {
            text = progress(u"Delete"_s);
        } else if (kind == u"UPLOAD"_s) {
            text = progress(u"Upload"_s);
        } else if (kind == u"DOWNLOAD"_s) {
            text = progress(u"Download"_s);
            refreshAll();
        } else if (kind == u"CHANGEDTABLE"_s) {
            if (detail.compare(u"learncategory"_s, Qt::CaseInsensitive) == 0
                || detail.compare(u"learncategory_detail"_s, Qt::CaseInsensitive) == 0)
                db().setDbParameter(u"NEED_RECALCULATE_LEARNCATEGORY"_s, u"Y"_s);
        } else if (kind == u"END"_s) {
            refreshAll();
            afterSync(true);
            text = tr(u"Synchronization_is_finished"_s);
        }
        if (text.isEmpty())
            return;
        if (!detail.isEmpty())
            text += u": "_s + detail;
        MyUtil::post([text] { MyUtil::myToast(text); });
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

bool MySyncDisplayThread::recalculateWhenMarked()
{
    if (db().getProperty(u"NEED_RECALCULATE_LEARNCATEGORY"_s, u"N"_s) != u"Y"_s)
        return false;
    MyLearnUtil::recalculateAllCategories(std::nullopt, true);
    db().setDbParameter(u"NEED_RECALCULATE_LEARNCATEGORY"_s, u"N"_s);
    return true;
}

void MySyncDisplayThread::afterSync(bool withTimes)
{
    try {
        if (recalculateWhenMarked())
            refreshAll();
        MyUtil::post([] {
            if (myAppMainPanel)
                myAppMainPanel->checkRefreshPanel();
        });
        if (withTimes)
            MyUtil::post([] { MyLearnUtil::recalculateCategoriesTimes(); });
    } catch (...) {
        reportError(std::current_exception());
    }
}

void MySyncDisplayThread::showSyncAskForDelete()
{
    MyUtil::post([] {
        try {
            if (askForDeleteOpener)
                askForDeleteOpener();
            else
                SpecUtil::showCustomPanel(std::make_shared<MySyncAskStartDialog>());
        } catch (...) {
            reportError(std::current_exception());
        }
    });
}

void MySyncDisplayThread::showSyncStartDialog()
{
    if (startDialogOpener)
        startDialogOpener();
    else
        SpecUtil::showCustomPanel(std::make_shared<MySyncStartDialog>(true));
}

void MySyncDisplayThread::openLoginPage(std::function<void()> callback)
{
    if (loginPageOpener)
        loginPageOpener(std::move(callback));
    else
        AppUIUtil::showLoginPage(std::move(callback));
}
