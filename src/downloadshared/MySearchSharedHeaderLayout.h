#pragma once

#include "search/MySearchHeaderLayout.h"

// A group row of the shared-list list: the bold title band of the dictionary search's groups.
class MySearchSharedHeaderLayout : public MySearchHeaderLayout {
public:
    using MySearchHeaderLayout::MySearchHeaderLayout;
};
