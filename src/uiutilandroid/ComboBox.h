#pragma once

#include "uiutilandroid/View.h"
#include "util/MyCodeString.h"
#include "util/MyVector.h"

#include <memory>
#include <optional>

// The model of a drop-down choice: items, each a code with a text, and the selected item.
// Removing the selected item clears the selection, and the drop-down selects by position, so
// items that share a code can each be chosen.
class ComboBox : public View {
public:
    using Item = std::shared_ptr<MyCodeString>;

    MyVector<Item> items;
    Item selectedItem;
    Handler onItemSelectedListener;

    // With a text: a new item of code and text. Without: an item given as it is, or a new one with
    // the value as code and its text form as text.
    void addItem(const Value &item, const std::optional<QString> &text = std::nullopt);
    void addItem(Item item) { items.add(std::move(item)); }
    void remove(const Item &item);
    void clearItems();
    // The item at the 0-based position; nothing changes without items.
    void setSelection(qsizetype index);
    void setSelectedIndex(qsizetype index) { setSelection(index); }
    // The position of the first item whose code equals value, or which is value itself; -1 for none.
    qsizetype getArrayAdapterCodePosition(const Value &value) const;
    // Selects the item found by getArrayAdapterCodePosition; keeps the selection when none is.
    void setSelectedItem(const Value &value);
    // The position of the selected item in the list, -1 without one.
    qsizetype selectedPosition() const;
    Value getSelectedItemCode() const;

    Twin buildCustomWidget(WidgetState *state) override;
};
