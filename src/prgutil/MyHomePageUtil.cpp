#include "prgutil/MyHomePageUtil.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyLanguageUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString &runServerAddress()
{
    static QString address;
    return address;
}

QString configured(const char *setting, const QString &builtIn)
{
    if (!runServerAddress().isEmpty())
        return runServerAddress();
    if (!AppUtil::isSysDataDbOpen())
        return builtIn;
    const QString value =
        AppUtil::getSysDataDb().getProperty(QString::fromLatin1(setting)).value_or(QString()).trimmed();
    return value.isEmpty() ? builtIn : value;
}

QString siteAddress()
{
    QString address = configured(MyHomePageUtil::siteAddressSetting, MyHomePageUtil::defaultSiteAddress());
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

QString withoutScheme(const QString &address)
{
    const qsizetype schemeEnd = address.indexOf(u"://"_s);
    return schemeEnd < 0 ? address : address.mid(schemeEnd + 3);
}

QString uiLanguageOrEnglish()
{
    const QString code = MyLanguageUtil::getCurLanguageCode();
    return code.isEmpty() ? u"en"_s : code;
}

} // namespace

void MyHomePageUtil::setRunServerAddress(const QString &address) { runServerAddress() = address.trimmed(); }

QString MyHomePageUtil::getMyShortHomePage(const std::optional<QString> &)
{
    const QString host = withoutScheme(siteAddress());
    return host.startsWith(u"www."_s) ? host.mid(4) : host;
}

QString MyHomePageUtil::getMyWWWHomePage2(const QString &) { return withoutScheme(siteAddress()); }

QString MyHomePageUtil::getMyWWWHomePage() { return getMyWWWHomePage2(uiLanguageOrEnglish()); }

QString MyHomePageUtil::getMyHomePage2(const QString &, bool) { return siteAddress(); }

QString MyHomePageUtil::getMyHomePage(bool flag) { return getMyHomePage2(uiLanguageOrEnglish(), flag); }

QString MyHomePageUtil::getMyRegHomePage() { return getMyHomePage(); }

QString MyHomePageUtil::getMyHomePagePrivacyPolicy() { return getMyHomePage() + u"/index.php/privacy-policy"_s; }

QString MyHomePageUtil::getMyFacebook() { return u"https://www.facebook.com/lexora.example"_s; }

QString MyHomePageUtil::getSyncServerAddress()
{
    QString address = configured(syncServerAddressSetting, defaultSyncServerAddress());
    if (!address.endsWith(u'/'))
        address += u'/';
    return address;
}
