#include "prgutil/MyLanguageUtil.h"

#include "db/MySysDataDbSQL.h"
#include "platform/Environment.h"
#include "platform/PlatformRegistry.h"
#include "prgutil/AppUtil.h"
#include "util/MyUtil.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> &heldCode()
{
    static std::optional<QString> code;
    return code;
}

std::optional<QString> &heldLocaleLanguage()
{
    static std::optional<QString> language;
    return language;
}

std::function<QString()> &settingReader()
{
    static std::function<QString()> reader;
    return reader;
}

} // namespace

QString MyLanguageUtil::getCurLanguageCode()
{
    std::optional<QString> &held = heldCode();
    if (held)
        return *held;
    const auto &reader = settingReader();
    if (!reader)
        return u"en"_s;
    try {
        held = reader();
    } catch (...) {
        // Held before the box opens: the box translates its texts through this very code.
        held = u"hu"_s;
        MyUtil::msgError(std::current_exception());
    }
    return *held;
}

void MyLanguageUtil::resetCurLanguageCode() { heldCode().reset(); }

void MyLanguageUtil::setLanguageSettingReader(std::function<QString()> reader)
{
    settingReader() = std::move(reader);
}

void MyLanguageUtil::initCurLocale()
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const std::optional<QString> stored = db.getProperty(u"LANGUAGE"_s);
    if (!stored || stored->isEmpty() || getLanguageCodePos(*stored) < 0)
        db.setDbParameter(u"LANGUAGE"_s, u"hu"_s);
    setResourceLanguage();
}

QString MyLanguageUtil::getLocaleLanguage()
{
    std::optional<QString> &held = heldLocaleLanguage();
    if (!held) {
        const QString name = PlatformRegistry::environment().localeName();
        const qsizetype cut = name.indexOf(u'_');
        held = cut < 0 ? name : name.left(cut);
    }
    return *held;
}

QString MyLanguageUtil::getMainLanguage()
{
    const QString ui = getCurLanguageCode();
    const QString locale = getLocaleLanguage();
    return locale == u"en" ? ui : locale;
}

QString MyLanguageUtil::getDefStudyLanguage() { return u"en"_s; }

QStringList MyLanguageUtil::getLanguageCodes() { return {u"en"_s, u"hu"_s}; }

int MyLanguageUtil::getLanguageCodePos(const QString &code) { return int(getLanguageCodes().indexOf(code)); }

void MyLanguageUtil::setResourceLanguage() {}

QString MyLanguageUtil::getLangName(const QString &code)
{
    if (code == u"iw")
        return u"he"_s;
    if (code == u"in")
        return u"id"_s;
    return code;
}

std::shared_ptr<MyHashMap<QString, QString>> MyLanguageUtil::getLanguages()
{
    static const std::pair<const char16_t *, const char16_t *> names[] = {
        {u"ar", u"Arabic"},     {u"bg", u"Bulgarian"},         {u"bn", u"Bengali"},
        {u"cs", u"Czech"},      {u"da", u"Danish"},            {u"de", u"German"},
        {u"el", u"Greek"},      {u"en", u"English"},           {u"es", u"Spanish"},
        {u"fa", u"Persian"},    {u"fi", u"Finnish"},           {u"fr", u"French"},
        {u"iw", u"Hebrew"},     {u"hi", u"Hindi"},             {u"hr", u"Croatian"},
        {u"hu", u"Hungarian"},  {u"in", u"Indonesian"},        {u"it", u"Italian"},
        {u"ja", u"Japanese"},   {u"ko", u"Korean"},            {u"nl", u"Dutch"},
        {u"nb", u"Norwegian Bokmål"}, {u"nn", u"Norwegian Nynorsk"}, {u"pl", u"Polish"},
        {u"pt", u"Portuguese"}, {u"ro", u"Romanian"},          {u"ru", u"Russian"},
        {u"sk", u"Slovak"},     {u"sr", u"Serbian"},           {u"sv", u"Swedish"},
        {u"sw", u"Swahili"},    {u"th", u"Thai"},              {u"tr", u"Turkish"},
        {u"uk", u"Ukrainian"},  {u"ur", u"Urdu"},              {u"vi", u"Vietnamese"},
        {u"zh", u"Chinese"},
    };
    auto languages = std::make_shared<MyHashMap<QString, QString>>();
    for (const auto &[code, name] : names)
        languages->put(QString::fromUtf16(code), QString::fromUtf16(name));
    return languages;
}

void MyLanguageUtil::resetLocaleLanguage() { heldLocaleLanguage().reset(); }
