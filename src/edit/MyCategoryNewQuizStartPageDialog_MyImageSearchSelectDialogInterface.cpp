#include "edit/MyCategoryNewQuizStartPageDialog_MyImageSearchSelectDialogInterface.h"

#include "edit/MyCategoryNewQuizStartPageDialog.h"
#include "util/MyUtil.h"

void MyCategoryNewQuizStartPageDialog_MyImageSearchSelectDialogInterface::resultOfMyImageSearchSelectDialogInterface(
    const Text &tmpFileName, const std::optional<QByteArray> &tmpData, const Text &imageUrl, const Text &author)
{
    MyUtil::runReportingErrors([&] {
        if (const auto dialog = m_dialog.lock())
            dialog->imageSelected(tmpFileName, tmpData, imageUrl, author);
    });
}
