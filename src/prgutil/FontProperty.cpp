#include "prgutil/FontProperty.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "util/CompatExtensions.h"
#include "util/MyUtilConvert.h"

using namespace Qt::StringLiterals;

namespace {

const QString backgroundGroup = u"PROGRAMBACKGROUND"_s;
const QString foregroundGroup = u"PROGRAMFOREGROUND"_s;

std::optional<QString> setting(const QString &name)
{
    if (!AppUtil::isSysDataDbOpen())
        return std::nullopt;
    return AppUtil::getSysDataDb().getProperty(name);
}

} // namespace

int64_t FontProperty::getProgramBackground()
{
    if (!s_programBackground)
        s_programBackground = getBackground();
    return *s_programBackground;
}

int64_t FontProperty::getProgramForeground()
{
    if (!s_programForeground)
        s_programForeground = getForeground();
    return *s_programForeground;
}

void FontProperty::clearProgramColors()
{
    s_programBackground.reset();
    s_programForeground.reset();
}

int64_t FontProperty::getBackground() { return getPropertyBackground(backgroundGroup, getDefaultBackground()); }

int64_t FontProperty::getForeground() { return getPropertyForeground(foregroundGroup, getDefaultForeground()); }

int64_t FontProperty::getPropertyBackground(const QString &prefix, int64_t defaultColor)
{
    return getPropertyColor(prefix + u"_BACKGROUND_"_s, defaultColor);
}

int64_t FontProperty::getPropertyForeground(const QString &prefix, int64_t defaultColor)
{
    return getPropertyColor(prefix + u"_FOREGROUND_"_s, defaultColor);
}

int64_t FontProperty::getPropertyColor(const QString &keyPrefix, int64_t defaultColor)
{
    if (!AppUtil::isSysDataDbOpen())
        return defaultColor;
    const std::optional<QString> red = setting(keyPrefix + u"RED"_s);
    if (!red)
        return defaultColor;
    // rgb keeps the low 8 bits of each component.
    const auto component = [](const std::optional<QString> &text) {
        return MyUtilConvert::stringToInt(text ? Value(*text) : Value());
    };
    return Color_::rgb(component(red), component(setting(keyPrefix + u"GREEN"_s)),
                       component(setting(keyPrefix + u"BLUE"_s)));
}

std::optional<QString> FontProperty::getPropertyFontName(const QString &prefix)
{
    return setting(prefix + u"_FONT_NAME"_s);
}

bool FontProperty::isInitializedFont(const QString &prefix) { return getPropertyFontName(prefix).has_value(); }
