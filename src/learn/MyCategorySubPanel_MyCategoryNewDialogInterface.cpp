#include "learn/MyCategorySubPanel_MyCategoryNewDialogInterface.h"

#include "learn/MyCategorySubPanel.h"

void MyCategorySubPanel_MyCategoryNewDialogInterface::resultOfMyCategoryNewDialogInterface(const Text &categoryCode,
                                                                                          const Text &)
{
    if (const auto page = m_page.lock())
        page->categoryDialogResult(m_openedFor, categoryCode);
}
