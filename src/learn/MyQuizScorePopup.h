#pragma once

#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/Twin.h"

#include <cstdint>

class WidgetState;

// The points a right answer earned in game mode, floating at the bottom of a quiz page from the
// "SHOWSCORE:" token until the next question starts. It has no timer of its own.
class MyQuizScorePopup {
public:
    MyQuizScorePopup();

    LinearLayout scorePopupWindowLinearLayout;
    TextView scoreTextView;

    void showScorePopupWindow(int64_t score);
    void hideScorePopupWindow();
    bool isShown() const { return scorePopupWindowLinearLayout.visibility == View::VISIBLE; }
    Twin layout_game_score(WidgetState &state);

    // The number after "SHOWSCORE:" (0 when it is none).
    static bool isScoreToken(const QString &item);
    static int64_t scoreOfToken(const QString &item);
    static QString scoreToken(int64_t score);
};
