// The icon size setting and the main window's action bar.

#include "prgutil/SpecUtil.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "stackpanel/MyPageTopBar.h"
#include "util/MyColor.h"
#include "util/MyUtilConvert.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The factors of the levels -5 to +5; any other level keeps the plain size.
constexpr std::array<double, 11> iconFactors{0.65, 0.7, 0.75, 0.8, 0.95, 1.0, 1.1, 1.15, 1.2, 1.25, 1.3};
constexpr int iconBaseSize = 16;
constexpr int minimumBarHeight = 30;

double iconFactorOf(int level)
{
    return level >= -5 && level <= 5 ? iconFactors[size_t(level + 5)] : 1.0;
}

} // namespace

int SpecUtil::getIconFontSize()
{
    if (!s_iconSizeLevel)
        initIconRelativeSize();
    return int(iconBaseSize * s_iconSizeFactor);
}

void SpecUtil::initIconRelativeSize()
{
    const QString setting = AppUtil::getSysDataDb().getProperty(u"ICONSIZE"_s, u"DEFAULT"_s).value_or(u"DEFAULT"_s);
    s_iconSizeLevel = getIconRelativeSize2(setting);
    s_iconSizeFactor = iconFactorOf(*s_iconSizeLevel);
}

int SpecUtil::getIconRelativeSize2(const QString &setting)
{
    static const QStringList levels{u"-5"_s, u"-4"_s, u"-3"_s, u"-2"_s, u"-1"_s, u"0"_s,
                                    u"+1"_s, u"+2"_s, u"+3"_s, u"+4"_s, u"+5"_s};
    if (const qsizetype at = levels.indexOf(setting); at >= 0)
        return int(at) - 5;
    if (setting == u"DEFAULT"_s) {
        if (isMin7Inch())
            return 3;
        if (isMin5Inch())
            return 0;
        if (isMin4Inch())
            return -1;
        return isMin3Inch() ? -2 : -3;
    }
    return int(MyUtilConvert::stringToInt(setting));
}

void SpecUtil::showActionBar()
{
    if (myAppMainPanel)
        myAppMainPanel->actionBarVisible = true;
}

void SpecUtil::hideActionBar()
{
    if (myAppMainPanel)
        myAppMainPanel->actionBarVisible = false;
}

void SpecUtil::setActionBarColorResource(const std::optional<QColor> &color)
{
    if (myAppMainPanel)
        myAppMainPanel->actionBarColor = color.value_or(MyColor::MyBlue3);
}

// A desktop window has no system bar above its pages, so nothing is added for one.
int SpecUtil::getActionBarHeightInPx() { return std::max(MyPageTopBar::preferredHeight, minimumBarHeight); }
