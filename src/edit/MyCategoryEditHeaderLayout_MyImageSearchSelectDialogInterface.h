#pragma once

#include "downloadimage/MyImageSearchSelectDialogInterface.h"

#include <memory>

class MyCategoryEditHeaderLayout;

// Hands a picture chosen in the picture search to the list's header row; a row gone meanwhile
// gets nothing.
class MyCategoryEditHeaderLayout_MyImageSearchSelectDialogInterface : public MyImageSearchSelectDialogInterface {
public:
    explicit MyCategoryEditHeaderLayout_MyImageSearchSelectDialogInterface(std::weak_ptr<MyCategoryEditHeaderLayout> row)
        : m_row(std::move(row))
    {
    }
    void resultOfMyImageSearchSelectDialogInterface(const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                                    const Text &imageUrl, const Text &author) override;

private:
    std::weak_ptr<MyCategoryEditHeaderLayout> m_row;
};
