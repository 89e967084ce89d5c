#pragma once

#include "learn/MyCategoryChooserInterface.h"

#include <utility>

// Adds the word that the add-to-own-list page saves to the search page's target list.
class MySearchSubPanel_searchAddToCustomCategory2_MyCategoryChooserInterface : public MyCategoryChooserInterface {
public:
    MySearchSubPanel_searchAddToCustomCategory2_MyCategoryChooserInterface(Text categoryCode, Text categoryName)
        : categoryCode(std::move(categoryCode)), categoryName(std::move(categoryName))
    {
    }

    void categoryChooserInterface(const Text &categoryCode, const Text &categoryName, const Text &wordCode,
                                  const Text &word, const Text &meaning, const Text &imageUrl, const Text &imageAuthor,
                                  const Value &other) override;

    Text categoryCode;
    Text categoryName;
};
