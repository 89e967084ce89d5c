// The catalogue refresh: which parts changed, fetching them, and storing the records with the
// site row.

#include "download/MyDownloadSite.h"

#include "db/MySysDataDbSQL.h"
#include "download/StartList.h"
#include "prgutil/AppUtil.h"
#include "util/MyDataStore.h"
#include "util/MyStopInterface.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

const QString partTag = u"module"_s;

// Progress while records are written: the first write reports, then at most one per 500 ms.
class StoreReports {
public:
    void before(const std::shared_ptr<MyStopInterface> &stop, const QString &moduleCode)
    {
        const Date now = MyUtilDate::getTodayNow();
        if (m_last && now.millisecondsSinceEpoch() - m_last->millisecondsSinceEpoch() <= 500)
            return;
        m_last = now;
        if (stop)
            stop->displayMessage(u"refreshDb"_s, moduleCode, QString());
    }

private:
    std::optional<Date> m_last;
};

} // namespace

QCoro::Task<> MyDownloadSite::downloadModuleXML(bool forced)
{
    if (db().getDownloadDetailMaxId() < 1)
        forced = true;
    if (!forced && isTodayFreshedModule())
        co_return;
    const bool changed = co_await fillStartModuleUrlRefreshValues(forced);
    if (!startModuleUrl.isEmpty() && moduleUrlV.empty())
        co_await downloadStartModuleUrl();
    if (changed) {
        const QString text = co_await downloadChangedParts();
        if (!text.isEmpty())
            importModuleXML(text);
    }
    refreshModuleDb(forced);
}

QCoro::Task<bool> MyDownloadSite::fillStartModuleUrlRefreshValues(bool forced)
{
    if (!startModuleUrl.isEmpty() && moduleUrlV.empty())
        co_await downloadStartModuleUrl();
    std::optional<QString> kept;
    if (!forced && id >= 1) {
        const auto rows = db().getDownloads(id, std::nullopt);
        if (rows->getRowCount() > 0)
            kept = rows->getStringValueAt2(0, rows->getColumnNumber(u"xml_url"_s));
    }
    co_return StartList::markChanged(moduleUrlV, moduleUrlDateV, kept, partTag, moduleUrlRefreshV);
}

QCoro::Task<> MyDownloadSite::downloadStartModuleUrl()
{
    moduleUrlV = {};
    moduleUrlDateV = {};
    const QString text = co_await StartList::fetch(startModuleUrl, u"Download error (start module url)"_s);
    importStartModuleUrl(text, moduleUrlV, moduleUrlDateV);
}

// Once one part changed, every part is read again: a record may move between parts.
QCoro::Task<QString> MyDownloadSite::downloadChangedParts()
{
    QString joined;
    const MyVector<QString> urls = moduleUrlV;
    for (const QString &url : urls)
        joined += u'\n' + co_await StartList::fetch(url, u"Download error (module url)"_s);
    co_return joined;
}

// The records first and the site row after them, in one transaction: a store that fails or is
// stopped leaves the row with its old part dates, so the next refresh fetches the parts again.
void MyDownloadSite::refreshModuleDb(bool forced)
{
    MySysDataDbSQL &sys = db();
    const QString startText = getStartUrlXMLStr(moduleUrlV, moduleUrlDateV, startModuleUrl);
    QString inHand;
    bool begun = false;
    try {
        // Without the frame a failed store could not be undone, so a failure to begin ends it.
        sys.beginTransaction();
        begun = true;
        // Another site object of the same name may have written the row meanwhile.
        const int64_t named = id >= 1 ? id : sys.getDownloadId(name);
        const int64_t rowId = named >= 1 ? named : sys.getDownloadNextId();
        const bool stored = (downloadedModuleV.empty() && !forced) || storeRecords(rowId, forced, inHand);
        // A reading that was stopped holds only part of the catalogue: its date must not count.
        if (!stored || isStopped()) {
            sys.rollbackTransaction();
            return;
        }
        if (forced)
            deleteLeftRecords(rowId);
        inHand.clear();
        sys.setDownload(rowId, name, startText, MyUtilDate::getTodayNow());
        sys.commitTransaction();
        id = rowId;
    } catch (...) {
        if (begun)
            sys.rollbackTransaction();
        MyUtil::msgError2(QString(), inHand, std::current_exception());
    }
}

bool MyDownloadSite::storeRecords(int64_t rowId, bool forced, QString &inHand)
{
    MySysDataDbSQL &sys = db();
    StoreReports reports;
    const MyVector<std::shared_ptr<MyModule>> records = downloadedModuleV;
    for (const auto &record : records) {
        inHand = record->moduleCode;
        const int64_t detailId = sys.getDownloadDetailId(rowId, record->moduleCode);
        if (record->title.isEmpty()) {
            if (detailId >= 1)
                sys.deleteDownloadDetail(rowId, detailId);
            continue;
        }
        const bool write = detailId < 1 || forced || !record->moduleDate
                           || sys.getDownloadDetailModuleDate(detailId) != record->moduleDate;
        if (!write)
            continue;
        const auto stop = stopper();
        if (stop && stop->isStoppedProcess())
            return false;
        reports.before(stop, record->moduleCode);
        sys.setDownloadDetail2(rowId, detailId,
                               {record->moduleCode, record->language, record->type, record->smallImageUrl,
                                record->largeImageUrl, record->getModuleXML(), record->moduleDate,
                                MyUtilDate::getTodayNow()});
    }
    return true;
}

void MyDownloadSite::deleteLeftRecords(int64_t rowId)
{
    QSet<QString> codes;
    for (const auto &record : downloadedModuleV)
        codes.insert(record->moduleCode);
    MySysDataDbSQL &sys = db();
    const auto rows = sys.getDownloadDetails(rowId, 0);
    const int64_t idColumn = rows->getColumnNumber(u"id"_s);
    const int64_t codeColumn = rows->getColumnNumber(u"module_code"_s);
    for (int64_t row = 0; row < rows->getRowCount(); ++row)
        if (!codes.contains(rows->getStringValueAt2(row, codeColumn).value_or(QString())))
            sys.deleteDownloadDetail(rowId, rows->getLongValueAt2(row, idColumn).value_or(-1));
}
