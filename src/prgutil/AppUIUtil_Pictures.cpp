// The pictures of word lists and of the known levels of words.

#include "prgutil/AppUIUtil.h"

#include "prgutil/SpecUtil.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString AppUIUtil::getCategoryImageName(const std::optional<QString> &categoryCode)
{
    static const QHash<QString, QString> pictures = [] {
        QHash<QString, QString> table;
        for (const char16_t *code :
             {u"FAMILY", u"PEOPLE", u"JOBS", u"GEOGRAPHY", u"WEATHER", u"SCHOOL", u"BOOKS", u"TRANSPORTATION",
              u"HOUSE", u"MATH", u"OFFICE", u"CALENDAR", u"GRAMMAR", u"COUNTRIES", u"IRREGULAR", u"CLOTHES",
              u"SPORTS", u"HOBBY", u"COMPUTERS", u"COLORS", u"BODY", u"SCIENCE", u"TRAVEL", u"CITY", u"MUSIC",
              u"ANIMALS", u"EATING", u"FEELINGS", u"CELEBRATIONS", u"BUSINESS", u"AMERICAN", u"FREE",
              u"NOTCATEGORIZED", u"EU", u"BANK", u"MARKETING"}) {
            const QString text = QString::fromUtf16(code);
            table.insert(text, u"category_"_s + text.toLower() + u".jpg"_s);
        }
        const std::pair<const char16_t *, const char16_t *> named[] = {
            {u"", u"all"},
            {u"NOVENYEK", u"plants"},
            {u"VENDEGLATO_IPAR", u"catering"},
            {u"ETELEK_ES_ITALOK", u"foodanddrink"},
            {u"SUTES_FOZES", u"cooking"},
            {u"SZALLAS", u"hotel"},
            {u"LATVANYOSSAG", u"sights"},
            {u"VALLAS", u"religion"},
            {u"TURIZMUS", u"tourism"},
            {u"TURIZMUS_FAJTAK", u"tourismtype"},
            {u"TERMESZET", u"nature"},
            {u"EGESZSEG", u"health"},
            {u"UTAZAS_FAJTAK", u"transport"},
            {u"SZORAKOZAS", u"entertainment"},
            {u"VALLALKOZAS", u"undertaking"},
            {u"MINDENNAPOK", u"everydays"},
            {u"TORTENELEM", u"history"},
            {u"GAZDASAGI", u"economic"},
            {u"POLITIKAI", u"political"},
            {u"VALLALKOZASI FORMAK", u"businessforms"},
            {u"KERESKEDELEM", u"commerce"},
            {u"TERMELES", u"factory"},
            {u"JOG", u"law"},
            {u"RESZVENY", u"stockexchange"},
            {u"ELEMZES", u"analysis"},
            {u"VAGYON", u"property"},
            {u"DEMOGRAFIA", u"demography"},
            {u"ADO", u"tax"},
            {u"SZERZODES", u"contract"},
            {u"BEFEKTETES", u"investment"},
        };
        for (const auto &[code, picture] : named)
            table.insert(QString::fromUtf16(code), u"category_"_s + QString::fromUtf16(picture) + u".jpg"_s);
        return table;
    }();
    if (!categoryCode)
        return u"category_other.jpg"_s;
    return pictures.value(*categoryCode, u"category_other.jpg"_s);
}

ImageSource AppUIUtil::getCategoryResId(const std::optional<QString> &categoryCode)
{
    return SpecUtil::getAssetImage(getCategoryImageName(categoryCode));
}

QString AppUIUtil::getKnownCheckedImageName(int64_t knownLevel)
{
    if (knownLevel < 0)
        return u"icon_empty"_s;
    if (knownLevel == 0)
        return u"icon_learn_known"_s;
    return u"icon_learn_known_"_s + QString::number(std::min<int64_t>(knownLevel, 5));
}

ImageSource AppUIUtil::getKnownCheckedImageId(int64_t knownLevel)
{
    return SpecUtil::getAssetImage(getKnownCheckedImageName(knownLevel));
}
