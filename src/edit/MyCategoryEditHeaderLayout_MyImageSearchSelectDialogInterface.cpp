#include "edit/MyCategoryEditHeaderLayout_MyImageSearchSelectDialogInterface.h"

#include "edit/MyCategoryEditHeaderLayout.h"
#include "util/MyUtil.h"

void MyCategoryEditHeaderLayout_MyImageSearchSelectDialogInterface::resultOfMyImageSearchSelectDialogInterface(
    const Text &tmpFileName, const std::optional<QByteArray> &tmpData, const Text &imageUrl, const Text &author)
{
    MyUtil::runReportingErrors([&] {
        if (const auto row = m_row.lock())
            row->fileChanged(tmpFileName, tmpData, imageUrl, author);
    });
}
