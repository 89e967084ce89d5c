#include "download/MyDownloadStatus.h"

#include "download/MyDownloadSite.h"
#include "prgutil/MyDbUtil.h"

bool MyDownloadStatus::isMissing(const QString &catalogueCode) const
{
    return MyDbUtil::getWordDb(catalogueCode) == nullptr;
}

bool MyDownloadStatus::isNeedToDownload(const QString &code) const
{
    for (const QString &offered : m_site->downloadedModuleV) {
        const bool wanted = code.isEmpty() || (code == QStringLiteral("MIN") ? MyDbUtil::isA1A2B1B2TOURECON(offered)
                                                                               : offered == code);
        if (wanted && isMissing(offered))
            return true;
    }
    return false;
}

// Without sizes of updates every needed download is of a missing module.
bool MyDownloadStatus::mustDownload(const QString &code) const
{
    return isNeedToDownload(QStringLiteral("MIN")) || isNeedToDownload(code);
}
