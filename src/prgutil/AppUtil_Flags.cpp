#include "prgutil/AppUtil.h"

#include "prgutil/SpecUtil.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString AppUtil::getFlagImageName(const std::optional<QString> &languageCode)
{
    static const QStringList codes{u"en"_s, u"ru"_s, u"de"_s, u"sk"_s, u"hu"_s, u"ar"_s, u"bg"_s, u"bn"_s,
                                   u"cs"_s, u"da"_s, u"el"_s, u"es"_s, u"fa"_s, u"fi"_s, u"fr"_s, u"hi"_s,
                                   u"hr"_s, u"in"_s, u"it"_s, u"iw"_s, u"ja"_s, u"ko"_s, u"nb"_s, u"nl"_s,
                                   u"nn"_s, u"pl"_s, u"pt"_s, u"ro"_s, u"sr"_s, u"sv"_s, u"sw"_s, u"th"_s,
                                   u"tr"_s, u"uk"_s, u"ur"_s, u"vi"_s, u"zh"_s};
    if (!languageCode)
        return u"icon_empty"_s;
    const QString code = languageCode->toLower();
    if (!codes.contains(code))
        return u"icon_empty"_s;
    return code == u"en"_s ? u"flag_en_us"_s : u"flag_"_s + code;
}

ImageSource AppUtil::getFlagImageResource(const std::optional<QString> &languageCode)
{
    return SpecUtil::getAssetImage(getFlagImageName(languageCode));
}

ImageSource AppUtil::getHuFlagImageResource(const std::optional<QString> &languageCode)
{
    return getFlagImageResource(languageCode.value_or(QString()).isEmpty() ? u"hu"_s : *languageCode);
}

ImageSource AppUtil::getEnFlagImageResource(const std::optional<QString> &languageCode)
{
    return getFlagImageResource(languageCode.value_or(QString()).isEmpty() ? u"en"_s : *languageCode);
}
