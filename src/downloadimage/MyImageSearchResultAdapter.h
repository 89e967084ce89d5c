#pragma once

#include "downloadimage/MyImageSearchDataStore.h"
#include "uiutilandroid/ListViewAdapter.h"

#include <memory>

class MyImageSearchSubPanel;

// The cells of the picture grid over every hit loaded so far.
class MyImageSearchResultAdapter : public ListViewAdapter {
public:
    explicit MyImageSearchResultAdapter(MyImageSearchSubPanel &search);
    ~MyImageSearchResultAdapter() override;

    // A new empty table.
    void myInit();
    int64_t getCount() const override;
    // A new cell with a new picture view for the row, living as long as a frame of the grid shows
    // it; an error while filling it is reported and the cell is still given.
    Twin getView(int64_t position, WidgetState *state) override;

    MyImageSearchDataStorePtr table;

private:
    MyImageSearchSubPanel &m_search;
};
