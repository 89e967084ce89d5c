#pragma once

#include "util/Value.h"

#include <QString>

#include <optional>

// The receiver of an own list chosen in the list chooser, with the word it was chosen for.
class MyCategoryChooserInterface {
public:
    using Text = std::optional<QString>;

    virtual ~MyCategoryChooserInterface() = default;
    // The chooser passes null for the picture and the last value.
    virtual void categoryChooserInterface(const Text &categoryCode, const Text &categoryName, const Text &wordCode,
                                          const Text &word, const Text &meaning, const Text &imageUrl,
                                          const Text &imageAuthor, const Value &other) = 0;
};
