#pragma once

#include "learn/MyCategoryChooserInterface.h"

// The chooser's receiver of the add-to-list command: toggles the word in the chosen list, then
// every kept page reloads. A failure is reported.
class MyLearnUtil_operation_ADD_TO_LIST_MyCategoryChooserInterface : public MyCategoryChooserInterface {
public:
    void categoryChooserInterface(const Text &categoryCode, const Text &categoryName, const Text &wordCode,
                                  const Text &word, const Text &meaning, const Text &imageUrl,
                                  const Text &imageAuthor, const Value &other) override;
};
