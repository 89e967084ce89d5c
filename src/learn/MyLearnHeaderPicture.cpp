#include "learn/MyLearnHeaderPicture.h"

#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "util/UiContext.h"

QSize MyLearnHeaderPicture::size(const MyStackSubPanel &page)
{
    const auto context = page.hasState() ? page.state().context() : nullptr;
    const QWidget *widget = context ? context->widget() : nullptr;
    if (SpecUtil::isPortraitScreenOrientation(widget)) {
        const int width = SpecUtil::getScreenWidthInPxMin(widget);
        return {width, int(width / 1.9)};
    }
    const int width = SpecUtil::getScreenHeightInPxMax(widget);
    return {width, int(width / 3.8)};
}
