#include "uiutilandroid/ComboBox.h"

#include "uiutilandroid/ComboBoxWidget.h"

void ComboBox::addItem(const Value &item, const std::optional<QString> &text)
{
    if (text) {
        items.add(std::make_shared<MyCodeString>(item, text));
        return;
    }
    if (auto own = item.as<MyCodeString>()) {
        items.add(std::move(own));
        return;
    }
    items.add(std::make_shared<MyCodeString>(item, item.toString()));
}

void ComboBox::remove(const Item &given)
{
    const Item item = given;  // given may be an element of the list itself
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.get(i) == item) {
            items.removeAt(i);
            break;
        }
    }
    if (selectedItem == item)
        selectedItem.reset();
}

void ComboBox::clearItems()
{
    items.removeAllElements();
    selectedItem.reset();
}

void ComboBox::setSelection(qsizetype index)
{
    if (!items.empty())
        selectedItem = items.get(index);
}

qsizetype ComboBox::getArrayAdapterCodePosition(const Value &value) const
{
    const auto asItem = value.as<MyCodeString>();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item &item = items.get(i);
        if (item == asItem || item->code.equals(value))
            return i;
    }
    return -1;
}

void ComboBox::setSelectedItem(const Value &value)
{
    const qsizetype position = getArrayAdapterCodePosition(value);
    if (position >= 0)
        selectedItem = items.get(position);
}

qsizetype ComboBox::selectedPosition() const
{
    for (qsizetype i = 0; selectedItem && i < items.size(); ++i)
        if (items.get(i) == selectedItem)
            return i;
    return -1;
}

Value ComboBox::getSelectedItemCode() const { return selectedItem ? selectedItem->code : Value(); }

Twin ComboBox::buildCustomWidget(WidgetState *state) { return ComboBoxWidget(*this, state); }
