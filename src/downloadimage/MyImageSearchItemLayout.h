#pragma once

#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/Twin.h"

#include <cstdint>

class MyImageSearchDataStore;
class MyImageSearchSubPanel;
class WidgetState;

// One cell of the picture grid: the preview, which a tap chooses.
class MyImageSearchItemLayout {
public:
    MyImageSearchItemLayout(WidgetState *state, MyImageSearchSubPanel &search);

    Twin build();
    // Starts loading the row's preview and makes a tap choose the row; the picture takes the grid's tile.
    void myValueInit(const MyImageSearchDataStore &table, int64_t row);

    ImageView imageSearchItemImageButton;

private:
    WidgetState *m_state;
    MyImageSearchSubPanel &m_search;
};
