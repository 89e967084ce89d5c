#include "learn/MyLearnChooseBoxSize.h"

#include <algorithm>

MyLearnChooseBoxSize MyLearnChooseBoxSize::changeBoxSize(const Screen &screen, const Page &page)
{
    int64_t w = 0;
    int64_t h1 = 0;
    if (page.portrait) {
        w = int64_t(double(screen.shorterSide - 50) / 2.2);
        h1 = w - 15 - page.upperImageHeight / 2;
    } else {
        w = int64_t((double(screen.longerSide) / 2.0 - (page.gameMode ? 86 : 46)) / 2.0);
        h1 = (screen.shorterSide - 36 - screen.actionBarHeight - (page.gameMode ? 40 : 0)) / 2;
    }
    const int64_t h2 = page.enHuMode ? w : int64_t(double(w) * (page.portrait ? 0.6 : 0.9));
    return {std::max<int64_t>(w, 0), std::max<int64_t>(std::min(h1, h2), 0)};
}
