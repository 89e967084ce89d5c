#include "prgutil/MyRegUtil.h"

using namespace Qt::StringLiterals;

QString MyRegUtil::getProgramFullVersion() { return u"10.0.0"_s; }

QString MyRegUtil::getProgramVersion()
{
    const QString full = getProgramFullVersion();
    return full.endsWith(u".0"_s) ? full.chopped(2) : full;
}

QString MyRegUtil::getProgramVersionToCompare(const QString &version)
{
    return version.indexOf(u'.') == 1 ? u'0' + version : version;
}
