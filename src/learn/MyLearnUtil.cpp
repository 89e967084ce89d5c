#include "learn/MyLearnUtil.h"

#include "util/MyUtilString.h"

bool MyLearnUtil::isNumericWordCode(const Value &wordCode)
{
    return !wordCode.isNull() && MyUtilString::isNumberString(wordCode.toString());
}
