#pragma once

#include "download/MyModule.h"
#include "util/Date.h"
#include "util/MyVector.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MyStopInterface;

// A download site: one source of downloadable modules. Its start list on the web site names the
// parts of its catalogue with a date each; a refresh fetches the parts that changed, reads them
// and stores the records in the tables "download" and "download_detail", from where later runs
// load them without the network. Sites live in siteV for the whole run, so the start list is
// fetched once per run. The static tests at the end decide the conditions of server files (for
// whom an entry is meant) for the catalogue, the news and the recommendations.
class MyDownloadSite {
public:
    using Text = std::optional<QString>;
    using Ptr = std::shared_ptr<MyDownloadSite>;

    MyDownloadSite(int64_t id, QString name, QString startModuleUrl);
    void myInit();

    // Every site made in this run.
    static MyVector<Ptr> siteV;
    // A new default site, not put into siteV.
    static Ptr getDefSite();
    // The site that serves a module code ("MIN" and "" included); null when none does.
    static Ptr getDownloadSiteForModuleCode(const QString &moduleCode);
    // Forgets the sites of this run (tests, after replacing the database).
    static void forgetSites();

    // The whole refresh: at most once a day per program version unless forced.
    QCoro::Task<> downloadModuleXML(bool forced);
    // Fetches the start list when the site has no parts yet and marks the parts that changed
    // since the stored start list; true when any did.
    QCoro::Task<bool> fillStartModuleUrlRefreshValues(bool forced);
    QCoro::Task<> downloadStartModuleUrl();
    // Reads a catalogue text into a new downloadedModuleV.
    void importModuleXML(const QString &text);
    // Stores the records and the site row in one transaction; a stop or an error leaves the
    // database as it was.
    void refreshModuleDb(bool forced);
    // Reads the stored catalogue when downloadedModuleV is empty.
    void loadModuleXML();
    // Refreshed today with this program version.
    bool isTodayFreshedModule();
    std::optional<Date> getDownloadRefreshDate();
    Text getDownloadRefreshPrgVersion();

    // The parts of a fetched start-list text, appended to the two lists.
    static void importStartModuleUrl(const QString &text, MyVector<QString> &urlV,
                                     MyVector<std::optional<Date>> &dateV);
    // The start list as the site row keeps it.
    static QString getStartUrlXMLStr(const MyVector<QString> &urlV, const MyVector<std::optional<Date>> &dateV,
                                     const QString &startUrl);

    // --- conditions: lists of pieces separated by "|", compared ignoring case
    static bool isOk(const Text &allowed, const Text &excluded, const Text &values);
    // Against the given language, or the main language when none is given.
    static bool isLangOk(const Text &allowed, const Text &excluded, const Text &language = std::nullopt);
    static bool isPrgLangOk(const Text &allowed, const Text &excluded);
    static bool isHostLangOk(const Text &allowed, const Text &excluded);
    static bool isLocaleOk(const Text &allowed, const Text &excluded);
    static bool isEmailOk(const Text &allowed, const Text &excluded);
    static bool isCountryOk(const Text &allowed, const Text &excluded);
    static bool isCountry3Ok(const Text &allowed, const Text &excluded);
    static bool isModuleDownloadedOk(const Text &allowed, const Text &excluded);
    static bool isPlatformOk(const Text &platforms, const Text &excludedPlatforms);
    // Whether the program may use what needs at least / at most that program version.
    static bool isProgramAtLeast(const QString &minimumVersion);
    static bool isProgramAtMost(const QString &maximumVersion);

    // Above 0 once the site has a row in "download"; -1 before.
    int64_t id = -1;
    QString name;
    QString startModuleUrl;
    MyVector<QString> moduleUrlV;
    MyVector<std::optional<Date>> moduleUrlDateV;
    std::vector<bool> moduleUrlRefreshV;
    // The page that drives the site; held weakly, so a page that went away is never called.
    std::weak_ptr<MyStopInterface> stopInterface;
    MyVector<std::shared_ptr<MyModule>> downloadedModuleV;

private:
    std::shared_ptr<MyStopInterface> stopper() const { return stopInterface.lock(); }
    bool isStopped() const;
    QCoro::Task<QString> downloadChangedParts();
    // Writes the records under the site row id; false when the user stopped. inHand names the
    // record being handled, for the error box.
    bool storeRecords(int64_t rowId, bool forced, QString &inHand);
    // The stored rows of modules that left the catalogue.
    void deleteLeftRecords(int64_t rowId);
};
