#include "learn/MyLearnProperties.h"

#include "db/MySysDataDbSQL.h"
#include "learn/InOneTransaction.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "util/MyUtilConvert.h"

#include <array>
#include <functional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

using Text = MyLearnProperties::Text;
using Field = std::variant<bool MyLearnProperties::*, int64_t MyLearnProperties::*, QString MyLearnProperties::*>;

struct Setting {
    const char16_t *suffix;
    Field field;
};

// The stored settings in the order a load reads them.
const std::array<Setting, 28> settings{{
    {u"_ENHUMODE", &MyLearnProperties::dizeWordMode},
    {u"_ISEXAMPLECHECK", &MyLearnProperties::isExampleCheck},
    {u"_ENHUEXAMPLEMODE", &MyLearnProperties::dizeExampleMode},
    {u"_REPEATENWORDCOUNT", &MyLearnProperties::repeatEnWordCount},
    {u"_REPEATHUWORDCOUNT", &MyLearnProperties::repeatHuWordCount},
    {u"_REPEATENEXAMPLECOUNT", &MyLearnProperties::repeatEnExampleCount},
    {u"_REPEATHUEXAMPLECOUNT", &MyLearnProperties::repeatHuExampleCount},
    {u"_WITHENWORDINHU", &MyLearnProperties::withEnWordInHu},
    {u"_REPEATMINUTES", &MyLearnProperties::repeatMinutes},
    {u"_WITHSTEPTONEXTWORD", &MyLearnProperties::withStepToNextWord},
    {u"_IMAGESIZE", &MyLearnProperties::imageSize},
    {u"_TEXTSIZE", &MyLearnProperties::textSize},
    {u"_DISPLAYUNKNOWN", &MyLearnProperties::displayUnknown},
    {u"_DISPLAYKNOWN", &MyLearnProperties::displayKnown},
    {u"_DISPLAYCHECKED", &MyLearnProperties::displayChecked},
    {u"_DISPLAYUNKNOWNCOUNT", &MyLearnProperties::displayUnknownCount},
    {u"_DISPLAYCHECKEDEXAMPLE", &MyLearnProperties::displayCheckedExample},
    {u"_ORDER", &MyLearnProperties::order},
    {u"_WITHREPEAT5", &MyLearnProperties::withRepeat5},
    {u"_WITHGAME5", &MyLearnProperties::withGame5},
    {u"_WAIT_BEFORE_WORD_REPEATS", &MyLearnProperties::waitBeforeWordRepeats},
    {u"_FIRST_WAIT_BETWEEN_EN_HU_WORDS", &MyLearnProperties::firstWaitBetweenDiZeWords},
    {u"_WAIT_BETWEEN_EN_HU_WORDS", &MyLearnProperties::waitBetweenDiZeWords},
    {u"_WAIT_BEFORE_EXAMPLE_REPEATS", &MyLearnProperties::waitBeforeExampleRepeats},
    {u"_FIRST_WAIT_BETWEEN_EN_HU_EXAMPLES", &MyLearnProperties::firstWaitBetweenDiZeExamples},
    {u"_WAIT_BETWEEN_EN_HU_EXAMPLES", &MyLearnProperties::waitBetweenDiZeExamples},
    {u"_HIDEENTEXT", &MyLearnProperties::hideEnText},
    {u"_HIDEHUTEXT", &MyLearnProperties::hideHuText},
}};

// Everything a reset removes: the stored settings and two rows older versions left.
const std::array<const char16_t *, 2> legacySuffixes{u"_REPEATCOUNT", u"_EXAMPLEPLAY"};

const auto isOneOf = &MyLearnProperties::isOneOf;
const auto isCheckMode = &MyLearnProperties::isCheckMode;

QString yesNo(bool value) { return value ? u"YES"_s : u"NO"_s; }

struct ModeCounts {
    const char16_t *mode;
    std::array<int, 4> repeats;  // study word, meaning word, study example, meaning example
};

const std::array<ModeCounts, 13> repeatCounts{{
    {u"CHECK", {1, 1, 1, 1}},
    {u"CHECKWRITE", {0, 2, 1, 1}},
    {u"CHECKEXAMPLE", {0, 0, 1, 1}},
    {u"LEARN", {2, 2, 2, 2}},
    {u"LEARNQUICK", {1, 1, 1, 1}},
    {u"LEARNEXAMPLE", {3, 3, 7, 1}},
    {u"LEARNCAR", {2, 2, 3, 1}},
    {u"LEARNWRITE", {2, 2, 1, 1}},
    {u"LEARNCHOOSE", {2, 2, 1, 1}},
    {u"LEARNPAIR", {1, 1, 0, 0}},
    {u"LEARNTELL", {1, 1, 0, 0}},
    {u"LEARNRECOGNIZER_WORD", {1, 0, 0, 0}},
    {u"LEARNRECOGNIZER_EXAMPLE", {0, 0, 1, 0}},
}};

QString repeatCount(const QString &mode, int column)
{
    for (const ModeCounts &counts : repeatCounts)
        if (mode == QStringView(counts.mode))
            return QString::number(counts.repeats[size_t(column)]);
    return QString();
}

QString wait(const QString &mode, int column)
{
    static constexpr std::array<int, 6> slow{2000, 5000, 3000, 3500, 5000, 1500};
    static constexpr std::array<int, 6> quick{1000, 2000, 1000, 1000, 3000, 1500};
    static constexpr std::array<int, 6> other{1000, 1000, 1000, 1000, 1500, 1500};
    const auto &waits = isOneOf(mode, {u"LEARN", u"LEARNEXAMPLE", u"LEARNCAR"}) ? slow
        : mode == u"LEARNQUICK"_s                                                 ? quick
                                                                                  : other;
    return QString::number(waits[size_t(column)]);
}

QString sizeDefault(const QString &mode, bool isText)
{
    if (mode == u"LEARNCAR"_s)
        return u"L"_s;
    if (isText)
        return SpecUtil::isMin10Inch() ? u"L"_s : SpecUtil::isMin7Inch() ? u"M"_s : u"S"_s;
    if (mode == u"LEARNCHOOSE"_s)
        return u"M"_s;
    return SpecUtil::isPortraitScreenOrientation() && SpecUtil::isMin10Inch() ? u"L"_s : u"M"_s;
}

// The default of one setting of the mode; "" for a suffix that is no setting.
QString defaultOf(QStringView suffix, const QString &mode, const Text &moduleCode)
{
    const bool check = isCheckMode(mode);
    const bool recognizer = isOneOf(mode, {u"LEARNRECOGNIZER_WORD", u"LEARNRECOGNIZER_EXAMPLE"});
    if (suffix == u"_ENHUMODE")
        return yesNo(!check);
    if (suffix == u"_ISEXAMPLECHECK")
        return yesNo(check);
    if (suffix == u"_ENHUEXAMPLEMODE")
        return yesNo(!check || moduleCode == u"A1"_s || moduleCode == u"A2"_s);
    const std::array<const char16_t *, 4> repeats{u"_REPEATENWORDCOUNT", u"_REPEATHUWORDCOUNT",
                                                  u"_REPEATENEXAMPLECOUNT", u"_REPEATHUEXAMPLECOUNT"};
    for (int i = 0; i < 4; ++i)
        if (suffix == QStringView(repeats[size_t(i)]))
            return repeatCount(mode, i);
    if (suffix == u"_WITHENWORDINHU" || suffix == u"_HIDEENTEXT" || suffix == u"_HIDEHUTEXT")
        return u"NO"_s;
    if (suffix == u"_REPEATMINUTES")
        return u"0"_s;
    if (suffix == u"_WITHSTEPTONEXTWORD")
        return u"YES"_s;
    if (suffix == u"_IMAGESIZE" || suffix == u"_TEXTSIZE")
        return sizeDefault(mode, suffix == u"_TEXTSIZE");
    if (suffix == u"_DISPLAYUNKNOWN")
        return yesNo(!isOneOf(mode, {u"CHECK", u"CHECKWRITE"}));
    if (suffix == u"_DISPLAYKNOWN")
        return yesNo(check || recognizer);
    if (suffix == u"_DISPLAYCHECKED")
        return yesNo(isOneOf(mode, {u"CHECKWRITE", u"CHECKEXAMPLE"}) || recognizer);
    if (suffix == u"_DISPLAYUNKNOWNCOUNT")
        return isOneOf(mode, {u"CHECK", u"CHECKWRITE"}) ? u"0"_s : u"150"_s;
    if (suffix == u"_DISPLAYCHECKEDEXAMPLE")
        return yesNo(mode != u"CHECKEXAMPLE"_s);
    if (suffix == u"_ORDER")
        return u"RANDOM"_s;
    if (suffix == u"_WITHREPEAT5")
        return yesNo(mode == u"LEARN"_s);
    if (suffix == u"_WITHGAME5")
        return yesNo(!isOneOf(mode, {u"LEARNQUICK", u"LEARNCAR", u"LEARNEXAMPLE", u"CHECKEXAMPLE"}));
    const std::array<const char16_t *, 6> waits{u"_WAIT_BEFORE_WORD_REPEATS",        u"_FIRST_WAIT_BETWEEN_EN_HU_WORDS",
                                                u"_WAIT_BETWEEN_EN_HU_WORDS",        u"_WAIT_BEFORE_EXAMPLE_REPEATS",
                                                u"_FIRST_WAIT_BETWEEN_EN_HU_EXAMPLES", u"_WAIT_BETWEEN_EN_HU_EXAMPLES"};
    for (int i = 0; i < 6; ++i)
        if (suffix == QStringView(waits[size_t(i)]))
            return wait(mode, i);
    return QString();
}

void assign(MyLearnProperties &session, const Field &field, const QString &text)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(session.*member)>;
            if constexpr (std::is_same_v<T, bool>)
                session.*member = MyUtilConvert::stringToBoolean(Value(text));
            else if constexpr (std::is_same_v<T, int64_t>)
                session.*member = MyUtilConvert::stringToInt(Value(text));
            else
                session.*member = text;
        },
        field);
}

QString textOf(const MyLearnProperties &session, const Field &field)
{
    return std::visit(
        [&](auto member) -> QString {
            const auto &value = session.*member;
            using T = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>)
                return yesNo(value);
            else if constexpr (std::is_same_v<T, int64_t>)
                return QString::number(value);
            else
                return value;
        },
        field);
}

QString cachedLanguage(Text &cache, const std::function<QString()> &read, const QString &fallback)
{
    if (cache.value_or(QString()).isEmpty()) {
        cache = read();
        if (cache->isEmpty())
            cache = fallback;
    }
    return *cache;
}

} // namespace

MyLearnProperties::MyLearnProperties() : moduleCategorySubCategory(MyModuleCategorySubCategory::empty()) {}

MyLearnWordStates MyLearnProperties::displayFilters() const
{
    MyLearnWordStates states;
    if (displayKnown != displayUnknown) {
        states.known = displayKnown;
        states.notKnown = displayUnknown;
    }
    states.checked = displayChecked;
    states.exampleDone = displayCheckedExample;
    return states;
}

void MyLearnProperties::fillParametersFromSavedParameters(const QString &mode, const Text &moduleCode,
                                                          bool defaultsOnly)
{
    learnMode = mode;
    for (const Setting &setting : settings)
        assign(*this, setting.field,
               getPropertyValue(mode + QString::fromUtf16(setting.suffix), moduleCode, defaultsOnly));
    // Forced by the mode; the stored rows stay as they are.
    if (displayKnown)
        displayUnknownCount = 0;
    if (isCheckMode(mode) || mode == u"LEARNCAR"_s)
        withRepeat5 = false;
    if (mode == u"LEARNCAR"_s)
        withGame5 = false;
}

QString MyLearnProperties::getPropertyValue(const QString &key, const Text &moduleCode, bool defaultsOnly)
{
    const QString fallback = getDefault(key, moduleCode);
    if (defaultsOnly)
        return fallback;
    return AppUtil::getSysDataDb().getProperty(key, fallback).value_or(fallback);
}

QString MyLearnProperties::getDefault(const QString &key, const Text &moduleCode) const
{
    if (!key.startsWith(learnMode))
        return QString();
    return defaultOf(QStringView(key).mid(learnMode.size()), learnMode, moduleCode ? moduleCode : firstModuleCode());
}

void MyLearnProperties::setPropertyValue(const QString &key, const QString &value)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    if (value == getDefault(key, firstModuleCode()))
        db.deleteDbParameter(key);
    else
        db.setDbParameter(key, value);
}

void MyLearnProperties::saveParameters()
{
    inOneTransaction(AppUtil::getSysDataDb(), [&] {
        for (const Setting &setting : settings)
            setPropertyValue(learnMode + QString::fromUtf16(setting.suffix), textOf(*this, setting.field));
    });
}

void MyLearnProperties::resetParameters()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    inOneTransaction(db, [&] {
        for (const Setting &setting : settings)
            db.deleteDbParameter(learnMode + QString::fromUtf16(setting.suffix));
        for (const char16_t *suffix : legacySuffixes)
            db.deleteDbParameter(learnMode + QString::fromUtf16(suffix));
    });
}

QString MyLearnProperties::getLangEn()
{
    return cachedLanguage(
        langEn, [&] { return AppUtil::getSysDataDb().getLearnCategoryLang1(firstModuleCode(), firstCategoryCode()); },
        u"en"_s);
}

QString MyLearnProperties::getLangHu()
{
    return cachedLanguage(
        langHu, [&] { return AppUtil::getSysDataDb().getLearnCategoryLang2(firstModuleCode(), firstCategoryCode()); },
        u"hu"_s);
}

bool MyLearnProperties::isOneOf(const QString &mode, std::initializer_list<const char16_t *> modes)
{
    for (const char16_t *m : modes)
        if (mode == QStringView(m))
            return true;
    return false;
}

bool MyLearnProperties::isCheckMode(const QString &mode) { return isOneOf(mode, {u"CHECK", u"CHECKWRITE", u"CHECKEXAMPLE"}); }

bool MyLearnProperties::isLearn() const { return isOneOf(learnMode, {u"LEARN", u"LEARNQUICK", u"LEARNEXAMPLE"}); }

bool MyLearnProperties::isCheck() const { return isCheckMode(learnMode); }

bool MyLearnProperties::isGame() const
{
    return isOneOf(learnMode, {u"LEARNWRITE", u"LEARNCHOOSE", u"LEARNPAIR", u"LEARNTELL", u"LEARNRECOGNIZER_WORD",
                               u"LEARNRECOGNIZER_EXAMPLE"});
}

MyVector<QString> MyLearnProperties::getLearnModeV()
{
    return {u"CHECK"_s,      u"CHECKWRITE"_s, u"CHECKEXAMPLE"_s, u"LEARN"_s,     u"LEARNQUICK"_s, u"LEARNEXAMPLE"_s,
            u"LEARNCAR"_s,   u"LEARNWRITE"_s, u"LEARNCHOOSE"_s,  u"LEARNPAIR"_s, u"LEARNTELL"_s};
}
