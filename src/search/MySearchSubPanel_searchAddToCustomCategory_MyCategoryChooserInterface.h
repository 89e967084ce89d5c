#pragma once

#include "learn/MyCategoryChooserInterface.h"

// The own list picked for the add action when the search page has no target list: it becomes
// the target and the action goes on with it.
class MySearchSubPanel_searchAddToCustomCategory_MyCategoryChooserInterface : public MyCategoryChooserInterface {
public:
    void categoryChooserInterface(const Text &categoryCode, const Text &categoryName, const Text &wordCode,
                                  const Text &word, const Text &meaning, const Text &imageUrl, const Text &imageAuthor,
                                  const Value &other) override;
};
