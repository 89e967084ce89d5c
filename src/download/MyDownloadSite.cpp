#include "download/MyDownloadSite.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyRegUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"

#include <map>

namespace {

std::map<QString, std::shared_ptr<MyDownloadSite>> &sites()
{
    static std::map<QString, std::shared_ptr<MyDownloadSite>> kept;
    return kept;
}

std::shared_ptr<MyDownloadSite> siteNamed(const QString &name)
{
    auto &site = sites()[name];
    if (!site) {
        site = std::make_shared<MyDownloadSite>(name);
        site->id = std::max<int64_t>(0, AppUtil::getSysDataDb().getDownloadId(name));
    }
    return site;
}

} // namespace

std::shared_ptr<MyDownloadSite> MyDownloadSite::getDownloadSiteForModuleCode(const QString &code)
{
    if (code.isEmpty() || code == QStringLiteral("MIN") || MyDbUtil::isA1A2B1B2TOURECON(code))
        return siteNamed(DEFAULT_SITE_NAME);
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (db.getDownloadIdByModuleCode(code) < 1)
        return nullptr;
    const QString name = db.getDownloadNameByModuleCode(code);
    return siteNamed(name.isEmpty() ? code : name);
}

void MyDownloadSite::forgetSites() { sites().clear(); }

void MyDownloadSite::loadModuleXML()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    id = std::max<int64_t>(0, db.getDownloadId(name));
    downloadedModuleV.removeAllElements();
    if (id < 1)
        return;
    const auto details = db.getDownloadDetails(id, 0);
    for (int64_t row = 0; row < details->getRowCount(); ++row)
        if (const auto code = details->getStringValueAt(row, QStringLiteral("module_code")); code && !code->isEmpty())
            downloadedModuleV.add(*code);
}

bool MyDownloadSite::isTodayFreshedModule() const
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    return id > 0 && MyUtil::isToday(db.getDownloadRefreshDate(id))
           && db.getDownloadRefreshPrgVersion(id) == MyRegUtil::getProgramFullVersion();
}
