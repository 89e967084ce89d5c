#pragma once

#include <cstdint>

class QWidget;

// The sides of the window the quiz pages size their boxes on, and the action bar's height.
struct MyQuizScreenSides {
    int64_t shorterSide = 0;
    int64_t longerSide = 0;
    int64_t actionBarHeight = 0;

    static MyQuizScreenSides of(const QWidget *window);
};
