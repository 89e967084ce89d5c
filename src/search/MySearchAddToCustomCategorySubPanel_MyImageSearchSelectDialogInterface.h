#pragma once

#include "downloadimage/MyImageSearchSelectDialogInterface.h"

#include <memory>

class MySearchAddToCustomCategorySubPanel;

// Hands a picture picked in the picture search to the add-to-own-list page while it exists.
class MySearchAddToCustomCategorySubPanel_MyImageSearchSelectDialogInterface
    : public MyImageSearchSelectDialogInterface {
public:
    explicit MySearchAddToCustomCategorySubPanel_MyImageSearchSelectDialogInterface(
        std::weak_ptr<MySearchAddToCustomCategorySubPanel> owner)
        : m_owner(std::move(owner))
    {
    }
    void resultOfMyImageSearchSelectDialogInterface(const Text &fileName, const std::optional<QByteArray> &bytes,
                                                    const Text &webAddress, const Text &author) override;

private:
    std::weak_ptr<MySearchAddToCustomCategorySubPanel> m_owner;
};
