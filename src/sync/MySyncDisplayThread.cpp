#include "sync/MySyncDisplayThread.h"

#include "MyAppMainPanel.h"
#include "MyNotBuiltSubPanel.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

int64_t MySyncDisplayThread::getSyncUploadCount(bool learnedWordsOnly, bool knownOnly)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const int64_t uploaded = MyUtil::stringToInt(db.getProperty(u"DEV_UP_ID"_s, u"0"_s).value_or(u"0"_s));
    const QStringList tables = learnedWordsOnly ? QStringList{u"learnword"_s}
                                                : QStringList{u"learnword"_s, u"learnwordext"_s, u"learncategory"_s,
                                                              u"learncategory_detail"_s};
    const QString known = knownOnly && learnedWordsOnly ? u" AND known_datetime IS NOT NULL"_s : QString();
    int64_t count = 0;
    for (const QString &table : tables) {
        const auto result = db.query(u"SELECT COUNT(*) FROM "_s + table + u" WHERE (mod_up_id=0 OR mod_up_id>?)"_s + known,
                                     {}, {Value(static_cast<long long>(uploaded))});
        count += result->getLongValueAt(0, 0).value_or(0);
    }
    return count;
}

namespace {

void showNotBuilt(const QString &title)
{
    if (myAppMainPanel)
        SpecUtil::showCustomPanel(std::make_shared<MyNotBuiltSubPanel>(*myAppMainPanel, QString(), title));
}

} // namespace

void MySyncDisplayThread::showSyncAskForDelete()
{
    MyUtil::post([] {
        try {
            if (askForDeleteOpener)
                askForDeleteOpener();
            else
                showNotBuilt(u"Synchronization"_s);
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
