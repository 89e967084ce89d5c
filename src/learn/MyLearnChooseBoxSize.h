#pragma once

#include "learn/MyQuizScreenSides.h"

#include <cstdint>

// The size of the Choose screen's four option boxes and their pictures, from the screen's sides
// (shorter s, longer l) and the action bar. Options that are meanings with pictures may be as
// high as wide; options that are English words are lower.
struct MyLearnChooseBoxSize {
    int64_t width = 0;
    int64_t height = 0;

    using Screen = MyQuizScreenSides;
    struct Page {
        bool portrait = true;
        bool gameMode = false;
        bool enHuMode = true;
        // The picture above the prompt when it is in use, else 0.
        int64_t upperImageHeight = 0;
    };

    static MyLearnChooseBoxSize changeBoxSize(const Screen &screen, const Page &page);
};
