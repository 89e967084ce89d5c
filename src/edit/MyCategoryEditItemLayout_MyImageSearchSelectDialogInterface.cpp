#include "edit/MyCategoryEditItemLayout_MyImageSearchSelectDialogInterface.h"

#include "edit/MyCategoryEditItemLayout.h"
#include "util/MyUtil.h"

void MyCategoryEditItemLayout_MyImageSearchSelectDialogInterface::resultOfMyImageSearchSelectDialogInterface(
    const Text &tmpFileName, const std::optional<QByteArray> &tmpData, const Text &imageUrl, const Text &author)
{
    MyUtil::runReportingErrors([&] {
        if (const auto card = m_card.lock())
            card->fileChanged(tmpFileName, tmpData, imageUrl, author);
    });
}
