#include "edit/MyCategoryEditItemQuizLayout_MyImageSearchSelectDialogInterface.h"

#include "edit/MyCategoryEditItemQuizLayout.h"
#include "util/MyUtil.h"

void MyCategoryEditItemQuizLayout_MyImageSearchSelectDialogInterface::resultOfMyImageSearchSelectDialogInterface(
    const Text &tmpFileName, const std::optional<QByteArray> &tmpData, const Text &imageUrl, const Text &author)
{
    MyUtil::runReportingErrors([&] {
        if (const auto form = m_form.lock())
            form->fileChanged(m_slot, tmpFileName, tmpData, imageUrl, author);
    });
}
