#pragma once

#include <QString>

#include <optional>

// The addresses of the maker's servers. The web site address and the sync server address are
// settings of the program ("SITE_URL", "SYNC_SERVER_URL"); while one is unset or empty, or the
// system database is not open, its https default serves. The language arguments and flags are
// kept for the callers; no result depends on them. A server given for one run (./run.sh names its
// stand-in in the environment variable "LEXORA_SERVER", read at start-up) serves as both in place
// of the settings, and is stored nowhere.
class MyHomePageUtil {
public:
    static constexpr const char *siteAddressSetting = "SITE_URL";
    static constexpr const char *syncServerAddressSetting = "SYNC_SERVER_URL";
    static constexpr const char *runServerVariable = "LEXORA_SERVER";
    // The web site and sync server of this run ("http://127.0.0.1:N"); empty: the settings serve.
    static void setRunServerAddress(const QString &address);
    static QString defaultSiteAddress() { return QStringLiteral("https://www.lexora.example"); }
    static QString defaultSyncServerAddress() { return QStringLiteral("https://sync.lexora.example/"); }

    // The site's host without "www.": "lexora.example".
    static QString getMyShortHomePage(const std::optional<QString> &languageCode = std::nullopt);
    // The site address without its scheme: "www.lexora.example".
    static QString getMyWWWHomePage2(const QString &languageCode);
    static QString getMyWWWHomePage();
    // The site address with its scheme and without a trailing "/": "https://www.lexora.example".
    static QString getMyHomePage2(const QString &languageCode, bool flag = false);
    static QString getMyHomePage(bool flag = false);
    // The base of the account requests and of the download counter: the site address.
    static QString getMyRegHomePage();
    static QString getMyHomePagePrivacyPolicy();
    // The product's page on a social-media service.
    static QString getMyFacebook();
    // The base of the synchronisation, shared-list, picture and game requests, ending in "/".
    static QString getSyncServerAddress();
};
