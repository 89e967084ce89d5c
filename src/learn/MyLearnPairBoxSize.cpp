#include "learn/MyLearnPairBoxSize.h"

MyLearnPairBoxSize MyLearnPairBoxSize::changeOrientation(const Screen &screen, bool portrait, bool gameMode)
{
    const double b = double(screen.actionBarHeight);
    const double s = double(screen.shorterSide);
    const double l = double(screen.longerSide);
    MyLearnPairBoxSize size;
    if (portrait) {
        size.boxHeight = int64_t((l - b - 29 - (gameMode ? 100 : 60)) / 5);
        size.boxWidth = int64_t((s - 38) / 2);
    } else {
        size.boxHeight = int64_t((s - b - (gameMode ? 84 : 44)) / 3);
        size.boxWidth = int64_t((l - 42) / 4);
    }
    size.boxHeight = int64_t(double(size.boxHeight) * 0.9);
    return size;
}

void MyLearnPairBoxSize::updateSizes(bool pictureMode)
{
    const double height = double(boxHeight);
    const double ratio = boxWidth == 0 ? 0 : height / double(boxWidth);
    double imageShare = 0.5;
    double textLines = 4;
    if (ratio < 1.0) {
        imageShare = 0.4;
        textLines = 6;
    } else if (ratio < 1.2) {
        imageShare = 0.3;
        textLines = 5;
    }
    imageSize = int64_t(height * (pictureMode ? 0.7 : imageShare));
    textSize = (height - 6) / textLines;
}
