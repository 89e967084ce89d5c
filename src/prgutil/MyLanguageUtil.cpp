#include "prgutil/MyLanguageUtil.h"

#include "util/MyException.h"

#include <QDebug>

#include <optional>

namespace {

std::optional<QString> &heldCode()
{
    static std::optional<QString> code;
    return code;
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
        return QStringLiteral("en");
    try {
        held = reader();
    } catch (const MyException &e) {
        qWarning().noquote() << "Reading the UI language failed:" << e.toString();
        held = QStringLiteral("hu");
    }
    return *held;
}

void MyLanguageUtil::resetCurLanguageCode() { heldCode().reset(); }

void MyLanguageUtil::setLanguageSettingReader(std::function<QString()> reader)
{
    settingReader() = std::move(reader);
}
