#include "learn/MyQuizScreenSides.h"

#include "prgutil/SpecUtil.h"

MyQuizScreenSides MyQuizScreenSides::of(const QWidget *window)
{
    return {SpecUtil::getScreenWidthInPxMin(window), SpecUtil::getScreenHeightInPxMax(window),
            SpecUtil::getActionBarHeightInPx()};
}
