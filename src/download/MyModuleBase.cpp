#include "download/MyModuleBase.h"

#include "util/MyUtilConvert.h"
#include "util/MyUtilString.h"

double MyModuleBase::getMB(const Text &size)
{
    if (!size)
        return 0;
    return MyUtilConvert::stringToDouble(MyUtilString::trim(size->toUpper().remove(QStringLiteral("MB"))));
}
