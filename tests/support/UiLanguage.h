#pragma once

#include "prgutil/MyLanguageUtil.h"

#include <QString>

// The UI language as the test chooses it, in place of the stored setting.
inline void useUiLanguage(const QString &code)
{
    MyLanguageUtil::setLanguageSettingReader([code] { return code; });
    MyLanguageUtil::resetCurLanguageCode();
}

// Back to the stored setting (English while the system database is closed).
inline void forgetUiLanguage()
{
    MyLanguageUtil::setLanguageSettingReader(nullptr);
    MyLanguageUtil::resetCurLanguageCode();
}
