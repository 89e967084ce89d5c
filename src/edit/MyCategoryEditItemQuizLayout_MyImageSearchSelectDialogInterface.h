#pragma once

#include "downloadimage/MyImageSearchSelectDialogInterface.h"

#include <memory>

class MyCategoryEditItemQuizLayout;

// Hands a picture chosen in the picture search to one slot of a quiz item form; a form gone
// meanwhile gets nothing.
class MyCategoryEditItemQuizLayout_MyImageSearchSelectDialogInterface : public MyImageSearchSelectDialogInterface {
public:
    MyCategoryEditItemQuizLayout_MyImageSearchSelectDialogInterface(std::weak_ptr<MyCategoryEditItemQuizLayout> form,
                                                                    int slot)
        : m_form(std::move(form)), m_slot(slot)
    {
    }
    void resultOfMyImageSearchSelectDialogInterface(const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                                    const Text &imageUrl, const Text &author) override;

private:
    std::weak_ptr<MyCategoryEditItemQuizLayout> m_form;
    int m_slot;
};
