#include "downloadimage/MyImageSearchSubPanel_operation_SELECT_ITEM_MyImageSearchSelectDialogInterface.h"

#include "downloadimage/MyImageSearchSubPanel.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

void MyImageSearchSubPanel_operation_SELECT_ITEM_MyImageSearchSelectDialogInterface::
    resultOfMyImageSearchSelectDialogInterface(const Text &fileName, const std::optional<QByteArray> &bytes,
                                               const Text &webAddress, const Text &author)
{
    MyUtil::runReportingErrors([&] {
        const auto receiver = m_search->imageSelectRunnable;
        detach(m_search->host().dismiss([receiver, fileName, bytes, webAddress, author] {
            if (receiver)
                MyUtil::runReportingErrors([&] {
                    receiver->resultOfMyImageSearchSelectDialogInterface(fileName, bytes, webAddress, author);
                });
        }));
    });
}
