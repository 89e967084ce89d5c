#pragma once

#include "uiutilandroid/ListViewAdapter.h"
#include "util/MyVector.h"

#include <cstdint>
#include <memory>

class MyGameHistorySubPanel;

// The cards of the game history: one per game id of sourceV, in its order. A card reads its
// game's row when the list shows it, and lives as long as a frame of the list shows it.
class MyGameHistoryResultAdapter : public ListViewAdapter {
public:
    MyGameHistoryResultAdapter();
    ~MyGameHistoryResultAdapter() override;

    // No games yet.
    void myInit(std::weak_ptr<MyGameHistorySubPanel> page);
    int64_t getCount() const override;
    // An error while filling the card is reported and the card is still given.
    Twin getView(int64_t position, WidgetState *state) override;

    MyVector<int64_t> sourceV;

private:
    std::weak_ptr<MyGameHistorySubPanel> m_page;
};
