// The download check before opening: the site's catalogue recent enough, then the modules needed
// installed, with the online-content pages shown where something is missing.

#include "prgutil/AppUIUtil.h"

#include "db/MyWordLearningDbFile.h"
#include "util/MyDataStore.h"
#include "download/MyDownloadModuleChooserDialog.h"
#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "download/MyDownloadXMLRefreshDialog.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;
using Action = AppUIUtil::Action;

namespace {

bool isInstalledWithContent(const QString &code)
{
    const auto db = MyDbUtil::getWordDb(code);
    return db && db->englishWordTable() && db->englishWordTable()->getRowCount() > 0;
}

void runIfGiven(const Action &action)
{
    if (action)
        action();
}

} // namespace

void AppUIUtil::runWithDownloadCheck(Action continuation, Action cancel, const QString &moduleCode, bool forced)
{
    MyUtil::runReportingErrors([&] {
        const auto site = MyDownloadSite::getDownloadSiteForModuleCode(moduleCode);
        if (!site) {
            MyUtil::myToast(u"Error, unknown module: "_s + moduleCode);
            return;
        }
        site->stopInterface.reset();
        if (site->downloadedModuleV.empty())
            site->loadModuleXML();
        if ((!forced && site->id > 0) || (site->id > 0 && site->isTodayFreshedModule())) {
            runWithDownloadCheck2(continuation, cancel, site, moduleCode);
            return;
        }
        const Action next = [continuation, cancel, site, moduleCode] {
            MyUtil::runReportingErrors([&] { runWithDownloadCheck2(continuation, cancel, site, moduleCode); });
        };
        const bool mandatory = site->downloadedModuleV.empty() && moduleCode != u"CUSTOM"_s
                               && !isInstalledWithContent(moduleCode);
        if (mandatory)
            SpecUtil::showCustomPanel(std::make_shared<MyDownloadXMLRefreshDialog>(
                site, true, next, [cancel] { runIfGiven(cancel); }, true));
        else
            SpecUtil::showCustomPanel(std::make_shared<MyDownloadXMLRefreshDialog>(site, false, next, next, false));
    });
}

void AppUIUtil::runWithDownloadCheck2(Action continuation, Action cancel, const std::shared_ptr<MyDownloadSite> &site,
                                      const QString &moduleCode)
{
    MyUtil::runReportingErrors([&] {
        site->stopInterface.reset();
        const auto status = std::make_shared<MyDownloadStatus>(site);
        if (!status->isNeedToDownload(u"MIN"_s) && !status->isNeedToDownload(moduleCode)) {
            runIfGiven(continuation);
            return;
        }
        // Declining a download that only refreshes installed modules goes on as if it was made.
        const Action onCancel = status->mustDownload(moduleCode) ? cancel : continuation;
        SpecUtil::showCustomPanel(std::make_shared<MyDownloadModuleChooserDialog>(
            site, status, moduleCode, continuation, [onCancel] { runIfGiven(onCancel); }));
    });
}
