#pragma once

#include "uiutilandroid/ListViewA.h"

#include <memory>

class MyGameHistoryResultAdapter;
class MyGameHistorySubPanel;

// The list of the game history, with its own scroll position.
class MyGameHistoryResultListView : public ListViewA {
public:
    // A new adapter with no games, whose items report to the page.
    void myInit(const std::shared_ptr<MyGameHistorySubPanel> &page);
    std::shared_ptr<MyGameHistoryResultAdapter> getMyAdapter() const;
};
