#pragma once

#include "uiutilandroid/ListViewA.h"

#include <memory>

class MyCategoryEditListAdapter;

// The list of an editor page, with its own scroll position and its row adapter.
class MyCategoryEditListView : public ListViewA {
public:
    MyCategoryEditListView();
    std::shared_ptr<MyCategoryEditListAdapter> getMyAdapter() const;
};
