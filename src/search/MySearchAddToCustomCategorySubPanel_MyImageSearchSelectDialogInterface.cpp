#include "search/MySearchAddToCustomCategorySubPanel_MyImageSearchSelectDialogInterface.h"

#include "search/MySearchAddToCustomCategorySubPanel.h"
#include "util/MyUtil.h"

void MySearchAddToCustomCategorySubPanel_MyImageSearchSelectDialogInterface::resultOfMyImageSearchSelectDialogInterface(
    const Text &fileName, const std::optional<QByteArray> &bytes, const Text &webAddress, const Text &author)
{
    MyUtil::runReportingErrors([&] {
        // A page closed meanwhile takes nothing.
        if (const auto owner = m_owner.lock())
            owner->fileChanged(fileName.value_or(QString()), bytes.value_or(QByteArray()),
                               webAddress.value_or(QString()), author);
    });
}
