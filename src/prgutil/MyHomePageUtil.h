#pragma once

#include <QString>

#include <optional>

// The addresses of the maker's servers. The web site address and the sync server address are
// settings of the program: built-in defaults that the environment variables "LEXORA_SITE_URL" and
// "LEXORA_SYNC_SERVER_URL" replace (tests point them at a local server). The language arguments
// and flags are kept for the callers; no result depends on them.
class MyHomePageUtil {
public:
    static constexpr const char *siteAddressVariable = "LEXORA_SITE_URL";
    static constexpr const char *syncServerAddressVariable = "LEXORA_SYNC_SERVER_URL";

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
