#include "db/MyDb.h"

#include "prgutil/MyLanguageUtil.h"

using namespace Qt::StringLiterals;

MyDb::MyDb(QString filePath) : m_filePath(std::move(filePath)) {}

MyDb::~MyDb() = default;

QString MyDb::getStruVersion()
{
    if (!m_struVersion)
        m_struVersion = getDbParameter(u"STRU_VERSION"_s).value_or(u"1.0"_s);
    return *m_struVersion;
}

std::optional<QString> MyDb::getDbModuleCode() { return getDbParameter(u"DICT_TYPE"_s); }

QString MyDb::getModuleName()
{
    if (!m_moduleName)
        m_moduleName = firstParameter({withLanguage(u"MODULE_NAME"_s), u"MODULE_NAME"_s}).value_or(QString());
    return *m_moduleName;
}

QString MyDb::getModuleVersion() { return getDbParameter(u"VERSION"_s).value_or(u"1.0"_s); }

QString MyDb::getLanguage() { return getDbParameter(u"LANGUAGE"_s).value_or(u"en"_s); }

std::optional<QString> MyDb::getLicenseText()
{
    return firstParameter({withLanguage(u"LICENSE_TEXT"_s), u"LICENSE_TEXT"_s, u"LICENCE_TEXT"_s});
}

QString MyDb::getModuleMinimumAndroidProgramVersion()
{
    return getDbParameter(u"MIN_ANDROID_PROGRAM_VERSION"_s).value_or(u"1.0"_s);
}

std::optional<QString> MyDb::firstParameter(std::initializer_list<QString> names)
{
    for (const QString &name : names)
        if (auto value = getDbParameter(name))
            return value;
    return std::nullopt;
}

QString MyDb::withLanguage(const QString &name)
{
    return name + u'_' + MyLanguageUtil::getCurLanguageCode().toUpper();
}
