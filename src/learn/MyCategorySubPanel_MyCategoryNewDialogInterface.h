#pragma once

#include "edit/MyCategoryNewDialogInterface.h"

#include <memory>

class MyCategorySubPanel;

// Hands the list saved in the new-or-modify dialog back to the category browser that opened it.
class MyCategorySubPanel_MyCategoryNewDialogInterface : public MyCategoryNewDialogInterface {
public:
    using Text = std::optional<QString>;

    MyCategorySubPanel_MyCategoryNewDialogInterface(const std::shared_ptr<MyCategorySubPanel> &page, Text openedFor)
        : m_page(page), m_openedFor(std::move(openedFor))
    {
    }
    void resultOfMyCategoryNewDialogInterface(const Text &categoryCode, const Text &categoryName) override;

private:
    std::weak_ptr<MyCategorySubPanel> m_page;
    Text m_openedFor;
};
