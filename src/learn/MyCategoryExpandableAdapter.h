#pragma once

#include "uiutilandroid/MyExpandableListAdapter.h"

class MyCategorySubPanel;

// The group headers and list rows of the category browser. Rows are made anew whenever the list
// asks for them; each row's elements live as long as a frame of the list shows them.
class MyCategoryExpandableAdapter : public MyExpandableListAdapter {
public:
    MyCategoryExpandableAdapter();
    ~MyCategoryExpandableAdapter() override;

    Twin getGroupView(int64_t group, WidgetState *state) override;
    Twin getChildView(int64_t group, int64_t child, WidgetState *state) override;

    MyCategorySubPanel *categorySubPanel = nullptr;
};
