#pragma once

#include "edit/MyCategoryEditDataStore.h"
#include "uiutilandroid/ListViewAdapter.h"
#include "uiutilandroid/ShownRows.h"

#include <memory>

class MyCategoryEditHeaderLayout;
class MyCategoryEditHeaderLayoutInterface;
class MyCategoryEditItemLayout;
class MyCategoryEditItemLayoutInterface;
class MyStatefulWidget;

// The rows of an editor list: position 0 the list's header row, position n the word row of table
// row n-1. Each row is made anew from the table whenever the list shows its position, and lives
// as long as a frame of the list shows it.
class MyCategoryEditListAdapter : public ListViewAdapter {
public:
    void myInit(MyCategoryEditDataStorePtr table, MyCategoryEditHeaderLayoutInterface *headerListener,
                MyCategoryEditItemLayoutInterface *itemListener, bool editable);

    // The list is this wide with its side margins and its scroll bar; its rows take what is left.
    static constexpr int64_t listWidth = 550;
    static constexpr int64_t listMargin = 5;
    static int64_t rowWidth();

    int64_t getCount() const override;
    Twin getView(int64_t position, WidgetState *state) override;

    const MyCategoryEditDataStorePtr &table() const { return m_table; }
    // The row now shown at the position, or null.
    std::shared_ptr<MyCategoryEditHeaderLayout> shownHeader() const;
    std::shared_ptr<MyCategoryEditItemLayout> shownItem(int64_t position) const;

private:
    Twin makeView(int64_t position, WidgetState *state);

    MyCategoryEditDataStorePtr m_table = std::make_shared<MyCategoryEditDataStore>();
    MyCategoryEditHeaderLayoutInterface *m_headerListener = nullptr;
    MyCategoryEditItemLayoutInterface *m_itemListener = nullptr;
    bool m_editable = false;
    ShownRows<int64_t, MyStatefulWidget> m_shown;
};
