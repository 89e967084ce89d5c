#pragma once

#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"
#include "util/MyVector.h"

#include <QString>

#include <cstdint>
#include <memory>

class MyGameHistorySubPanel;
class WidgetState;

// One card of the game history: the list's picture with the number of tasks, the game's date
// (and a homework's deadline), its name, and a pill with the kind of game, the number of players
// and the PIN. A click opens the game; a long press offers to delete it.
class MyGameHistoryItemLayout {
public:
    MyGameHistoryItemLayout(WidgetState *state, std::weak_ptr<MyGameHistorySubPanel> page);

    void myLayoutInit();
    // Fills the card from the stored row of the game id at position.
    void myValueInit(const MyVector<int64_t> &gameIds, int64_t position);
    Twin build(WidgetState &state);

    LinearLayout cardLinearLayout;
    ImageView imageImageView;
    TextView taskCountTextView;
    TextView dateTextView;
    TextView nameTextView;
    ImageView modeImageView;
    ImageView playersImageView;
    TextView playerCountTextView;
    TextView pinTextView;

private:
    WidgetState *m_state;
    std::weak_ptr<MyGameHistorySubPanel> m_page;
};
