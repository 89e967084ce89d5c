#pragma once

#include "util/MyVector.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// A download site: one list of the download table and the module catalogue stored for it. The
// catalogue itself is fetched by the online-content pages; here the site is found, loaded and
// dated. Sites are kept by name for the whole run, so their loaded catalogue stays.
class MyDownloadSite {
public:
    // The site of the minimum set and of the built-in modules.
    static inline const QString DEFAULT_SITE_NAME = QStringLiteral("DEFAULT");

    explicit MyDownloadSite(QString name) : name(std::move(name)) {}

    // The default site for "", "MIN" and the built-in modules; otherwise the site that offers
    // the module in the download table (named by the code when no name is stored); null when
    // no list offers it.
    static std::shared_ptr<MyDownloadSite> getDownloadSiteForModuleCode(const QString &code);
    // Forgets the sites of this run (tests, after replacing the database).
    static void forgetSites();

    // Reads the id and the catalogue's module codes from the database.
    void loadModuleXML();
    // Refreshed today by this program version.
    bool isTodayFreshedModule() const;

    QString name;
    // Greater than 0 once the site has a row in the download table.
    int64_t id = 0;
    // The page that hears of progress while the site is worked on.
    std::function<void(const QString &)> stopListener;
    // The module codes of the loaded catalogue; empty until loaded.
    MyVector<QString> downloadedModuleV;
};
