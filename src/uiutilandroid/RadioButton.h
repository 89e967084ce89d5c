#pragma once

#include "uiutilandroid/CheckBox.h"

#include <memory>
#include <vector>

// A choice of a group of which at most one member is checked: the first member, in group order,
// whose state is true. Members are numbered 1 to n in group order.
class RadioButton : public CheckBox {
public:
    using Group = std::vector<RadioButton *>;

    std::shared_ptr<Group> group;
    int64_t value = 0;

    // Makes the buttons one group, numbered in list order; the models must outlive the group's use.
    static void setGroup(const Group &members);
    // Checks the members whose number is value and unchecks the others (only this button without
    // a group); a number that no member has unchecks them all.
    void setGroupCurValue(int64_t value);
    // The number of the checked member, -1 when none is; the button must be in a group.
    int64_t getGroupCurValue() const;
    // True also unchecks the rest of the group; false changes this button only. Unset is refused.
    void setChecked(std::optional<bool> value) override;

    Twin buildCustomWidget(WidgetState *state) override;
};
