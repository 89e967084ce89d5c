#include "learn/MyLearnUtil.h"

#include "db/MyWordLearningDbFile.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyUtilString.h"

bool MyLearnUtil::isNumericWordCode(const Value &wordCode)
{
    return !wordCode.isNull() && MyUtilString::isNumberString(wordCode.toString());
}

std::optional<QString> MyLearnUtil::getDbFileWordModuleCode(const std::optional<QString> &wordCode,
                                                            bool withDictionaries)
{
    if (!wordCode)
        return std::nullopt;
    for (const auto &file : MyDbUtil::getDbs(withDictionaries))
        if (file->getWordCodeRowID(*wordCode) != -1)
            return file->getDbModuleCode();
    return std::nullopt;
}

bool MyLearnUtil::checkAndUpdateCurrentDb(const QString &moduleCode, bool update)
{
    (void)moduleCode;
    (void)update;
    return false;
}
