#pragma once

#include "learn/MyCategoryChooserInterface.h"

#include <memory>

class MySearchItemStartLayout;

// Hands the own list picked with the settings row's button back to the row.
class MySearchItemStartLayout_headerCategoryCustomChooser_MyCategoryChooserInterface : public MyCategoryChooserInterface {
public:
    explicit MySearchItemStartLayout_headerCategoryCustomChooser_MyCategoryChooserInterface(
        std::shared_ptr<MySearchItemStartLayout> row)
        : m_row(std::move(row))
    {
    }

    void categoryChooserInterface(const Text &categoryCode, const Text &categoryName, const Text &wordCode,
                                  const Text &word, const Text &meaning, const Text &imageUrl, const Text &imageAuthor,
                                  const Value &other) override;

private:
    std::shared_ptr<MySearchItemStartLayout> m_row;
};
