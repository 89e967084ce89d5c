#pragma once

#include "uiutilandroid/MyExpandableListView.h"

// The grouped list of the shared-list search.
class MySearchSharedResultListView : public MyExpandableListView {
public:
    MySearchSharedResultListView() { id = QStringLiteral("searchSharedResultListView"); }
};
