#include "sync/MySyncDeleteServerDialog.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "sync/MySync.h"

using namespace Qt::StringLiterals;

void MySyncDeleteServerDialog::deleteData()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setDbParameter(u"DEV_UP_ID"_s, QString::number(MySync::DEV_UP_ID_RESTORE_WITH_DELETE_SYNC));
    // An open question about merging with the server's copy goes with that copy.
    db.setDbParameter(u"SYNC_ASK_FOR_DELETE"_s, QString());
}

Twin MySyncDeleteServerDialog::build(WidgetState &s)
{
    return deletePage(s, {heading(s, u"Delete_all_synchronized_data_stored_in_the_cloud"_s), accountLine.build(s)});
}
