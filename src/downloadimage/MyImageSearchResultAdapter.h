#pragma once

#include "downloadimage/MyImageSearchDataStore.h"
#include "uiutilandroid/ListViewAdapter.h"

#include <map>
#include <memory>

class MyImageSearchItemLayout;
class MyImageSearchSubPanel;

// The cells of the picture grid over every hit loaded so far.
class MyImageSearchResultAdapter : public ListViewAdapter {
public:
    explicit MyImageSearchResultAdapter(MyImageSearchSubPanel &search);
    ~MyImageSearchResultAdapter() override;

    // A new empty table.
    void myInit();
    int64_t getCount() const override;
    // A new cell with a new picture view for the row; an error while filling it is reported and
    // the cell is still given.
    Twin getView(int64_t position, WidgetState *state) override;

    MyImageSearchDataStorePtr table;

private:
    MyImageSearchSubPanel &m_search;
    // The models of the cells of the two latest builds of each row: the widgets of the last one
    // may still point at them until the new twins are realised.
    std::map<int64_t, std::shared_ptr<MyImageSearchItemLayout>> m_cells, m_previousCells;
};
