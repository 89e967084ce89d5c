#pragma once

#include "edit/MyCategoryNewQuizStartPageDialogInterface.h"

#include <memory>

class MyCategoryNewDialog;

// Puts the start page confirmed in its dialog into the list dialog and shows its line again.
class ChooseQuizStartPage_MyCategoryNewQuizStartPageDialogInterface : public MyCategoryNewQuizStartPageDialogInterface {
public:
    explicit ChooseQuizStartPage_MyCategoryNewQuizStartPageDialogInterface(const std::shared_ptr<MyCategoryNewDialog> &dialog)
        : m_dialog(dialog)
    {
    }
    void quizStartPageChanged(const Text &title, const Text &description, const Text &imageTmpFileName,
                              const std::optional<QByteArray> &imageTmpData, const Text &imageUrl,
                              const Text &imageAuthor) override;

private:
    std::weak_ptr<MyCategoryNewDialog> m_dialog;
};
