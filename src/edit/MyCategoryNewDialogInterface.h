#pragma once

#include <QString>

#include <optional>

// The receiver of an own list that the new-list dialog saved.
class MyCategoryNewDialogInterface {
public:
    virtual ~MyCategoryNewDialogInterface() = default;
    virtual void resultOfMyCategoryNewDialogInterface(const std::optional<QString> &categoryCode,
                                                      const std::optional<QString> &categoryName) = 0;
};
