#include "sync/MySyncTables.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

MySyncTables::MySyncTables() { addTables(); }

void MySyncTables::addTables()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    // Room for all five first: the entries are set up through references while the list grows.
    syncTableV.reserve(syncTableV.size() + 5);
    MySyncTable &learnWord = syncTableV.emplace_back(db, u"DIZE_LW"_s, db.getLearnWordTable());
    learnWord.removeColumn();
    learnWord.deleteKeyFilter = MySyncTable::KeyFilter::beginningWith(u"word_code"_s, u"W=="_s);
    learnWord.insertKeyFilter = learnWord.deleteKeyFilter;
    syncTableV.emplace_back(db, u"DIZE_LWX"_s, db.getLearnWordExtTable());
    MySyncTable &lists = syncTableV.emplace_back(db, u"DIZE_LC"_s, db.getLearnCategoryTable());
    lists.insertKeyFilter = MySyncTable::KeyFilter::equalTo(u"module_code"_s, u"CUSTOM"_s);
    MySyncTable &entries = syncTableV.emplace_back(db, u"DIZE_LCD"_s, db.getLearnCategoryDetailTable());
    entries.whereCondition = u"module_code='CUSTOM'"_s;
    syncTableV.emplace_back(db, u"DIZE_LST"_s, db.getLearnStatTable());
}

void MySyncTables::deleteLocalData()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.runInTransaction([&] {
        for (const MySyncTable &table : syncTableV)
            db.execSQL(u"DELETE FROM "_s + table.tableName);
        db.execSQL(u"DELETE FROM sync_deleted"_s);
        if (MyUtil::stringToInt(db.getProperty(u"DEV_UP_ID"_s, u"0"_s)) > 0)
            db.setDbParameter(u"DEV_UP_ID"_s, u"0"_s);
    });
    MyUtil::post([] {
        try {
            if (myAppMainPanel)
                myAppMainPanel->mustRefreshAll();
            AppUIUtil::openAndLoadModuleSubPanel();
        } catch (...) {
            MyUtil::msgError(std::current_exception());
        }
    });
}
