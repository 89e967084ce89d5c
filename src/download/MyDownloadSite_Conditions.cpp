// The condition lists of server files: for whom a catalogue value, a module, a message or a
// recommendation is meant.

#include "download/MyDownloadSite.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordLearningDbFile.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/MyRegUtil.h"
#include "util/MyUtil.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Empty pieces count; the empty text has none.
QStringList pieces(const QString &list) { return list.isEmpty() ? QStringList() : list.split(u'|'); }

bool anyEqual(const QStringList &a, const QStringList &b)
{
    for (const QString &x : a)
        if (b.contains(x, Qt::CaseInsensitive))
            return true;
    return false;
}

bool namesThisPlatform(const QString &piece)
{
    // The server's names of the platform this program stands for.
    return piece.compare(u"all"_s, Qt::CaseInsensitive) == 0 || piece.compare(u"PC"_s, Qt::CaseInsensitive) == 0
           || piece.compare(u"Windows"_s, Qt::CaseInsensitive) == 0;
}

bool anyNamesThisPlatform(const QString &list)
{
    const QStringList all = pieces(list);
    return std::any_of(all.begin(), all.end(), namesThisPlatform);
}

} // namespace

bool MyDownloadSite::isOk(const Text &allowed, const Text &excluded, const Text &values)
{
    if (!values)
        return !allowed && !excluded;
    const QStringList valuePieces = pieces(*values);
    if (allowed && allowed->contains(u"|||"_s)) {
        for (const QString &piece : pieces(*allowed))
            if (!valuePieces.contains(piece, Qt::CaseInsensitive))
                return false;
        return true;
    }
    if (allowed)
        return anyEqual(pieces(*allowed), valuePieces);
    if (excluded)
        return !anyEqual(pieces(*excluded), valuePieces);
    return true;
}

bool MyDownloadSite::isLangOk(const Text &allowed, const Text &excluded, const Text &language)
{
    return isOk(allowed, excluded, language ? *language : MyLanguageUtil::getMainLanguage());
}

bool MyDownloadSite::isPrgLangOk(const Text &allowed, const Text &excluded)
{
    return isLangOk(allowed, excluded, MyLanguageUtil::getCurLanguageCode());
}

bool MyDownloadSite::isHostLangOk(const Text &allowed, const Text &excluded)
{
    return isOk(allowed, excluded, MyLanguageUtil::getLocaleLanguage());
}

bool MyDownloadSite::isLocaleOk(const Text &allowed, const Text &excluded)
{
    return isOk(allowed, excluded, u"en_US"_s);
}

bool MyDownloadSite::isEmailOk(const Text &allowed, const Text &excluded)
{
    return isOk(allowed, excluded, AppUtil::getSysDataDb().getProperty(u"USEREMAIL"_s));
}

bool MyDownloadSite::isCountryOk(const Text &allowed, const Text &excluded)
{
    return isOk(allowed, excluded, MyUtil::getCountry());
}

// No three-letter country code is known on this platform.
bool MyDownloadSite::isCountry3Ok(const Text &allowed, const Text &excluded)
{
    return isOk(allowed, excluded, u"???"_s);
}

bool MyDownloadSite::isModuleDownloadedOk(const Text &allowed, const Text &excluded)
{
    QStringList codes;
    for (const auto &db : MyDbUtil::getDbs())
        codes += db->getModuleCode().value_or(QString());
    return isOk(allowed, excluded, codes.join(u'|'));
}

bool MyDownloadSite::isPlatformOk(const Text &platforms, const Text &excludedPlatforms)
{
    if (platforms && !anyNamesThisPlatform(*platforms))
        return false;
    return !(excludedPlatforms && anyNamesThisPlatform(*excludedPlatforms));
}

bool MyDownloadSite::isProgramAtLeast(const QString &minimumVersion)
{
    return MyRegUtil::compareVersions(MyRegUtil::getProgramFullVersion(), minimumVersion) >= 0;
}

bool MyDownloadSite::isProgramAtMost(const QString &maximumVersion)
{
    return MyRegUtil::compareVersions(MyRegUtil::getProgramFullVersion(), maximumVersion) <= 0;
}
