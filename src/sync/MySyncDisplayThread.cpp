#include "sync/MySyncDisplayThread.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "sync/MySyncAskStartDialog.h"
#include "sync/MySyncTables.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"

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
        const auto result = db.query(u"SELECT COUNT(*) FROM "_s + table.tableName + u" WHERE (mod_up_id=0 OR mod_up_id>?)"_s
                                         + table.andWhereCondition() + known,
                                     {}, {Value(static_cast<long long>(uploaded))});
        count += result->getLongValueAt(0, 0).value_or(0);
    }
    return count;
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
            MyUtil::msgError2(MyUtil::fordit2(u"Synchronization"_s), std::nullopt, std::current_exception());
        }
    });
}

void MySyncDisplayThread::openLoginPage()
{
    if (loginPageOpener)
        loginPageOpener();
    else
        AppUIUtil::showLoginPage();
}
