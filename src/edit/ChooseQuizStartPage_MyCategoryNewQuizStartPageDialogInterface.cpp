#include "edit/ChooseQuizStartPage_MyCategoryNewQuizStartPageDialogInterface.h"

#include "edit/MyCategoryNewDialog.h"
#include "stackpanel/MyStackSubPanelState.h"

void ChooseQuizStartPage_MyCategoryNewQuizStartPageDialogInterface::quizStartPageChanged(
    const Text &title, const Text &description, const Text &imageTmpFileName,
    const std::optional<QByteArray> &imageTmpData, const Text &imageUrl, const Text &imageAuthor)
{
    const auto dialog = m_dialog.lock();
    if (!dialog)
        return;
    MyQuizHeaderXml &header = dialog->quizHeader;
    header.title = title;
    header.description = description;
    header.image_tmpfilename = imageTmpFileName;
    header.image_tmpdata = imageTmpData;
    header.image_url = imageUrl;
    header.image_author = imageAuthor;
    dialog->displayStartPage();
    if (dialog->hasState())
        dialog->state().setState();
}
