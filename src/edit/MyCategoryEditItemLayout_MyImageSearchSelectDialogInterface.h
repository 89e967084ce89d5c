#pragma once

#include "downloadimage/MyImageSearchSelectDialogInterface.h"

#include <memory>

class MyCategoryEditItemLayout;

// Hands a picture chosen in the picture search to one word row; a row gone meanwhile gets nothing.
class MyCategoryEditItemLayout_MyImageSearchSelectDialogInterface : public MyImageSearchSelectDialogInterface {
public:
    explicit MyCategoryEditItemLayout_MyImageSearchSelectDialogInterface(std::weak_ptr<MyCategoryEditItemLayout> card)
        : m_card(std::move(card))
    {
    }
    void resultOfMyImageSearchSelectDialogInterface(const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                                    const Text &imageUrl, const Text &author) override;

private:
    std::weak_ptr<MyCategoryEditItemLayout> m_card;
};
