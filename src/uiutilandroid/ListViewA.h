#pragma once

#include "uiutilandroid/ListViewAdapter.h"
#include "uiutilandroid/ScrollController.h"
#include "uiutilandroid/View.h"

#include <memory>

// The model of a vertical list whose rows come from an adapter and are made only while in view.
// Without adapter the list is empty.
class ListViewA : public View {
public:
    ListViewA();

    std::shared_ptr<ScrollController> scrollController;
    std::shared_ptr<ListViewAdapter> adapter;

    // The number of rows the next build shows.
    int64_t getCount() const { return adapter ? adapter->getCount() : 0; }

    Twin buildCustomWidget(WidgetState *state) override;
};
