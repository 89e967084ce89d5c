#include "prgutil/MyRegUtil.h"

#include "util/MyUtil.h"

#include <QStringList>

#include <algorithm>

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

int MyRegUtil::compareVersions(const QString &a, const QString &b)
{
    const QStringList partsA = a.trimmed().split(u'.');
    const QStringList partsB = b.trimmed().split(u'.');
    for (qsizetype i = 0; i < std::max(partsA.size(), partsB.size()); ++i) {
        const qulonglong x = partsA.value(i).toULongLong();
        const qulonglong y = partsB.value(i).toULongLong();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool MyRegUtil::isVersion(const QString &text)
{
    const QStringList parts = text.split(u'.');
    return std::all_of(parts.begin(), parts.end(), [](const QString &part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    });
}

QString MyRegUtil::checkEmail(const QString &text)
{
    if (text.isEmpty())
        return MyUtil::fordit2(u"You_must_fill_in_the_email_field_"_s);
    if (!text.contains(u'@'))
        return MyUtil::fordit2(u"The_email_field_must_contain_a_AT_character_"_s);
    if (!text.contains(u'.'))
        return MyUtil::fordit2(u"The_email_field_must_contain_a___character_"_s);
    if (text.contains(u' '))
        return MyUtil::fordit2(u"There_is_a_wrong_character_in_the_email_field_"_s);
    return {};
}
