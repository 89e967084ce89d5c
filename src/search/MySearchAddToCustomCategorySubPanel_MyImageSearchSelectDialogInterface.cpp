#include "search/MySearchAddToCustomCategorySubPanel_MyImageSearchSelectDialogInterface.h"

#include "search/MySearchAddToCustomCategorySubPanel.h"
#include "util/MyUtil.h"

void MySearchAddToCustomCategorySubPanel_MyImageSearchSelectDialogInterface::resultOfMyImageSearchSelectDialogInterface(
    const QString &fileName, const QByteArray &bytes, const QString &webAddress, const Text &author)
{
    MyUtil::runReportingErrors([&] {
        // A page closed meanwhile takes nothing.
        if (const auto owner = m_owner.lock())
            owner->fileChanged(fileName, bytes, webAddress, author);
    });
}
