#pragma once

#include "learn/MyQuizScreenSides.h"

#include <cstdint>

// The Pair screen's box height and width, the side of a right box's picture and the text size of
// the ten boxes, from the screen's sides and the action bar. The session's text and picture
// sizes play no part: everything follows the box.
struct MyLearnPairBoxSize {
    int64_t boxHeight = 0;
    int64_t boxWidth = 0;
    int64_t imageSize = 0;
    double textSize = 0;

    using Screen = MyQuizScreenSides;

    static MyLearnPairBoxSize changeOrientation(const Screen &screen, bool portrait, bool gameMode);
    // imageSize and textSize for the box; in picture mode the picture takes 0.7 of the height.
    void updateSizes(bool pictureMode);
};
