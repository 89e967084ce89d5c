#include "uiutilandroid/RadioButton.h"

#include "uiutilandroid/RadioButtonWidget.h"
#include "util/MyException.h"

void RadioButton::setGroup(const Group &members)
{
    const auto shared = std::make_shared<Group>(members);
    for (size_t i = 0; i < members.size(); ++i) {
        members[i]->group = shared;
        members[i]->value = int64_t(i) + 1;
    }
}

void RadioButton::setGroupCurValue(int64_t wanted)
{
    if (!group) {
        checked = value == wanted;
        return;
    }
    for (RadioButton *member : *group)
        member->checked = member->value == wanted;
}

int64_t RadioButton::getGroupCurValue() const
{
    if (!group)
        throw MyStateError(QStringLiteral("The radio button belongs to no group"));
    for (const RadioButton *member : *group)
        if (member->isChecked())
            return member->value;
    return -1;
}

void RadioButton::setChecked(std::optional<bool> state)
{
    if (!state)
        throw MyStateError(QStringLiteral("A radio button is checked or unchecked, never unset"));
    checked = state;
    if (*state)
        setGroupCurValue(value);
}

Twin RadioButton::buildCustomWidget(WidgetState *state) { return RadioButtonWidget(*this, state); }
