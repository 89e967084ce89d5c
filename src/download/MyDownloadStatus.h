#pragma once

#include <QString>

#include <memory>

class MyDownloadSite;

// What is still to download of a site's modules: a module of the loaded catalogue that has no
// installed file. The minimum set "MIN" is the built-in modules the catalogue offers; the empty
// code stands for the whole catalogue.
class MyDownloadStatus {
public:
    explicit MyDownloadStatus(std::shared_ptr<MyDownloadSite> site) : m_site(std::move(site)) {}

    bool isNeedToDownload(const QString &code) const;
    // A download that cannot be declined: the module (or the minimum set) is missing, not only
    // out of date.
    bool mustDownload(const QString &code) const;

private:
    bool isMissing(const QString &catalogueCode) const;

    std::shared_ptr<MyDownloadSite> m_site;
};
